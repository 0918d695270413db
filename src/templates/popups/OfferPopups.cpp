/*
 * Builds the node trees of the hero pack offers and of the two Astrion Pass popups. A builder gets
 * an empty root and the popup component, hangs dialog, pictures and buttons under the root, ties
 * the buttons to the popup's handlers, and stores in the popup's fields the widgets whose content
 * is set later. The pack builders take names and heroes from kPackArt, while the pass builders
 * read their rewards and day count from Data. RegisterOfferPopups must run before any of these
 * trees can be built through the registry.
 */
#include "core/progress/DataManager.h"
#include "meta/shop/PassPopups.h"
#include "templates/Templates.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/Register.h"
#include "templates/kit/RewardCell.h"
#include "templates/popups/PackArt.h"

namespace astrion {
namespace {

using namespace kit;
using Offers::Pack;

// Widths and offsets below are worked out by hand from this size and the showcase's, so a change
// here means going through the positions in the builders as well.
constexpr Vec2 kDialog{1480, 900};
constexpr float kShowcaseHeight = 580, kShowcaseY = 38;

// The enum value is the index, unchecked: a pack added to Offers::Pack needs its entry in kPackArt
// at the same position.
const PackArt& ArtOf(Pack pack) { return kPackArt[static_cast<int>(pack)]; }

// The dark window in the parchment where the goods are lit.
Node& Showcase(Node& dialog, float x, float width, Color light) {
  Node& window = Alcove(dialog, {x, kShowcaseY, width, kShowcaseHeight}, light);
  // The area of the sparkles is 100 narrower and 200 lower than the window, which keeps them off
  // its edges.
  Sparkles(window, {0, -30, width - 100, kShowcaseHeight - 200}, 6);
  return window;
}

// Takes any popup type with a txtPrice field. The price label starts empty and is handed to the
// popup, which has to fill it in.
template <class Offer>
Node& OfferDialog(Node& root, Offer& popup, std::string title, Handler buy, Handler close) {
  Node& dialog = Dialog(root, popup, std::move(title), kDialog);
  CloseButton(dialog, std::move(close));
  Node& spot = Group(dialog, {.y = 124, .anchor = kBottom});
  popup.txtPrice = TextButton(spot, "", Tone::green, std::move(buy), {.w = 460, .h = 130}).label;
  Pulse(spot, 0.04f, 1.4f);
  return dialog;
}

// A hero on a pedestal, over a plate that has his name unless it is to say something else.
void Introduce(Node& window, int idHero, float x, float height, std::string caption = {}) {
  Skeleton& hero = Pedestal(window, {x, -150, 300, height}).hero;
  ShowHero(hero, idHero);
  // The delay comes from the position, not from the order of calls: x = -440 gives 0.09 s, 0 gives
  // 0.2 s and 430 about 0.31 s. Below x = -800 it would turn negative.
  Arrive(hero.node, 0.2f + x / 4000);  // from left to right
  if (caption.empty()) caption = DataManager::instance->HeroRow(idHero).name;
  Text(Picture(window, "ui/plate", {x, -242, 370, 76}).node, std::move(caption), kValue.Sized(36), {.y = 1});
}

// Reads heroes 0 to 2 unchecked, so the pack must list at least three. The last, the star, gets
// the middle and a slightly taller figure.
void IntroduceThree(Node& dialog, Pack pack, Color light) {
  Node& window = Showcase(dialog, 0, kDialog.x - 130, light);
  const auto heroes = ArtOf(pack).heroes;
  Introduce(window, heroes[0], -440, 310);
  Introduce(window, heroes[1], 430, 310);
  Introduce(window, heroes[2], 0, 325);
}

void BuildStarter(Node& root, PopupStarter& popup) {
  const PackArt& art = ArtOf(Pack::starter);
  Node& dialog = OfferDialog(root, popup, art.name, HANDLER(popup, ButtonBuy), HANDLER(popup, ButtonClose));
  Introduce(Showcase(dialog, -400, 550, kGold), art.heroes[0], -10, 330);
  // Two rows of 286 centred 147 above and below kShowcaseY span 580, the height of the hero's
  // window beside them. Cells are appended from left to right, upper row first, so indices 0 to 2
  // are the blue cards and 3 to 5 the gold ones.
  for (const float y : {147.f, -147.f}) {
    for (const float x : {20.f, 284.f, 548.f})
      popup.itemStarterPacks.emplace_back(
          RewardCell(dialog, {x, kShowcaseY + y, 252, 286}, y > 0 ? "ui/card_blue" : "ui/card_gold"));
  }
}

void BuildAstrionPack(Node& root, PopupSuperAstrionPack& popup) {
  IntroduceThree(OfferDialog(root, popup, ArtOf(Pack::astrion).name, HANDLER(popup, ButtonBuy),
                             HANDLER(popup, ButtonClose)),
                 Pack::astrion, Rgb(0x5cc8ff));
}

void BuildGravikPack(Node& root, PopupGravikPack& popup) {
  IntroduceThree(OfferDialog(root, popup, ArtOf(Pack::gravik).name, HANDLER(popup, BtnBuyClick),
                             HANDLER(popup, BtnCloseClick)),
                 Pack::gravik, Rgb(0xff7a50));
}

void BuildAllHeroes(Node& root, PopupUnlockFullHero& popup) {
  const PackArt& art = ArtOf(Pack::allHeroes);
  Node& dialog =
      OfferDialog(root, popup, art.name, HANDLER(popup, BtnBuyClick), HANDLER(popup, BtnCloseClick));
  Node& window = Showcase(dialog, 0, kDialog.x - 130, Rgb(0xd070ff));

  // Two wings of faces flank the mightiest.
  constexpr int kFaces[2][6] = {{1, 3, 6, 9, 10, 12}, {15, 18, 20, 22, 29, 32}};
  for (int wing = 0; wing < 2; ++wing) {
    for (int i = 0; i < 6; ++i) {
      // Cards fill a wing in two columns and three rows: i = 3 in the right wing has column 1 and
      // row 1, hence x = 564, y = 0. The left wing mirrors x, so its first column is also the one
      // nearest the middle.
      const Vec2 at{(wing ? 1 : -1) * (384 + 180 * (i % 2)), 180 - 180 * (i / 2)};
      // Column plus row decides the colour, which makes a checkerboard. The delay alternates
      // between the wings, 0.15 s for the first left card, 0.19 s for the first right one, up to
      // 0.59 s for the last.
      Arrive(PortraitCard(window, kFaces[wing][i], {at.x, at.y, 172},
                          (i + i / 2) % 2 ? "ui/card_purple" : "ui/card_blue"),
             0.15f + 0.04f * static_cast<float>(2 * i + wing));
    }
  }
  // Counted from the hero table, so the caption follows the data when heroes are added. Being
  // non-empty, it takes the place of the hero's name on the plate.
  const auto count = DataManager::instance->heroData.lstHero.size();
  Introduce(window, art.heroes.back(), 0, 315, "All " + std::to_string(count) + " heroes");
}

// The pass's card, on the left of both its popups.
void ShowPass(Node& dialog) {
  Node& window = Showcase(dialog, -335, 680, Rgb(0xd070ff));
  Bob(Picture(window, "ui/pass_card", {.y = 36, .w = 620}).node, 10, 3.2f);
  Text(Picture(window, "ui/plate", {0, -226, 400, 80}).node,
       std::to_string(Data::astrionPassData.day) + " Days", kHeading);
}

// One of the two wells on the right, under its caption.
Node& Well(Node& dialog, float y, std::string caption) {
  // Wells of 284 placed 148 above and below the showcase's centre end level with its top and
  // bottom edges.
  Node& well = Picture(dialog, "ui/inset", {350, kShowcaseY + y, 650, 284}).node;
  Text(well, std::move(caption), kBody, {.y = -42, .anchor = kTop});
  return well;
}

// The row gets exactly as many cells as there are rewards, so ShowRewards finds a cell for each
// one.
void ListRewards(Node& well, std::span<const Reward> rewards, std::string_view card) {
  ShowRewards(RewardRow(well, {.y = -32}, static_cast<int>(rewards.size()), 196, card), rewards);
}

void BuildPass(Node& root, PopupAstrionPass& popup) {
  Node& dialog =
      OfferDialog(root, popup, "Astrion Pass", HANDLER(popup, ButtonBuy), HANDLER(popup, ButtonClose));
  ShowPass(dialog);
  ListRewards(Well(dialog, 148, "At once"), Data::astrionPass_OneTimes, "ui/card_gold");
  ListRewards(Well(dialog, -148, "And every day after"), Data::astrionPass_DailyReward, "ui/card_blue");
}

void BuildActivePass(Node& root, PopupAstrionPassActive& popup) {
  // Goes to Dialog directly instead of OfferDialog, since the pass is already running and there is
  // no price or buy button to make.
  Node& dialog = Dialog(root, popup, "Astrion Pass", kDialog);
  CloseButton(dialog, HANDLER(popup, ButtonClose));
  ShowPass(dialog);
  popup.txtRemainingTime = Text(Well(dialog, 148, "Days left"), "0", kHeading.Sized(150), {.y = -26});
  ListRewards(Well(dialog, -148, "Every day"), Data::astrionPass_DailyReward, "ui/card_blue");

  // The countdown takes the spot at the foot where the offer has its buy button.
  Node& clock = Picture(dialog, "ui/plate", {0, 124, 800, 104, kBottom}).node;
  Picture(clock, "icons/hourglass", {.x = 30, .w = 124, .anchor = kLeft});
  Text(clock, "Next reward in", kValue.Sized(44), {.x = -110, .w = 360});
  // Aligned left, so that the start of the text stays put while the time counts down.
  popup.txtNextSendingTime = Text(clock, "", kHeading.Sized(56).Left(), {.x = 230, .w = 270});
}

}  // namespace

void RegisterOfferPopups() {
  RegisterPopup(BuildStarter);
  RegisterPopup(BuildAstrionPack);
  RegisterPopup(BuildGravikPack);
  RegisterPopup(BuildAllHeroes);
  RegisterPopup(BuildPass);
  RegisterPopup(BuildActivePass);
}

}  // namespace astrion
