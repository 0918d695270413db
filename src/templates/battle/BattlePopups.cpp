/*
 * Lays out the pause, revival, win and lose popups of a battle and registers their builders. A
 * builder receives the root and the popup component, creates the nodes, ties the buttons to the
 * popup's methods and stores in its fields the parts that it will need later. Parts that belong to
 * only some outcomes are built at once but switched off, and stay hidden until something turns
 * them on. Frames, boards and button rows come from the shared kit and result helpers.
 */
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
  // The portrait is picked whenever the face is shown and not when it is built, so it follows the
  // hero of the moment. The handler sits on the face's own node, which keeps the captured
  // reference valid for as long as it can run.
  kit::OnShown(face.node,
               [&face] { face.sprite = Looks::Portrait(Roster::heroes.at(result::PlayerHero())); });
  return face;
}

void BuildPopupPause(Node& root, PopupPause& popup) {
  popup.isShowBanner = true;
  Node& dialog = kit::Dialog(root, popup, "Pause", {980, 600});
  Node& alcove = kit::Alcove(dialog, {-226, -30, 380, 376}, Rgb(0x5cc8ff));
  kit::Picture(alcove, "hud/laurels", {0, -20, 360});
  PlayerFace(alcove, {0, 6, 236});

  // Escape resumes the fight; leaving it takes the separate home key, so it is not the answer to a
  // stray Escape.
  kit::BindKey(kit::TextButton(dialog, "Resume", Tone::green, HANDLER(popup, ButtonResume),
                               {200, 86, 420, 144}, "icons/play"),
               kEscapeKey);
  kit::BindKey(kit::TextButton(dialog, "Home", Tone::red, HANDLER(popup, ButtonHome), {200, -70, 420, 120},
                               "icons/home"),
               result::kHomeKey);
  kit::Body(dialog, "Going home ends the fight.", {200, -182, 420, 50}).fontSize = 30;
}

void BuildPopupRevival(Node& root, PopupRevival& popup) {
  Node& dialog = kit::Dialog(root, popup, "Revive?", {980, 720});
  Node& alcove = kit::Alcove(dialog, {0, 94, 820, 300}, Rgb(0xff5a8c));
  PlayerFace(alcove, {-240, 0, 230}).form = Form::grey;
  kit::Picture(alcove, "icons/next", {.x = -10, .w = 110}).color = kit::kPaleGold;
  Node& heart = kit::Picture(alcove, "icons/health", {230, 0, 260}).node;
  // A child of the heart, so the number pulses together with it.
  popup.txtTimeCoolDown = kit::Text(heart, "", kit::kTitle.Sized(124), {.y = 8});
  kit::Pulse(heart, 0.08f, 1);
  kit::Body(dialog, "Rise again with full health!", {.y = -106, .h = 60});

  // The three handlers are for paying, watching a video and closing, in that order. The label that
  // comes back is where the popup writes the price.
  popup.txtPrice = result::GemsOrVideo(dialog, HANDLER(popup, RevivalByCoin), HANDLER(popup, RevivalByVideo),
                                       HANDLER(popup, ButtonClose))
                       .label;
}

// Needs popup.title to be set already, since the sockets hang on it.
void AddStars(PopupWin& popup) {
  // Place sets the side and the tilt: -1, 0 and 1 give x of -146, 0 and 146 and rotations of 12, 0
  // and -12. The middle star is larger, 150 against 122.
  for (const float place : {-1.f, 0.f, 1.f}) {
    const bool isMiddle = place == 0;
    const float size = isMiddle ? 150 : 122;
    Node& socket =
        kit::Picture(*popup.title, "icons/star_empty", {146 * place, isMiddle ? -194.f : -190.f, size}).node;
    socket.rotation = -12 * place;
    // Stored from left to right, so objStars[0] is the left one. The star is a child of its socket
    // and shares the tilt; while it is off, the empty socket still shows.
    popup.objStars.push_back(kit::Picture(socket, "icons/star", {.w = size}).node);
    popup.objStars.back()->SetActive(false);
  }
}

void BuildPopupWin(Node& root, PopupWin& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::win);
  popup.title = result::Title(sheet, strs::strYouWin, Mood::win);
  AddStars(popup);
  result::Hero(sheet, Mood::win);

  popup.objWinSteak = kit::WinStreak(sheet, popup.winSteakList, {.y = -72, .h = 150});
  popup.objWinSteak->SetActive(false);
  // Stores the board in the popup and gives a plain reference for the lines below, in one step.
  Node& winnings = *(popup.objReward = result::Board(sheet, -256, 208));
  winnings.SetActive(false);
  kit::Glow(winnings, Rgb(0x8a6aff), {130, 0, 640, 200});
  kit::Text(winnings, "Rewards", kit::kHeading, {.x = -296, .w = 240});
  result::Rewards(winnings, popup.rewardRows, 3, {.x = 130, .w = 168});
  // Built with an empty text, which the popup can fill in through txtX2.
  const auto offer = result::VideoOffer(sheet, "products/gold_6", "", HANDLER(popup, ButtonWatchVideo));
  popup.objButtonX2Reward = offer.node;
  popup.txtX2 = offer.text;

  // The training's counterpart to the winnings. Both start switched off, so neither board shows
  // until it is called for.
  Node& praise = *(popup.objTrainingDone = result::Board(sheet, -170, 300));
  praise.SetActive(false);
  kit::Picture(praise, "icons/trophy", {.x = -290, .w = 200});
  kit::Text(praise, "Training complete!", kit::kHeading.Sized(58), {110, 66, 580});
  kit::Text(praise, "Grow your own heroes this strong, and the skies are yours.", kit::kNote.Sized(36),
            {110, -42, 560, 120});

  // The row and its three buttons are all kept, so the popup can show or hide them together or one
  // by one.
  Node& row = *(popup.buttonList = result::ButtonRow(sheet));
  popup.objButtonHome = result::WayOut(row, "Home", Tone::blue, HANDLER(popup, ButtonHome), 270, "icons/home",
                                       result::kHomeKey);
  popup.objHero = result::WayOut(row, "Hero", Tone::blue, HANDLER(popup, OnClickHero), 270, "icons/hero",
                                 result::kHeroKey);
  popup.objNext = result::WayOut(row, "Next", Tone::gold, HANDLER(popup, ButtonNext), 304, "icons/next",
                                 result::kOnwardKey);
}

void BuildPopupLose(Node& root, PopupLose& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::lose);
  popup.title = result::Title(sheet, strs::strYouLose, Mood::lose);
  result::Hero(sheet, Mood::lose);

  // The advice board below is a child of the streak, so switching this one node shows or hides
  // both.
  Node& lesson = *(popup.winSteak = kit::WinStreak(sheet, popup.winSteakList, {.y = -20, .h = 150}));
  lesson.SetActive(false);
  Node& advice = result::Board(lesson, -200, 230);
  kit::Glow(advice, Rgb(0xa4f04e, 0.5f), {140, 0, 260, 210, kit::kLeft});
  kit::Picture(advice, "icons/hero", {126, 4, 160, 0, kit::kLeft});
  kit::Bob(kit::Picture(advice, "icons/upgrade", {204, -36, 96, 0, kit::kLeft}).node, 8, 1.2f);
  kit::Text(advice, "Upgrade your heroes to hit harder and last longer.", kit::kNote.Sized(42).Left(),
            {130, 0, 570, 160});
  // Held as a Ref and tested before use, because there may be no victor to show.
  const Ref<Node> victor = result::Victor(sheet);

  const auto offer = result::VideoOffer(sheet, "icons/flame", "", HANDLER(popup, OnRewardVideo));
  popup.objVideo = offer.node;
  // The offer and the victor give way to each other: the victor is hidden while the offer is shown
  // and returns when it goes.
  kit::WhileShown(offer.node, [victor](bool isOffered) {
    if (victor) victor->SetActive(!isOffered);
  });
  popup.txtReward = offer.text;
  // Hangs on the offer, so it disappears along with it. It starts switched off, which leaves the
  // video as the offer's only button at first.
  popup.objNoThanks =
      kit::BindKey(kit::TextButton(offer.node, "No thanks", Tone::neutral, HANDLER(popup, OnNoThanks),
                                   {0, -66, 340, 104, kit::kBottom}),
                   kEscapeKey);
  popup.objNoThanks->SetActive(false);

  Node& row = *(popup.buttons = result::ButtonRow(sheet));
  // Home is the one button of this row that the popup keeps a reference to; the other three can
  // only be hidden with the whole row.
  popup.objButtonHome = result::WayOut(row, "Home", Tone::blue, HANDLER(popup, ButtonHome), 290, "icons/home",
                                       result::kHomeKey);
  result::WayOut(row, "Map", Tone::blue, HANDLER(popup, ButtonMap), 270, "icons/map", result::kMapKey);
  // Takes the same key as Hero in the win popup, as Try again below takes that of Next, so the
  // keys keep their places in both results.
  result::WayOut(row, "Upgrade", Tone::green, HANDLER(popup, ButtonUpgrade), 360, "icons/upgrade",
                 result::kHeroKey);
  result::WayOut(row, "Try again", Tone::gold, HANDLER(popup, ButtonTryAgain), 380, "icons/retry",
                 result::kOnwardKey);
}

}  // namespace

// Only the builder is passed, so the popup's type has to come from its second parameter. A new
// builder must keep the form (Node&, PopupType&).
void RegisterBattlePopups() {
  kit::RegisterPopup(BuildPopupPause);
  kit::RegisterPopup(BuildPopupRevival);
  kit::RegisterPopup(BuildPopupWin);
  kit::RegisterPopup(BuildPopupLose);
}

}  // namespace astrion
