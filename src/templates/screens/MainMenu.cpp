/*
 * Builds the main menu: the party of three on pedestals, the daily buttons, the offers, the free
 * video and the ways to play. Each helper adds one area to the root and stores in the menu the
 * nodes and labels that change later. Taps go to the menu, except those on the hero slots and the
 * free video, which go to components made here. The backdrop is added first so that the rest lies
 * over it.
 */
#include "core/ui/GoldVideo.h"
#include "meta/menu/AnimHeroInSlot_Main.h"
#include "meta/menu/UIMainMenu.h"
#include "templates/Templates.h"
#include "templates/kit/CurrencyBar.h"
#include "templates/kit/Indicators.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using namespace kit;

// Fills one slot with three overlapping buttons: a hero in place, an empty slot, and a locked one
// with its price. None is switched off here, so the party has to leave one active for each slot.
// party.slots must already have an entry for `id`; slot 0 is the leader, with the larger pedestal
// and plate.
void AddSlot(AnimHeroInSlot_Main& party, int id, Place place) {
  const bool isLeader = id == 0;
  const HeroStand stand = Pedestal(party.node, place, isLeader ? "ui/pedestal" : "ui/pedestal_small");
  auto& slot = party.slots[id];
  slot.animHeroBought = stand.hero;
  slot.bgLight = stand.light;

  // Each state is one button, from the hero's head down to the pedestal's plate.
  const Place whole{0, place.h * 0.42f, place.w, place.h * 1.3f};
  // Taking off whole.y undoes the button's own offset, so the plate is placed from the stand. For
  // the leader, whole.y is 470 * 0.42 = 197.4 and plateY is -197.4 - 144 = -341.4, which puts the
  // plate 144 below the stand's origin.
  const float plateY = -whole.y - place.w * 0.36f;

  slot.objCurHero = Tappable(stand.node, HANDLER_N(party, ButtonCurHero, id), whole).node;
  const float size = isLeader ? 76 : 60;
  Node& plate = Picture(*slot.objCurHero, "ui/plate", {12, plateY, place.w * 0.5f + 140, size}).node;
  // Shifted right and narrowed to clear the level badge. On the leader's plate, 340 wide, the name
  // starts about 70 from the left edge and the badge ends at about 61.
  slot.txtName =
      Text(plate, "", kValue.Sized(size / 2), {.x = size * 0.3f, .y = 1, .w = plate.size.x - size * 1.25f});
  Node& badge =
      Picture(plate, "ui/round_blue", {.x = size * 0.2f, .y = -2, .w = size * 1.2f, .anchor = kLeft}).node;
  slot.txtLevel = Text(badge, "", kValue.Sized(size / 2), {.y = 3, .w = size * 0.85f});

  slot.objSelectHero = Tappable(stand.node, HANDLER_N(party, ButtonSelectHero, id), whole).node;
  Node& add = Picture(*slot.objSelectHero, "ui/round_green", {.w = 130}).node;
  Picture(add, "icons/plus", {.y = 3, .w = 76});
  Bob(add, 10, 2.4f);
  Text(Picture(*slot.objSelectHero, "ui/plate", {0, plateY, 220, 60}).node, "Add hero", kCaption.Sized(30));

  slot.objUnlockSlot = Tappable(stand.node, HANDLER_N(party, ButtonUnlockSlot, id), whole).node;
  AddShadow(*slot.objUnlockSlot, id == 1 ? 4 : 1, place.h * 0.85f);
  Picture(*slot.objUnlockSlot, "icons/lock", {.y = 10, .w = 104});
  Image& price = Picture(*slot.objUnlockSlot, "ui/button_green", {0, plateY, 196, 84});
  price.borderScale = 0.7f;
  Picture(price.node, "icons/gem", {.x = -46, .y = 6, .w = 60});
  slot.txtPrice = Text(price.node, "", kButtonText, {.x = 32, .y = 6, .w = 96});
}

void AddParty(Node& root, UIMainMenu& menu) {
  // In a taller window the party and the ways to play sit lower, leaving a little more sky than cloud.
  auto& party = Group(root, {.y = -20, .anchor = {0.385f, 0.25f}}).Add<AnimHeroInSlot_Main>();
  menu.party = party;
  Rays(party.node, kWhite.WithAlpha(0.2f), {.y = 300, .w = 1300});
  // Slots are found by id, so this order only settles the stacking: the leader comes last and
  // stands in front.
  AddSlot(party, 1, {-370, -20, 250, 300});
  AddSlot(party, 2, {370, -20, 250, 300});
  AddSlot(party, 0, {0, -10, 400, 470});
}

void AddDailyButtons(Node& root, UIMainMenu& menu) {
  Node& column = Column(root, {.x = 100, .y = -90, .anchor = kLeft}, 46);
  // Gives back the tile's node, so that a caller can hang a dot on it or store it in the menu.
  const auto add = [&](std::string name, std::string_view icon, Handler handler) -> Node& {
    return TileButton(column, std::move(name), icon, Tone::neutral, std::move(handler), {.w = 130, .h = 134})
        .node;
  };
  Dot(add("Daily Gift", "icons/gift", HANDLER(menu, ButtonDailyGift)), RedPointType::dailyGift);
  Dot(add("Quests", "icons/quest", HANDLER(menu, ButtonQuest)), RedPointType::questAll);
  menu.objButtonSpin = add("Spin", "icons/wheel", HANDLER(menu, ButtonSpin));
  Dot(*menu.objButtonSpin, RedPointType::spin);

  Node& online = add("Online", "icons/hourglass", HANDLER(menu, BtnOnlineRewardClick));
  // A plain picture instead of a Dot, as the menu itself is to show and hide it.
  menu.redPointReward = Picture(online, "ui/dot", {.x = -10, .y = -10, .anchor = kTopRight}).node;
  // Hangs below the tile's lower edge. This tile is the last in the column, so nothing stands
  // under the countdown.
  menu.txtTimeOnline = Text(online, "", kHeading.Sized(28), {0, -30, 160, 0, kBottom});
}

// A picture in a soft glow, over a tag.
Label& OfferFace(Node& button, std::string name, std::string_view picture, std::string_view tagSprite) {
  Glow(button, kPaleGold.WithAlpha(0.35f), {0, 14, 180, 170});
  Picture(button, picture, {.y = 16, .w = 124});
  Image& tag = Picture(button, tagSprite, {0, 10, 140, 46, kBottom});
  tag.borderScale = 0.42f;
  return Text(tag.node, std::move(name), kSmall, {.y = 2, .w = 124});
}

// Three groups, set apart: the pass, the packs of heroes, and the end of ads. Each tag is a quiet plate, for
// the pictures are colourful enough.
void AddOffers(Node& root, UIMainMenu& menu) {
  Node& groups = Row(root, {.x = 24, .y = -90, .anchor = kTopLeft}, 34);
  // Makes x = 24 the row's left edge. With the pivot in the middle, the row would spread to both
  // sides of that point.
  groups.pivot = kLeft;
  const auto add = [&](Node& group, std::string name, std::string_view picture, Handler handler) -> Node& {
    Node& button = Tappable(group, std::move(handler), {.w = 140, .h = 146}).node;
    OfferFace(button, std::move(name), picture, "ui/plate");
    return button;
  };
  add(groups, "Pass", "products/pass", HANDLER(menu, ButtonAstrionPass));
  // A row within the row: the packs stand 6 apart while the groups stand 34 apart, and that
  // difference is what shows them as one group.
  Node& packs = Row(groups, {}, 6);
  menu.objStarterPack = add(packs, "Starter", "products/pack_starter", HANDLER(menu, ButtonStarterPack));
  menu.objAstrionPack =
      add(packs, "Astrion", "products/pack_astrion", HANDLER(menu, BtnSuperAstrionPackClick));
  menu.objGravikPack = add(packs, "Gravik", "products/pack_gravik", HANDLER(menu, BtnPackGolemClick));
  menu.objUnlockFullHero =
      add(packs, "All Heroes", "products/pack_all_heroes", HANDLER(menu, BtnUnlockFullHeroPack));
  menu.objRemoveAds = add(groups, "No Ads", "products/no_ads", HANDLER(menu, BtnRemoveAdsClick));
}

void AddFreeVideo(Node& root, UIMainMenu& menu) {
  // The component sits on an outer group and the button inside it. The menu holds the whole group,
  // while taps go to the GoldVideo.
  auto& offer = Group(root, {.x = 270, .y = 180, .anchor = kLeft}).Add<GoldVideo>();
  menu.objGoldReward = offer.node;
  Node& button = Tappable(offer.node, HANDLER(offer, BtnRewardVideo), {.w = 152, .h = 150}).node;
  offer.txtGold = OfferFace(button, "", "products/chest_closed", "ui/plate");
  Picture(button, "icons/video", {-18, -24, 60, 60, kTopRight});
  Bob(button, 5, 2);
}

void AddCampaignButton(Node& side, UIMainMenu& menu) {
  Node& button = Tappable(side, HANDLER(menu, ButtonCampain), {0, -145, 594, 204}).node;
  menu.objButtonCampain = button;
  Backing(button, "ui/button_gold").borderScale = 1.2f;
  // Only the swords pulse, not the button. They span -263 to -117 and the title -114 to 266, so
  // there is no room to widen either.
  Pulse(Picture(button, "icons/swords", {.x = -190, .y = 10, .w = 146}).node, 0.06f, 1.8f);
  Text(button, "CAMPAIGN", kTitle.Sized(72), {.x = 76, .y = 34, .w = 380}).outlineColor = Rgb(0x6a2410);
  Image& strip = Picture(button, "ui/rounded", {76, -36, 370, 44});
  strip.color = Rgb(0xb85a12);
  strip.borderScale = 0.7f;
  menu.txtCampaign = Text(strip.node, "", kNote.Sized(26).Colored(kPaleGold));
}

void AddWays(Node& root, UIMainMenu& menu) {
  // Anchored a quarter of the way up, like the party, so that the two keep level with each other.
  // A window 200 taller adds 50 below them and 150 above.
  Node& side = Group(root, {.x = -340, .y = 270, .anchor = {1, 0.25f}});
  Bob(Picture(side, "ui/logo", {.y = 156, .w = 600}).node, 6, 4);
  AddCampaignButton(side, menu);

  Node& row = Row(side, {.y = -372}, 12);
  TileButton(row, "Challenge", "icons/trophy", Tone::red, HANDLER(menu, BtnChallengeClick), {});
  // Of the three tiles only this one is kept by the menu, and it carries the dot for hero
  // upgrades.
  menu.objButtonHero = TileButton(row, "Hero", "icons/hero", Tone::blue, HANDLER(menu, ButtonHero), {}).node;
  Dot(*menu.objButtonHero, RedPointType::upgradeHero);
  TileButton(row, "Shop", "icons/shop", Tone::purple, HANDLER(menu, ButtonShop_Gold), {});
}

void BuildMainMenu(Node& root, UIMainMenu& menu) {
  menu.isShowBanner = true;
  Backdrop(root, "backdrops/menu");
  AddParty(root, menu);
  AddDailyButtons(root, menu);
  AddOffers(root, menu);
  AddFreeVideo(root, menu);
  AddWays(root, menu);
  // The gold button here opens the same shop page as the Shop tile; the gem button has a handler
  // of its own.
  CurrencyBar(root, {-500, -72, 0, 0, kTopRight}, HANDLER(menu, ButtonShop_Gold),
              HANDLER(menu, ButtonShop_Gem));
  RoundButton(root, "icons/gear", Tone::neutral, HANDLER(menu, ButtonSetting),
              {-80, -72, 100, 100, kTopRight});
  // Buttons of 100 at steps of 110 leave 10 between them, both down to this one and across to the
  // exit button.
  RoundButton(root, "icons/rate", Tone::neutral, HANDLER(menu, ButtonRating),
              {-80, -182, 100, 100, kTopRight});
  RoundButton(root, "icons/exit", Tone::neutral, HANDLER(menu, ButtonExit), {-190, -182, 100, 100, kTopRight})
      .key = kEscapeKey;
}

}  // namespace

void RegisterMainMenu() { RegisterScreen(BuildMainMenu); }

}  // namespace astrion
