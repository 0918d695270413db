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

Color LightOf(Mood mood) { return mood == Mood::win ? kit::kGold : Rgb(0x9a86ff); }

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
  kit::BindKey(gems, kGemKey);
  kit::BindKey(video, kVideoKey);
  return gems;
}

Node& Sheet(Node& root, BasePopup& popup, Mood mood) {
  Node& sheet = kit::Group(root, {0, 0, Canvas::kReference.x, Canvas::kReference.y});
  popup.bgScale = sheet;
  popup.isShowBanner = true;
  kit::Glow(sheet, mood == Mood::win ? Rgb(0x3a5cf0, 0.9f) : Rgb(0x7a2470, 0.8f), {0, 60, 3400, 2300});
  return sheet;
}

Node& Title(Node& sheet, std::string text, Mood mood) {
  const bool isWin = mood == Mood::win;
  Node& title = kit::Group(sheet, {.y = 480, .anchor = kit::kTop});
  if (isWin) kit::Rays(title, kit::kGold.WithAlpha(0.45f), {0, 20, 1000, 1000}).additive = true;
  kit::Glow(title, LightOf(mood).WithAlpha(0.5f), {0, 40, 900, 600}).additive = true;
  kit::Picture(title, isWin ? "hud/win_emblem" : "hud/lose_emblem", {.y = 70, .w = 490});
  kit::Ribbon(title, std::move(text), {.y = -100, .w = 800}, isWin ? "ui/ribbon" : "ui/ribbon_purple");
  return title;
}

int PlayerHero() {
  const GameManager* game = GameManager::instance;
  return game && game->_Player ? game->_Player->idHero : 0;
}

void Hero(Node& sheet, Mood mood) {
  const kit::HeroStand stand = kit::Pedestal(sheet, {.x = -kWingX, .y = -190, .h = 450});
  ShowHero(stand.hero, PlayerHero());
  stand.light.SetActive(mood == Mood::win);
  if (mood == Mood::lose) stand.hero.color = Rgb(0xb4acdc);
}

Node& Rewards(Node& sheet, RewardRows& rows, int count, kit::Place place) {
  Node& panel = kit::Group(sheet, place);
  rows.cells = kit::RewardRow(panel, {}, count, 186);
  return Hidden(panel);
}

Offer VideoOffer(Node& sheet, std::string_view picture, std::string text, Handler watch) {
  Node& card = kit::Picture(sheet, "ui/card_purple", {kWingX, -70, 380, 500}).node;
  kit::Rays(card, kWhite.WithAlpha(0.55f), {0, 115, 360, 360});
  kit::Pulse(kit::Picture(card, picture, {.y = 120, .w = 220}).node, 0.06f, 1.2f);
  Label& label = kit::Text(card, std::move(text), kit::kValue.Sized(36).Wrapped(), {0, -42, 330, 100});
  kit::BindKey(kit::TextButton(card, "Watch", kit::Tone::green, std::move(watch),
                               {0, 84, 310, 116, kit::kBottom}, "icons/video"),
               kVideoKey);
  return {Hidden(card), label};
}

Node& WayOut(Node& row, std::string text, kit::Tone tone, Handler leave, float width, std::string_view icon,
             char key) {
  return kit::BindKey(kit::TextButton(row, std::move(text), tone, std::move(leave), {.w = width}, icon), key);
}

Node& ButtonRow(Node& sheet) { return Hidden(kit::Row(sheet, {0, 92, 0, 130, kit::kBottom}, 28)); }

}  // namespace astrion::result
