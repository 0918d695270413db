/*
 * Builds the lucky wheel popup: the wheel on the left, the dialog with its spin buttons on the
 * right, and a clear veil with a good luck message. The wheel gets one prize for each entry of the
 * spin table, and its disc carries both the engine that turns it and the controller. Popup, reward
 * controller and spin controller are linked to one another here. The pointer and the lights are
 * not driven by the engine: they follow the disc's rotation frame by frame.
 */
#include <cmath>

#include "core/tables/Data.h"
#include "meta/rewards/ItemReward.h"
#include "meta/wheel/PopupSpin.h"
#include "meta/wheel/SpinController.h"
#include "meta/wheel/SpinEngine.h"
#include "meta/wheel/SpinRewardController.h"
#include "templates/Templates.h"
#include "templates/kit/Kit.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using namespace kit;

// Degrees to one prize; a table of eight entries would give 45. The table must not be empty.
constexpr float kSector = 360.f / Data::spinDatas.size();

// Every peg that passes flicks the pointer aside and moves the lights on by a bulb.
struct Ratchet : Component {
  Ratchet(Node& disc, Node& lights) : disc(disc), lights(lights) {}

  void LateUpdate() override {
    constexpr float kReach = 7, kFlick = 26, kReturn = 0.72f;
    // Pegs stand half a sector away from the prizes' centres, and the remainder is the signed
    // distance to the nearest one. With sectors of 45 degrees, a rotation of 25 is 2.5 past a peg,
    // which gives a push of about 0.64 and a flick of about -16.7 degrees.
    const float fromPeg = std::remainder(disc.rotation - kSector / 2, kSector);
    const float push = std::max(0.f, 1 - std::abs(fromPeg) / kReach);
    // Both values are zero or negative, so the minimum is the larger swing: a peg pushes the
    // pointer out at once, and it then falls back by a factor per frame, from -26 to -18.7 to
    // -13.5.
    node.rotation = std::min(node.rotation * kReturn, -kFlick * push);
    if (std::abs(node.rotation) < 0.01f) node.rotation = 0;
    // Worked out from the whole rotation and not added up, so it cannot drift. With sectors of 45
    // degrees the lights step from 0 to 22.5 as the disc reaches 22.5, just when a peg passes.
    lights.rotation = std::floor(disc.rotation / kSector + 0.5f) * kSector / 2;
  }

  Node &disc, &lights;
};

// The curve runs from (0, 0) to (1, 1), so the shape stays the same whatever the time and angle.
SpinEngine::Curve Leg(float seconds, float degrees, Ease ease) {
  return {seconds, degrees, {{{0, 0}, {1, 1, ease}}}};
}

ItemReward& Prize(Node& disc, int sector) {
  Node& spoke = Group(disc, {});
  // The spoke turns about the disc's centre and carries icon and number with it, so both can be
  // placed as if the prize were at the top.
  spoke.rotation = -kSector * static_cast<float>(sector);
  auto& prize = spoke.Add<ItemReward>();
  prize.imgIcon = Picture(spoke, "", {0, 232, 120, 120});
  prize.txtNumber = Text(spoke, "", kValue.Sized(38), {.y = 156, .w = 116});
  return prize;
}

SpinController& Wheel(Node& parent, PopupSpin& popup, Place place) {
  Node& wheel = Group(parent, place);
  wheel.SetScale(1.04f);
  Glow(wheel, Rgb(0x6a48f0), {.w = 1250});
  Rays(wheel, Rgb(0xffb860, 0.45f), {.w = 1300}).additive = true;
  Picture(wheel, "wheel/stand", {.y = -390});

  Node& disc = Picture(wheel, "wheel/disc").node;
  for (int sector = 0; sector < std::ssize(Data::spinDatas); ++sector)
    popup.itemSpins.emplace_back(Prize(disc, sector));
  auto& engine = disc.Add<SpinEngine>();
  // Four turns whose speeds join, and a moment's rest to see the prize.
  engine.curve.curves = {Leg(0.4f, 180, Ease::InQuad), Leg(0.4f, 360, Ease::Linear),
                         Leg(3, 900, Ease::OutCubic), Leg(0.4f, 0, Ease::Linear)};
  // A child of the wheel and not of the disc, so it stays put while the prizes turn.
  engine.mark = Picture(wheel, "wheel/mark").node;
  engine.mark->SetActive(false);

  Picture(wheel, "wheel/rim");
  Node& lights = Picture(wheel, "wheel/lights").node;
  Picture(wheel, "wheel/hub");
  Node& pin = Group(wheel, {.y = 378});
  Picture(pin, "wheel/pointer", {.y = -34});
  // Turns the pin, so the pointer, set 34 below it, swings about that point.
  pin.Add<Ratchet>(disc, lights);

  auto& controller = disc.Add<SpinController>();
  controller._PopupSpin = popup;
  controller.engine = engine;
  return controller;
}

void BuildPopupSpin(Node& root, PopupSpin& popup) {
  Node& stage = Group(root, {0, 0, 1700, 1000});
  auto& buttons = root.Add<SpinRewardController>();
  popup._SpinReward = buttons;
  buttons._PopupSpin = popup;
  buttons.spin = Wheel(stage, popup, {-440, 30});

  Node& dialog = Dialog(stage, popup, "Lucky Wheel", {820, 780});
  dialog.position = {440, -30};
  // The stage holds wheel and dialog, so both scale together as the popup opens, while the veil
  // below stays on the root.
  popup.bgScale = stage;
  popup.objButtonClose = CloseButton(dialog, HANDLER(popup, ButtonClose)).node;
  Node& prizes = Alcove(dialog, {0, 166, 660, 224}, Rgb(0x9a7aff));
  Picture(prizes, "products/item_1", {-200, -6, 160});
  Picture(prizes, "products/item_3", {200, -6, 160});
  Bob(Picture(prizes, "products/gold_5", {0, 6, 200}).node, 5, 2.4f);
  Text(dialog, "One free spin every day!", kBody.Sized(38), {.y = 12});

  // A holder starts inactive and at scale zero, so showing its button takes both activating it and
  // scaling it up.
  const auto holder = [&dialog](float y) -> Node& {
    Node& node = Group(dialog, {.y = y, .anchor = kBottom});
    node.SetScale(0);
    node.SetActive(false);
    return node;
  };
  const Place button{.w = 520, .h = 130};
  buttons.freeSpinButton = holder(290);
  // In the same place as the free spin, so the two would overlap if shown together.
  buttons.goldSpinButton = holder(290);
  buttons.videoSpinButton = holder(146);
  popup.objButtonFreeSpin =
      TextButton(*buttons.freeSpinButton, "Free Spin", Tone::green, HANDLER(popup, ButtonFreeSpin), button)
          .node;
  const LabelledButton paid =
      TextButton(*buttons.goldSpinButton, "Spin", Tone::gold, HANDLER(popup, ButtonGemSpin), button);
  // Moves the word left to make room for the gem and the price on the same button.
  paid.label.node.position.x = -90;
  Picture(paid.node, "icons/gem", {44, 8, 76});
  popup.txtPriceGem = Text(paid.node, "", kButtonText.Sized(52).Left(), {150, 8, 120});
  TextButton(*buttons.videoSpinButton, "Spin", Tone::purple, HANDLER(popup, ButtonVideoSpin), button,
             "icons/video");

  // Added last, so it lies over the stage. The message is its child and comes and goes with it.
  popup.objPanel = Veil(root, kWhite.WithAlpha(0)).node;
  Node& wish = Group(*popup.objPanel, {.x = dialog.position.x, .y = -200});
  Text(wish, "Good luck!", kHeading.Sized(72), {.w = 520});
  Pulse(wish, 0.06f, 0.6f);
}

}  // namespace

void RegisterWheelPopup() { RegisterPopup(BuildPopupSpin); }

}  // namespace astrion
