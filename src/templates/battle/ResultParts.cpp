/*
 * Supplies the pieces from which the popups at the end of a match are put together. Sheet comes
 * first, since it lays the scenery and gives the node on which title, hero, victor, board, offer
 * and buttons are placed. Parts that enter later are made hidden or above the screen, and their
 * nodes are returned so that the popup can bring them in. Hero and Victor look at the running
 * match to choose their figures.
 */
#include "templates/battle/ResultParts.h"

#include "battle/fighter/HeroControl.h"
#include "battle/match/GameManager.h"
#include "battle/popups/ResultPopup.h"
#include "core/ui/BasePopup.h"
#include "engine/ui/Canvas.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/RewardCell.h"

namespace astrion::result {
namespace {

constexpr float kWingX = 700;  // of the hero and the offer

// The board reaches 450 to either side. The offer's card, 400 wide about kWingX, starts at 500,
// which leaves 50 between them.
constexpr float kBoardWidth = 900;
constexpr float kFootY = -215;  // of the two pedestals' tops

// An opaque sky, which hides the arena and the HUD, over a bank of cloud.
void Scenery(Node& root, const std::string& mood) {
  auto& scenery = kit::Cover(root).Add<PanelGroup>();
  kit::Backing(scenery.node, "results/" + mood + "_sky").detail = 0.125f;
  Image& clouds = kit::Picture(scenery.node, "results/" + mood + "_clouds", {.anchor = kit::kBottom});
  clouds.node.pivot = kit::kBottom;
  // The alpha is cleared at once, so that the sky is not seen whole before the first step of the
  // tween. Unscaled keeps the fade at its own pace when the match's time is slowed.
  kit::OnShown(scenery.node, [&scenery] {
    scenery.alpha = 0;
    TweenValue(scenery, 0, 1, 0.5f, [&scenery](float alpha) { scenery.alpha = alpha; }).Unscaled();
  });
}

// Hands the node back, so that it can be hidden within a return statement.
Node& Hidden(Node& node) {
  node.SetActive(false);
  return node;
}

}  // namespace

kit::LabelledButton GemsOrVideo(Node& dialog, Handler byGems, Handler byVideo, Handler close) {
  kit::BindKey(kit::CloseButton(dialog, std::move(close)), kEscapeKey, {0, -66});
  const auto gems = kit::TextButton(dialog, "", kit::Tone::green, std::move(byGems),
                                    {-190, 136, 0, 0, kit::kBottom}, "icons/gem");
  const auto video = kit::TextButton(dialog, "Free", kit::Tone::purple, std::move(byVideo),
                                     {190, 136, 0, 0, kit::kBottom}, "icons/video");
  // The dialog answers to three keys, of which Escape declines, so one press cannot both close it
  // and take an offer.
  kit::BindKey(gems, kGemKey);
  kit::BindKey(video, kVideoKey);
  return gems;
}

Node& Sheet(Node& root, BasePopup& popup, Mood mood) {
  // The scenery is made before the sheet and beside it, not inside it. So it lies behind, and
  // still covers the screen while the sheet is scaled through bgScale.
  Scenery(root, mood == Mood::win ? "win" : "lose");
  Node& sheet = kit::Group(root, {0, 0, Canvas::kReference.x, Canvas::kReference.y});
  popup.bgScale = sheet;
  popup.isShowBanner = true;
  return sheet;
}

Node& Title(Node& sheet, std::string text, Mood mood, std::string_view emblem) {
  const bool isWin = mood == Mood::win;
  // The group starts 480 above the sheet's top, where even the ribbon, 100 lower, is 380 clear of
  // it. Rays, emblem and ribbon are its children, so moving the returned node moves them together.
  Node& title = kit::Group(sheet, {.y = 480, .anchor = kit::kTop});
  if (isWin) kit::Rays(title, kit::kGold.WithAlpha(0.45f), {0, 20, 1000, 1000}).additive = true;
  if (emblem.empty()) emblem = isWin ? "hud/win_emblem" : "hud/lose_emblem";
  kit::Picture(title, emblem, {.y = 70, .w = 490});
  kit::Ribbon(title, std::move(text), {.y = -100, .w = 820}, isWin ? "ui/ribbon" : "ui/ribbon_purple")
      .fontSize = 80;
  return title;
}

// Gives 0 when there is no match or no player in it, so a popup can be built without either.
int PlayerHero() {
  const GameManager* game = GameManager::instance;
  return game && game->_Player ? game->_Player->idHero : 0;
}

void Hero(Node& sheet, Mood mood) {
  const kit::HeroStand stand = kit::Pedestal(sheet, {.x = -kWingX, .y = kFootY, .h = 410});
  ShowHero(stand.hero, PlayerHero());
  // After a loss the hero stands on the same pedestal, but without the light and under a cool
  // tint.
  stand.light.SetActive(mood == Mood::win);
  if (mood == Mood::lose) stand.hero.color = Rgb(0xb4acdc);
}

Node& Victor(Node& sheet) {
  const kit::HeroStand stand = kit::Pedestal(sheet, {.x = kWingX, .y = kFootY, .h = 390});
  // Flips the whole stand, so that the opponent faces the hero across the sheet.
  stand.node.scale.x = -1;
  // The skeleton's data is taken from the fighter in the arena at the time of building. With no
  // match or no opponent the stand stays as Pedestal made it.
  if (const GameManager* game = GameManager::instance; game && game->_Enemy) {
    stand.hero.SetData(game->_Enemy->node.GetInChildren<Skeleton>()->Data());
    stand.hero.Play("idle", true);
  }
  return stand.node;
}

Node& Board(Node& sheet, float y, float height) {
  return kit::Picture(sheet, "ui/glass", {0, y, kBoardWidth, height}).node;
}

// Of the place, x, y and w are used; a height or an anchor given there has no effect. The cells
// are kept in rows, so the popup can get at them later.
void Rewards(Node& board, RewardRows& rows, int count, kit::Place place) {
  rows.cells = kit::RewardRow(board, {place.x, place.y}, count, place.w, "ui/card_gold");
}

Offer VideoOffer(Node& sheet, std::string_view picture, std::string text, Handler watch) {
  Node& card = kit::Picture(sheet, "ui/glass", {kWingX, -70, 400, 520}).node;
  kit::Glow(card, Rgb(0xc070ff), {0, 110, 380, 290});
  kit::Rays(card, kit::kPaleGold.WithAlpha(0.7f), {.y = 110, .w = 290});
  kit::Pulse(kit::Picture(card, picture, {.y = 120, .w = 230}).node, 0.06f, 1.2f);
  Label& label = kit::Text(card, std::move(text), kit::kValue.Sized(38).Wrapped(), {0, -52, 350, 100});
  kit::BindKey(kit::TextButton(card, "Watch", kit::Tone::purple, std::move(watch),
                               {0, 86, 340, 120, kit::kBottom}, "icons/video"),
               kVideoKey);
  // The label is returned along with the hidden card, so that a popup can reword the offer.
  return {Hidden(card), label};
}

Node& WayOut(Node& row, std::string text, kit::Tone tone, Handler leave, float width, std::string_view icon,
             char key) {
  return kit::BindKey(kit::TextButton(row, std::move(text), tone, std::move(leave), {.w = width}, icon), key);
}

// The row is hidden as a whole, so buttons put in it later stay out of sight until the row is
// shown, and then appear together.
Node& ButtonRow(Node& sheet) { return Hidden(kit::Row(sheet, {0, 92, 0, 130, kit::kBottom}, 28)); }

}  // namespace astrion::result
