/*
 * Builds the hero screen: the list on the left, the chosen hero on a lit pedestal in the middle
 * with the party bar below, and on the right a panel with his values and what can be done with
 * him. The builders fill the fields of UIHero with references, and the screen writes the texts and
 * chooses what is visible. Several parts share one place on purpose, as alternatives for an owned,
 * a locked or an unreleased hero. BuildHeroScreen goes from back to front, so its order is also
 * the drawing order.
 */
#include "meta/heroes/AnimHeroInSlot_ShopHero.h"
#include "meta/heroes/HeroSpotlight.h"
#include "meta/heroes/ItemSlot.h"
#include "meta/heroes/UIHero.h"
#include "templates/Templates.h"
#include "templates/kit/Avatars.h"
#include "templates/kit/CurrencyBar.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"
#include "templates/screens/HeroParts.h"

namespace astrion {
namespace {

using namespace kit;

// Midway between the list and the details.
constexpr float kStageX = 40;
constexpr float kButtonWidth = 420;

HeroSpotlight& AddSpotlight(Node& root) {
  Node& stage = Group(root, {.x = kStageX, .y = 70});
  auto& spotlight = stage.Add<HeroSpotlight>();
  Image& halo = Glow(stage, kWhite.WithAlpha(0.55f), {.y = 20, .w = 1000});
  halo.additive = true;
  // The halo and the rays go into one list, so the spotlight can treat them as a single light.
  spotlight.lights = {halo, Rays(stage, kWhite.WithAlpha(0.4f), {.y = 20, .w = 1150})};
  // Comes after the lights and before the sparks, so the hero stands in front of the glow and the
  // sparks fly over him.
  spotlight.figure = Pedestal(stage, {0, -222, 440, 460}).hero;

  // One burst of 36 that shrinks to 0.3 of its size and fades out. It does not play when the
  // screen is enabled, so the spotlight has to start it.
  spotlight.sparks = Group(stage, {}).Add<Particles>(ParticleSettings{.sprite = Sprite::Load("ui/sparkle"),
                                                                      .burst = 36,
                                                                      .lifetime = {0.6f, 1.1f},
                                                                      .radius = {60, 160},
                                                                      .speed = {400, 900},
                                                                      .drag = 3,
                                                                      .size = {40, 96},
                                                                      .endSize = 0.3f,
                                                                      .color = kPaleGold,
                                                                      .endColor = kGold.WithAlpha(0),
                                                                      .playOnEnable = false});
  return spotlight;
}

ItemSlot& AddSlot(Node& parent, Place place) {
  Node& node = Group(parent, place);
  auto& slot = node.Add<ItemSlot>();
  // A square with the slot's width as both sides. Ring, medallion and button all use it and so
  // stay concentric; the height in the given place is not used for them.
  const Place whole{.w = place.w, .h = place.w};
  slot.objOutline = ChosenRing(node, whole);

  const Medallion medallion = AvatarMedallion(node, HeroType::player, whole);
  slot.imgAvatar = medallion.avatar;
  slot.txtPlayerID = medallion.tag;

  // The open slot's plus lies beneath the avatar, which covers it.
  UIButton& open = Tappable(medallion.node, HANDLER(slot, ButtonClick_Unlocked).NumberedBy(slot.id), whole);
  Picture(open.node, "icons/plus", {.w = place.w * 0.4f});
  // A new child goes on top, where it would hide the avatar, so it is moved down to just above the
  // medallion's first child.
  open.node.SetSiblingIndex(1);
  slot.objUnlockedSlot = open.node;
  // The lock has a button of its own, so a tap on a closed slot takes a different path from one on
  // an open slot.
  medallion.lock.Add<UIButton_NotAnim>().onClick = HANDLER(slot, ButtonClick_NotUnlock).NumberedBy(slot.id);
  slot.objNotUnlockSlot = medallion.lock;
  return slot;
}

// The three slots, and beside them the party in person, or a word on a hero who cannot join it yet.
void AddPartyBar(Node& root, UIHero& screen) {
  Node& bar = Picture(root, "ui/glass", {kStageX, 114, 760, 188, kBottom}).node;
  // The centres lie at 84, 222 and 360, which leaves 14 between slots 124 wide. The last ends at
  // 422, clear of the party on the right.
  for (int slot = 0; slot < 3; ++slot)
    screen.itemSlots[slot] = AddSlot(bar, {.x = 84 + 138.f * slot, .y = 8, .w = 124, .anchor = kLeft});

  Node& party = Group(bar, {.x = -172, .anchor = kRight});
  screen.objTabAnimHeroBought = party;
  Glow(party, kEnergy.WithAlpha(0.5f), {0, -60, 300, 70});
  screen.animHeroOnSlot = party.Add<AnimHeroInSlot_ShopHero>();
  // The index is the place in the party and not the drawing order. Number 0 is built last, so that
  // the leader, slightly larger and in the middle, stands in front of the other two.
  screen.animHeroOnSlot->animHeroBought[1] = HeroFigure(party, {.x = -104, .y = -62, .h = 104});
  screen.animHeroOnSlot->animHeroBought[2] = HeroFigure(party, {.x = 100, .y = -62, .h = 104});
  screen.animHeroOnSlot->animHeroBought[0] = HeroFigure(party, {.y = -68, .h = 114});

  // Lies where the party stands, so the screen has to show one or the other.
  screen.objTabAnimHeroNotBuy =
      Text(bar, "Unlock this hero to add to your party", kNote.Sized(30), {-164, 2, 280, 140, kRight}).node;
}

// The label starts empty and comes back with the button, because the price is known to the screen
// and not to this builder.
LabelledButton PriceButton(Node& column, Tone tone, std::string_view icon, Handler handler) {
  return TextButton(column, "", tone, std::move(handler), {.w = kButtonWidth, .h = 124}, icon);
}

// The panels made here all get the same place at the foot of the details, so they are alternatives
// and one should be visible at a time. The width is read from the details' node, which must
// therefore be sized before this is called.
Node& AddOptionsPanel(Node& details, std::string title, std::string_view icon) {
  Node& panel = Group(details, {0, 210, details.size.x, 420, kBottom});
  Node& heading = Row(panel, {.y = -24, .anchor = kTop}, 10);
  Picture(heading, icon, {.w = 56});
  Label& label = Text(heading, std::move(title), kHeading.Sized(44), {.w = 400});
  // The label is made 400 wide, then cut to its measured text plus 12, so that the row centres
  // icon and title as a pair. A title measuring 180 ends up 192 wide.
  label.node.size.x = label.TextSize().x + 12;
  return panel;
}

void AddOwnedOptions(Node& details, UIHero& screen) {
  Node& panel = AddOptionsPanel(details, "Upgrade", "icons/upgrade");
  screen.objBought = panel;
  // The gold button covers -218 to 46 and the gem button 53 to 219, so together they are as wide
  // as the Select button below. A change to one width or position should keep that edge.
  const LabelledButton gold = TextButton(panel, "", Tone::green, HANDLER(screen, ButtonUpgrade_Gold),
                                         {-86, 72, 264, 120}, "icons/gold");
  screen.objButtonUpgrade = gold.node;
  screen.txtPriceUpgradeHero_Gold = gold.label;
  screen.txtPriceUpgradeHero_Gem =
      TextButton(panel, "", Tone::blue, HANDLER(screen, ButtonUpgrade_Gem), {136, 72, 166, 120}, "icons/gem")
          .label;

  // Select and Unselect share this place, so showing both would stack them.
  const Place foot{0, 108, 436, 140, kBottom};
  screen.objButtonSelect =
      TextButton(panel, "Select", Tone::gold, HANDLER(screen, ButtonSelect), foot, "icons/check").node;
  screen.objButtonUnselect =
      TextButton(panel, "Unselect", Tone::neutral, HANDLER(screen, ButtonUnselect), foot).node;
}

void AddPurchaseOptions(Node& details, UIHero& screen) {
  screen.objNotBuy = AddOptionsPanel(details, "Unlock", "icons/lock");
  // The ways to pay stand at the foot, as Select does for an owned hero; a hero with one way to pay shows
  // his price in its own light above it, and one with two has that light behind the upper button.
  Node& light = Group(*screen.objNotBuy, {.y = 46});
  Rays(light, kGold.WithAlpha(0.35f), {.w = 400});
  Bob(Picture(light, "icons/lock", {.w = 116}).node, 4, 2.6f);
  Node& column = Column(*screen.objNotBuy, {.y = 44, .anchor = kBottom}, 22);
  // Makes the column grow upwards from its foot, so the lowest button stays where it is however
  // many are shown.
  column.pivot = kBottom;
  // Takes the screen's own fields by reference and fills them, so a button and its price cannot be
  // wired to different payments by a slip in one of two assignments. The order of the calls is the
  // order in the column.
  const auto add = [&](Ref<Node>& button, Ref<Label>& price, Tone tone, const char* icon, Handler handler) {
    const LabelledButton made = PriceButton(column, tone, icon, std::move(handler));
    button = made.node;
    price = made.label;
  };
  add(screen.objButton_Gold, screen.txtPriceHero_Coin, Tone::green, "icons/gold",
      HANDLER(screen, ButtonBuy_Gold));
  add(screen.objButton_Gem, screen.txtPriceHero_Gem, Tone::blue, "icons/gem", HANDLER(screen, ButtonBuy_Gem));
  add(screen.objButton_Usd, screen.txtPriceHero_Usd, Tone::gold, "icons/gift",
      HANDLER(screen, ButtonBuy_Usd));
  add(screen.objButton_Video, screen.txtPriceHero_Video, Tone::purple, "icons/video",
      HANDLER(screen, ButtonBuy_Video));

  // The third alternative, beside the panels for owned and for locked heroes. It has no button, as
  // there is nothing to do with such a hero yet.
  screen.objCommingSoon = AddOptionsPanel(details, "Coming soon", "icons/hourglass");
  Picture(*screen.objCommingSoon, "icons/mystery", {.y = -20, .w = 220});
}

void AddDetails(Node& root, UIHero& screen) {
  // Its size is fixed here, before the option panels are added, because they take their width of
  // 500 from it.
  Node& details = Picture(root, "ui/glass", {-272, 479, 500, 918, kBottomRight}).node;
  screen.txtName = Text(details, "", kTitle, {0, -74, 450, 0, kTop});
  screen.txtLevel =
      Text(Picture(details, "ui/plate", {0, -156, 270, 72, kTop}).node, "", kValue.Colored(kGold));
  screen.txtAtk = StatRow(details, Stat::attack, {4, -256, 440, 76, kTop});
  screen.txtHP = StatRow(details, Stat::health, {4, -342, 440, 76, kTop});
  screen.txtMana = StatRow(details, Stat::mana, {4, -428, 440, 76, kTop});
  // One dark backing for all the option panels. It is made before them, so it lies beneath
  // whichever is showing.
  Picture(details, "ui/rounded", {0, 232, 464, 428, kBottom}).color = Rgb(0x140f44);
  AddOwnedOptions(details, screen);
  AddPurchaseOptions(details, screen);
}

void BuildHeroScreen(Node& root, UIHero& screen) {
  Backdrop(root, "backdrops/heroes");
  // Built before the list and the details, so that its wide rays pass behind them.
  screen.spotlight = AddSpotlight(root);
  // Captures nothing, so it converts to the plain function pointer that HeroList takes. It is
  // called once for each cell and gives back that cell's own handler.
  screen.itemHeroes = HeroList(root, [](ItemHero& cell) { return HANDLER(cell, ButtonClick); });
  AddPartyBar(root, screen);
  AddDetails(root, screen);
  // The header's back button is kept, so the screen can reach it after building.
  screen.objButtonBack = ScreenHeader(root, "Heroes", HANDLER(screen, ButtonBack)).back.node;
  AddItemsButton(CurrencyBar(root));
}

}  // namespace

void RegisterHeroScreen() { RegisterScreen(BuildHeroScreen); }

}  // namespace astrion
