#include "battle/popups/PopupLose.h"
#include "battle/popups/PopupPause.h"
#include "battle/popups/PopupRevival.h"
#include "battle/popups/PopupWin.h"
#include "core/looks/Looks.h"
#include "core/tables/Roster.h"
#include "core/tables/Strings.h"
#include "templates/Templates.h"
#include "templates/battle/ResultParts.h"
#include "templates/kit/Avatars.h"
#include "templates/kit/Register.h"
#include "templates/kit/WinStreak.h"

namespace astrion {
namespace {

using kit::Tone;
using result::Mood;

// The player's fighter in a gold ring. Returns the face.
Image& PlayerFace(Node& parent, kit::Place place) {
  const kit::Medallion medallion = kit::AvatarMedallion(parent, HeroType::player, place);
  medallion.tag.node.SetActive(false);
  Image& face = medallion.avatar;
  kit::OnShown(face.node,
               [&face] { face.sprite = Looks::Portrait(Roster::heroes.at(result::PlayerHero())); });
  return face;
}

void BuildPopupPause(Node& root, PopupPause& popup) {
  popup.isShowBanner = true;
  Node& dialog = kit::Dialog(root, popup, "Pause", {980, 600});
  kit::Rays(dialog, kit::kGold.WithAlpha(0.6f), {-220, -20, 460, 460});
  kit::Picture(dialog, "hud/laurels", {-220, -40, 400});
  PlayerFace(dialog, {-220, -14, 260});

  kit::BindKey(kit::TextButton(dialog, "Resume", Tone::green, HANDLER(popup, ButtonResume),
                               {200, 70, 400, 140}, "icons/play"),
               kEscapeKey);
  kit::BindKey(kit::TextButton(dialog, "Home", Tone::red, HANDLER(popup, ButtonHome), {200, -84, 400, 120},
                               "icons/home"),
               result::kHomeKey);
  kit::Body(dialog, "Going home ends the fight.", {200, -182, 420, 50}).fontSize = 30;
}

void BuildPopupRevival(Node& root, PopupRevival& popup) {
  Node& dialog = kit::Dialog(root, popup, "Revive?", {980, 720});
  kit::Rays(dialog, kit::kGold.WithAlpha(0.6f), {-160, 80, 440, 440});
  PlayerFace(dialog, {-160, 76, 260}).form = Form::grey;

  Node& heart = kit::Picture(dialog, "icons/health", {170, 76, 270}).node;
  popup.txtTimeCoolDown = kit::Text(heart, "", kit::kTitle.Sized(124), {.y = 8});
  kit::Pulse(heart, 0.08f, 1);
  kit::Body(dialog, "Rise again with full health!", {.y = -106, .h = 60});

  popup.txtPrice = result::GemsOrVideo(dialog, HANDLER(popup, RevivalByCoin), HANDLER(popup, RevivalByVideo),
                                       HANDLER(popup, ButtonClose))
                       .label;
}

void AddStars(PopupWin& popup) {
  for (const float place : {-1.f, 0.f, 1.f}) {
    const bool isMiddle = place == 0;
    const float size = isMiddle ? 136 : 112;
    Node& socket =
        kit::Picture(*popup.title, "icons/star_empty", {132 * place, isMiddle ? -188.f : -182.f, size}).node;
    socket.rotation = -12 * place;
    popup.objStars.push_back(kit::Picture(socket, "icons/star", {.w = size}).node);
    popup.objStars.back()->SetActive(false);
  }
}

void BuildPopupWin(Node& root, PopupWin& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::win);
  popup.title = result::Title(sheet, strs::strYouWin, Mood::win);
  AddStars(popup);
  result::Hero(sheet, Mood::win);

  popup.objWinSteak = kit::WinStreak(sheet, popup.winSteakList, {.y = -70});
  popup.objWinSteak->SetActive(false);
  popup.objReward = result::Rewards(sheet, popup.rewardRows, 3, {.y = -270});
  const auto offer = result::VideoOffer(sheet, "products/chest_open", "", HANDLER(popup, ButtonWatchVideo));
  popup.objButtonX2Reward = offer.node;
  popup.txtX2 = offer.text;

  Node& row = *(popup.buttonList = result::ButtonRow(sheet));
  popup.objButtonHome = result::WayOut(row, "Home", Tone::blue, HANDLER(popup, ButtonHome), 300, "icons/home",
                                       result::kHomeKey);
  popup.objHero = result::WayOut(row, "Hero", Tone::teal, HANDLER(popup, OnClickHero), 300, "icons/hero",
                                 result::kHeroKey);
  popup.objNext = result::WayOut(row, "Next", Tone::gold, HANDLER(popup, ButtonNext), 360, "icons/next",
                                 result::kOnwardKey);
}

void BuildPopupLose(Node& root, PopupLose& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::lose);
  popup.title = result::Title(sheet, strs::strYouLose, Mood::lose);
  result::Hero(sheet, Mood::lose);

  Node& lesson = *(popup.winSteak = kit::WinStreak(sheet, popup.winSteakList, {.y = -50}));
  lesson.SetActive(false);
  kit::Text(lesson, "Upgrade your heroes to hit harder and last longer.", kit::kNote.Sized(36),
            {0, -170, 900, 100});

  const auto offer = result::VideoOffer(sheet, "icons/flame", "", HANDLER(popup, OnRewardVideo));
  popup.objVideo = offer.node;
  popup.txtReward = offer.text;
  popup.objNoThanks =
      kit::BindKey(kit::TextButton(offer.node, "No thanks", Tone::neutral, HANDLER(popup, OnNoThanks),
                                   {0, -70, 310, 104, kit::kBottom}),
                   kEscapeKey);
  popup.objNoThanks->SetActive(false);

  Node& row = *(popup.buttons = result::ButtonRow(sheet));
  popup.objButtonHome = result::WayOut(row, "Home", Tone::blue, HANDLER(popup, ButtonHome), 290, "icons/home",
                                       result::kHomeKey);
  result::WayOut(row, "Map", Tone::blue, HANDLER(popup, ButtonMap), 270, "icons/map", result::kMapKey);
  result::WayOut(row, "Upgrade", Tone::green, HANDLER(popup, ButtonUpgrade), 360, "icons/upgrade",
                 result::kHeroKey);
  result::WayOut(row, "Try again", Tone::gold, HANDLER(popup, ButtonTryAgain), 380, "icons/retry",
                 result::kOnwardKey);
}

}  // namespace

void RegisterBattlePopups() {
  kit::RegisterPopup(BuildPopupPause);
  kit::RegisterPopup(BuildPopupRevival);
  kit::RegisterPopup(BuildPopupWin);
  kit::RegisterPopup(BuildPopupLose);
}

}  // namespace astrion
