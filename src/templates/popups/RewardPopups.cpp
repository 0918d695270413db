/*
 * Builds the screen that shows off a prize and the small shop question with a currency picture.
 * Both leave texts, pictures and the buttons that come and go in fields of their popup, and send
 * the taps to its handlers.
 */
#include "meta/rewards/PopupReward.h"
#include "meta/shop/PopupQuestion.h"
#include "templates/Templates.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/Register.h"
#include "templates/kit/RewardCell.h"

namespace astrion {
namespace {

using namespace kit;

// No frame: the prize has the whole dimmed screen to shine in.
void BuildPopupReward(Node& root, PopupReward& popup) {
  Node& stage = Group(root, {.w = 1200, .h = 900});
  popup.bgScale = stage;
  // The veil is made after the stage, so it must be moved to the front of the children or it would
  // darken the prize.
  Veil(root, kNight.WithAlpha(0.7f)).node.SetAsFirstSibling();
  Glow(stage, Rgb(0x6a48f0), {0, 70, 1500, 1000});
  Rays(stage, Rgb(0xffb860, 0.55f), {.y = 70, .w = 1250}).additive = true;
  Ribbon(stage, "Reward", {.y = 370}, "ui/ribbon");
  // Always three cells; the popup has to deal with the spare ones when there are fewer rewards.
  popup.itemRewards = RewardRow(stage, {.y = 70}, 3, 340, "ui/card_gold");
  for (const auto& cell : popup.itemRewards) Pulse(cell->imgIcon->node, 0.06f, 1.6f);
  Sparkles(stage, {0, 50, 1000, 480}, 10);

  // The video's place is fixed, so that nothing moves under the finger when the claim button comes.
  Node& buttons = Column(stage, {.y = -180}, 16);
  // With its pivot at the top the column grows downwards, so the video button, its first child,
  // keeps its place whichever buttons follow.
  buttons.pivot = kTop;
  const LabelledButton video = TextButton(buttons, "", Tone::purple, HANDLER(popup, ButtonVideoX2Reward),
                                          {.w = 860, .h = 130}, "icons/video");
  popup.objButtonX2Reward = video.node;
  popup.txtX2 = video.label;
  popup.objButtonClaim =
      TextButton(buttons, "Claim", Tone::green, HANDLER(popup, ButtonClaim), {.w = 380}).node;
  // OK and Claim call the same handler and differ in their caption alone; the popup chooses which
  // to show.
  popup.objButtonOk = TextButton(buttons, "OK", Tone::green, HANDLER(popup, ButtonClaim), {.w = 380}).node;
}

void BuildPopupQuestion(Node& root, PopupQuestion& popup) {
  Node& dialog = Dialog(root, popup, "Shop", {1060, 640});
  Node& card = Picture(dialog, "ui/card_dark", {0, 50, 900, 260}).node;
  Rays(card, kGold, {150, 0, 250, 250, kLeft});
  popup.imgCurrency = Picture(card, "", {150, 6, 220, 220, kLeft});
  popup.txtContent = Text(card, "", kValue.Sized(48).Wrapped(), {125, 0, 590, 200});
  YesNo(dialog, HANDLER(popup, ButtonYes), HANDLER(popup, ButtonNo));
}

}  // namespace

void RegisterRewardPopups() {
  RegisterPopup(BuildPopupReward);
  RegisterPopup(BuildPopupQuestion);
}

}  // namespace astrion
