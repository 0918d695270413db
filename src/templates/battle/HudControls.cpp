/*
 * Lays out what the player touches in a battle: the joystick at the lower left, the round skill
 * buttons at the lower right, the item slots, the pause button and the gift. Presses go to
 * GameInput, except that the gift's go to GameManager. Handles to the nodes and labels that change
 * during the match are stored in the fields of GameInput, GameOutput and GameManager. The buttons
 * of the pad, the items and the pause are bound to keys as well.
 */
#include "battle/fighter/FighterEnums.h"
#include "battle/hud/GameOutput.h"
#include "battle/input/GameInput.h"
#include "battle/input/MyButton.h"
#include "battle/input/MyJoystick.h"
#include "battle/match/GameManager.h"
#include "core/ui/BalanceText.h"
#include "templates/battle/Hud.h"
#include "templates/kit/Keys.h"

namespace astrion::hud {
namespace {

constexpr Color kPressedTint = Rgb(0xffc9a8);

// A number on a dark capsule, which is hidden with it.
Label& Counter(Node& parent, kit::Place place) {
  // The height is overwritten, so callers give just a position and a width. The border is scaled
  // by the same height, to keep the capsule's round ends in proportion.
  place.h = 42;
  Image& capsule = kit::Picture(parent, "ui/pill", place);
  capsule.borderScale = place.h / capsule.sprite.Size().y;
  auto& label = capsule.node.Add<Label>();
  label.fontSize = 26;
  return label;
}

Node& Joystick(Node& root, GameInput& input) {
  Node& area = root.AddChild("Joystick");
  // The touch area is much larger than the drawn stick: anchored from (0, 0) to (0.5, 0.75), it
  // takes the left half of the screen and the lower three quarters of its height.
  area.pivot = area.anchorMin = {0, 0};
  area.anchorMax = {0.5f, 0.75f};

  auto& stick = area.Add<MyJoystick>();
  stick.isStick = true;
  stick.onMove = {input, [&input](Vec2 direction) { input.OnMove(direction); }};
  stick.onMoveEnd = {input, [&input] { input.EndMove(); }};
  stick.imgBg =
      kit::Picture(area, "hud/joystick_base", {.x = 240, .y = 220, .anchor = kit::kBottomLeft}).node;
  // Part of the stick, so that it can still be tried when the tutorial lifts only this above its panel.
  stick.imgBg->Get<Image>()->blocksTouch = true;
  stick.imgThump = kit::Picture(*stick.imgBg, "hud/joystick_thumb").node;
  kit::KeyCap(*stick.imgBg, "WASD", {-108, 116});
  // Returns the drawn base, with the thumb on it, and not the wide area, so objJoystick means the
  // part that is seen.
  return *stick.imgBg;
}

// The cluster at the bottom right.
struct Pad {
  Node& root;
  GameOutput& output;

  // The position is measured from the bottom right corner, so x is negative and y positive.
  // Without a coolDown the button gets no overlay and no entry in output.coolDowns, as with attack
  // and power.
  MyButton& Add(const char* name, Handler press, char key, Vec2 at, float size,
                std::optional<CoolDownState> coolDown = {}) const {
    auto& button = kit::Group(root, {at.x, at.y, size, size, kit::kBottomRight}).Add<MyButton>();
    button.round = true;
    button.onMouseDown = std::move(press);
    button.curColor = kPressedTint;
    button.imgButton = kit::Picture(button.node, std::string("hud/button_") + name, {.w = size});
    if (coolDown) {
      Image& overlay = kit::Picture(button.node, "hud/cooldown", {.w = size});
      overlay.fill = Image::Fill::anticlockwise;
      // The slot follows the CoolDownState and not the order of calls, so buttons may be added in
      // another order. The counter hangs on the overlay and vanishes with it; at a size of 132 it
      // sits 132 * 0.36 = 47.52 below the middle.
      output.coolDowns[IndexOf(*coolDown)] = {button, overlay, Counter(overlay.node, {0, -size * 0.36f, 78})};
    }
    kit::BindKey(button, key);
    return button;
  }
};

}  // namespace

void AddControls(Node& root, GameInput& input, GameOutput& output) {
  root.Add<MyInputManager>();
  input.objJoystick = Joystick(root, input);

  using enum CoolDownState;
  const Pad pad{root, output};
  MyButton& attack = pad.Add("attack", HANDLER(input, ButtonAttack), 'J', {-172, 164}, 228);
  MyButton& second = pad.Add("skill_2", HANDLER(input, ButtonSkill_2), 'U', {-378, 112}, 132, skill_2);
  MyButton& third = pad.Add("skill_3", HANDLER(input, ButtonSkill_3), 'I', {-366, 258}, 132, skill_3);
  MyButton& fourth = pad.Add("skill_4", HANDLER(input, ButtonSkill_4), 'O', {-258, 362}, 132, skill_4);
  MyButton& fifth = pad.Add("skill_5", HANDLER(input, ButtonSkill_5), 'P', {-110, 372}, 132, skill_5);
  MyButton& dash = pad.Add("dash", HANDLER(input, ButtonSkill_7_Dash), 'K', {-512, 236}, 118, skill_7_Dash);
  MyButton& defence =
      pad.Add("block", HANDLER(input, ButtonSkill_6_DefenceDown), 'L', {-524, 96}, 118, skill_6_Defence);
  MyButton& power = pad.Add("power", HANDLER(input, ButtonSkill_1_PowerDown), ' ', {-664, 96}, 118);

  // Power and defence are held rather than tapped. The handler given to Add takes the press, and
  // these take the time it is held and the release. The other buttons of the pad react to the
  // press alone.
  power.onMouseUpdating = HANDLER(input, ButtonSkill_1_PowerUpdating).action;
  power.onMouseUp = HANDLER(input, ButtonSkill_1_PowerUp).action;
  defence.onMouseUpdating = HANDLER(input, ButtonSkill_6_DefenceUpdating).action;
  defence.onMouseUp = HANDLER(input, ButtonSkill_6_DefenceUp).action;

  // Ordered by skill number from 1 to 7, with power as 1, defence as 6 and dash as 7. This is not
  // the order in which they were made, and attack, which has no number, is left out. Keep the
  // order when the pad changes.
  output.myButtons = {power, second, third, fourth, fifth, defence, dash};
  input.objAttack = attack.node;
  input.objDash = dash.node;
  input.objDefence = defence.node;
  input.objPower = power.node;
  input.objSkill2 = second.node;
  input.objSkill3 = third.node;
  input.objSkill4 = fourth.node;
}

void AddItems(Node& root, GameInput& input, GameOutput& output, ItemStock stock) {
  // The return type has to be spelled out: without it the lambda would return a node by value
  // instead of a reference to the one in the scene.
  const auto add = [&](int index, const char* icon, Handler use, BalanceType balance) -> Node& {
    // The slots are 130 apart, at -320, -190 and -60, and answer to the keys 1, 2 and 3.
    UIButton& button =
        kit::Tappable(root, std::move(use), {-320 + 130.f * index, 88, 104, 108, kit::kBottom});
    kit::Picture(button.node, "hud/item_slot");
    kit::Picture(button.node, icon, {.y = 4, .w = 82});
    kit::BindKey(button, static_cast<char>('1' + index));

    Label& count = Counter(button.node, {26, -42, 64});
    // In an endless run the label is handed to GameOutput, to be written from the run's own stock.
    // Otherwise BalanceText ties it to the saved balance, and the run's entry is not set here.
    if (stock == ItemStock::run) {
      output.txtNumberItems_Endless[index] = count;
    } else {
      count.node.Add<BalanceText>(balance);
    }
    // Sits almost on the count, at -40 against -42, and is wider, so it covers the number once
    // switched on.
    Node& video = kit::Picture(button.node, "icons/video", {26, -40, 76}).node;
    video.SetActive(false);
    return video;
  };
  input.objWatchVideoHP = add(0, "icons/hp_potion", HANDLER(input, ButtonBuffHP), BalanceType::hpItem);
  input.objWatchVideoMP = add(1, "icons/mana_potion", HANDLER(input, ButtonBuffMana), BalanceType::manaItem);
  input.objWatchVideoBean = add(2, "icons/bean", HANDLER(input, ButtonBean), BalanceType::beanItem);
}

// The label is returned empty, for the mode to write in. BuildBattle passes it on as
// BattleParts::plate.
Label& AddPlateAndPause(Node& root, GameInput& input) {
  UIButton& pause = kit::Tappable(root, HANDLER(input, ButtonPause), {0, -160, 96, 96, kit::kTop});
  kit::Picture(pause.node, "hud/button_pause", {.w = 88});
  kit::BindKey(pause, kEscapeKey, {76, -12});

  Node& plate = kit::Picture(root, "hud/timer_plate", {.y = -62, .anchor = kit::kTop}).node;
  return kit::Text(plate, "", {52, kWhite, kit::kMist}, {.w = 176});
}

// The node is kept by the GameManager, which also takes the press, so the gift needs nothing from
// the input.
void AddGift(Node& root, GameManager& game) {
  game.objReward = kit::RoundButton(root, "icons/gift", kit::Tone::gold, HANDLER(game, AddGem),
                                    {-90, -320, 0, 0, kit::kTopRight})
                       .node;
}

}  // namespace astrion::hud
