/*
 * Builds the popup that pays gold and gems for time spent online. The time played, both amounts
 * and the progress towards the reward are empty widgets stored in the popup, which fills them. The
 * foot of the dialog is built twice in one place, as a waiting bar and as a row of claim buttons,
 * for the popup to switch between.
 */
#include "meta/rewards/PopupRewardOnline.h"
#include "templates/Templates.h"
#include "templates/kit/Kit.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using namespace kit;

// Returns the label of the amount.
Label& Earnings(Node& dialog, float x, std::string_view card, std::string_view picture, std::string rate) {
  Node& cell = Picture(dialog, card, {x, 24, 290, 300}).node;
  Rays(cell, kWhite.WithAlpha(0.75f), {.y = 36, .w = 250});
  Picture(cell, picture, {.y = 50, .w = 176});
  Text(cell, std::move(rate), kSmall, {.y = 38, .anchor = kBottom});
  return Text(cell, "", kValue.Sized(58), {.y = -60});
}

void BuildPopupRewardOnline(Node& root, PopupRewardOnline& popup) {
  Node& dialog = Dialog(root, popup, "Online Reward", {1200, 780});
  CloseButton(dialog, HANDLER(popup, BtnCloseClick));
  popup.txtTimePlay = Text(Picture(dialog, "ui/plate", {0, 226, 620, 76}).node, "", kValue, {.y = 1});

  Glow(dialog, kGold.WithAlpha(0.7f), {.y = 24, .w = 440});
  Rays(dialog, kWhite, {.y = 24, .w = 400});
  Bob(Picture(dialog, "products/online_reward", {.y = 28, .w = 310}).node, 8, 2.6f);
  // The rates in the captions are fixed text, so they must be edited by hand whenever the real
  // rates change.
  popup.txtGold = Earnings(dialog, -360, "ui/card_gold", "products/gold_2", "+2 every minute");
  popup.txtGem = Earnings(dialog, 360, "ui/card_purple", "products/gem_2", "+1 every 20 minutes");

  // Shared by objRemaining and objReceive, which therefore overlap: just one of them should be
  // active at a time.
  const Place foot{0, 150, 1010, 160, kBottom};
  popup.objRemaining = Picture(dialog, "ui/inset", foot).node;
  popup.txtRemaining = Text(*popup.objRemaining, "", kBody, {-350, 0, 260, 120});
  popup.imgWaited = Bar(*popup.objRemaining, Tone::green, {90, 0, 580, 52});
  Picture(*popup.objRemaining, "products/chest_closed", {410, 6, 136});

  // The buttons fill the foot exactly: 680 + 30 + 300 = 1010.
  popup.objReceive = Row(dialog, foot, 30);
  popup.txtX2 = TextButton(*popup.objReceive, "", Tone::purple, HANDLER(popup, RewardX2Click),
                           {.w = 680, .h = 130}, "icons/video")
                    .label;
  popup.objClaim =
      TextButton(*popup.objReceive, "Claim", Tone::green, HANDLER(popup, BtnClaimClick), {.w = 300, .h = 130})
          .node;
}

}  // namespace

void RegisterOnlineRewardPopup() { RegisterPopup(BuildPopupRewardOnline); }

}  // namespace astrion
