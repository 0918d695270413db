/*
 * Builds two pieces of tutorial interface: a dialogue popup with a speaker, and an overlay that
 * lies above a scene with a dark hint panel, a tap-anywhere button, a halo and a pointing hand.
 * The functions create nodes and hand references to the tutorial components, which do the showing.
 * Much of it starts inactive or untouchable for that reason. In the overlay the dark panel has to
 * be built before the spotlight, which borrows its hint box.
 */
#include "core/tutorial/TutManager.h"
#include "core/tutorial/TutPanels.h"
#include "core/tutorial/TutSpotlight.h"
#include "core/tutorial/TutorialPopup.h"
#include "core/ui/Layers.h"
#include "templates/Templates.h"
#include "templates/kit/Keys.h"
#include "templates/kit/Register.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {
namespace {

using namespace kit;

// Enter shares the button's handler, so key and tap lead to the same step.
Button& TapAnywhere(Node& parent, Handler handler) {
  auto& button = Cover(parent).Add<UIButton_NotAnim>();
  button.onClick = std::move(handler);
  button.key = kEnterKey;  // not a key of the fight, whose buttons a hint lifts above this
  return button;
}

// Takes the position and anchor from the place; its width and height are ignored in favour of 420
// by 76. The plate is returned inactive, so the owner has to activate it.
Node& TapToContinue(Node& parent, Place place) {
  Node& plate = Picture(parent, "ui/plate", {place.x, place.y, 420, 76, place.anchor}).node;
  Text(plate, "Tap to continue", kCaption.Sized(36), {.x = -20, .w = 320});
  Picture(plate, "icons/next", {-50, 0, 44, 0, kRight});
  KeyCap(plate, "Enter", {-170, 44});
  Pulse(plate, 0.05f, 1.2f);
  plate.SetActive(false);
  return plate;
}

void BuildDialogue(Node& root, TutorialPopup& popup) {
  popup.AddMask = false;
  Veil(root, kNight.WithAlpha(0.5f));
  popup.btnBody = TapAnywhere(root, HANDLER(popup, BtnNext));

  Node& box = Group(root, {90, 270, 1500, 420, kBottom});
  popup.bgScale = box;
  // Used twice, for the rays before the panel's backing and for the portrait after it, so the
  // light shines from behind the panel and stays centred on the speaker.
  const Place speakerPlace{.x = 30, .y = 50, .anchor = kLeft};
  Rays(Group(box, speakerPlace), kEnergy.WithAlpha(0.45f), {.w = 820});
  Backing(box, "ui/panel");
  for (const Vec2& corner : {kTopRight, kBottomRight}) {
    // Points from the corner to the middle, so one formula serves both corners. An anchor of (1,
    // 1) against a centre of (0.5, 0.5) gives -24 on both axes.
    const Vec2 inward = (kCentre - corner) * 48.f;
    Picture(box, "ui/stud", {.x = inward.x, .y = inward.y, .anchor = corner});
  }
  // The words above, and the prompt below them inside the parchment rather than astride its frame.
  popup.txtTutorial = Text(box, "", kBody.Sized(48).Left(), {110, 40, 1100, 210});
  popup.objTapToContinue = TapToContinue(box, {.x = -290, .y = 104, .anchor = kBottomRight});

  Node& speaker = Group(box, speakerPlace);
  Picture(speaker, "hud/portrait_player", {.w = 480});
  popup.imgChar = Picture(speaker, "", {.w = 390, .h = 390});
  popup.imgChar->fit = Image::Fit::disc;
  Picture(speaker, "ui/portrait_ring", {.w = 480});

  popup.objSkip = TextButton(root, "Skip", Tone::blue, HANDLER(popup, BtnSkip),
                             {-190, 562, 260, 104, kBottomRight}, "icons/next")
                      .button;
  BindKey(*popup.objSkip, kEscapeKey, {-86, 52});
  // Neither button takes touches at first; the popup has to set touchable before a tap can advance
  // or skip the dialogue.
  popup.btnBody->touchable = popup.objSkip->touchable = false;
}

Node& AddHand(Node& parent) {
  Node& hand = Group(parent, {});
  hand.Add<DrawOrder>(Layers::kTutorialHand);
  // The bobbing is on the picture and not on the hand's own node, so the node can be moved to a
  // target without disturbing it.
  Bob(Picture(hand, "ui/hand", {.x = 76, .y = -88}).node, 12, 0.8f);
  hand.SetActive(false);
  return hand;
}

BGBlackTut& AddDarkPanel(Node& layer) {
  auto& panel = Cover(layer).Add<BGBlackTut>();
  panel.objPanelBlack = Veil(panel.node, kNight.WithAlpha(0.62f));
  Node& box = Picture(panel.node, "ui/bubble", {.w = 900, .h = 190}).node;
  box.Add<DrawOrder>(Layers::kTutorialHand);
  Picture(box, "icons/info", {84, 4, 92, 0, kLeft});
  panel.txtContent = Text(box, "", kBody.Sized(56));
  panel.txtContent->node.Stretch(146, 26, 40, 34);
  panel.objContent = box;
  // The box is inactive inside a panel that is inactive too, so a hint appears when both have been
  // activated, while the panel alone gives just the darkness.
  box.SetActive(false);
  panel.node.SetActive(false);
  return panel;
}

}  // namespace

void AddTutorialOverlay(Node& scene) {
  Node& layer = AddLayer(scene, Layers::kTutorialPanel);
  auto& tutorial = layer.Add<TutManager>();
  tutorial._BGBlackTut = AddDarkPanel(layer);

  auto& tapPanel = layer.Add<BGButtonTut>();
  tapPanel.btnPanelButton = TapAnywhere(layer, HANDLER(tutorial, ButtonTapToContinue));
  tapPanel.objTapToContinue = TapToContinue(layer, {.y = 250});
  tapPanel.Hide();
  tutorial._BGButtonTut = tapPanel;

  auto& spotlight = layer.Add<TutSpotlight>();
  Node& halo = Group(layer, {.w = 256, .h = 256});
  // The glow pulses inside the halo's node, which leaves that node's own position and scale to the
  // spotlight.
  Pulse(Glow(halo, kEnergy.WithAlpha(0.8f), {.w = 256}).node, 0.14f, 1.2f);
  halo.SetActive(false);
  spotlight.halo = halo;
  spotlight.hand = AddHand(layer);
  // The same node as the dark panel's content, not a second box, so a change made through either
  // reference shows in both.
  spotlight.hintBox = tutorial._BGBlackTut->objContent;
  tutorial.spotlight = spotlight;
}

void RegisterTutorialPopup() { RegisterPopup(BuildDialogue); }

}  // namespace astrion
