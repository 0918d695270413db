/*
 * Builds the cards that LocalAds shows: a strip for the banner and full-screen cards for the
 * interstitial and the video, with a gameplay tip on them. The two full-screen builders put an
 * AdOverlay on the root, draw the common part with AddCard and lead their buttons to the overlay's
 * ButtonClose. The video's builder also gives the overlay its length, its reward and the parts
 * that show progress.
 */
#include "core/ui/Layers.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "services/local/AdOverlay.h"
#include "services/local/LocalAds.h"
#include "templates/Templates.h"
#include "templates/kit/Keys.h"

namespace astrion {
namespace {

using namespace kit;

constexpr float kVideoSeconds = 5;

struct Tip {
  const char *picture, *title, *text;
};

// Titles carry no end mark, since the banner adds its own "!". NextTip takes the table's size from
// the table, so tips can be added or removed freely.
constexpr Tip kTips[] = {
    {"hud/button_attack", "Chain your blows", "Keep attacking: a combo's last hit throws your rival back."},
    {"hud/button_power", "Power up", "Out of energy? Get some distance and hold the power button."},
    {"products/chest_open", "Come back daily", "A gift, new quests and a free spin wait for you every day."},
    {"hud/button_block", "Hold your guard", "Blocking stops a blow, but it drains your energy."},
    {"challenge/tower", "Climb the tower", "Every floor has a stronger guardian and a richer prize."},
    {"products/hp_potion", "Pack a potion", "One sip in the middle of a fight can turn it around."},
    {"products/star_chest_open", "Collect the stars", "Stars from the story open chests along the way."},
    {"challenge/endless", "Outlast them all", "Each wave of the endless mode pays more than the last."},
};

// Wraps around the eight tips: counts 0 and 8 both give the first, 9 the second. LocalAds raises
// the count after it has instantiated a card, and banners, interstitials and videos share it.
const Tip& NextTip() { return kTips[LocalAds::Get().CountShown() % std::ssize(kTips)]; }

// The kit's idle motions stand still with the game while an ad holds it; this one does not.
struct Shine : Component {
  Shine(Node& rays, Node& picture) : rays(rays), picture(picture) {}

  void Update() override {
    time += Time::kStep;
    rays.rotation = -12 * time;
    // Overwrites the height, so the picture has to be placed at y = 0 of its parent. It swings
    // between -12 and 12, one full swing taking 2π / 2.4, about 2.6 of time.
    picture.position.y = 12 * std::sin(2.4f * time);
  }

  // Both nodes must live as long as this component; AddCard puts it on the root that they hang
  // under.
  Node &rays, &picture;
  float time = 0;
};

// Has the banner fill exactly the strip that the canvases leave free, whatever the window's shape.
struct BottomStrip : Component {
  // Fits the strip as soon as it is enabled, so it need not wait for the first LateUpdate to lose
  // its built size.
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const Vec2 canvas = node.Parent()->size;
    // The height of 81 stays and only the scale changes. On a canvas 1440 high the strip takes
    // 108, so zoom is 108 / 81 = 1.33. The width is divided by zoom because the scale multiplies
    // it again: 1920 becomes 1440 and still spans 1920.
    const float zoom = canvas.y * LocalAds::kBannerShare / node.size.y;
    node.SetScale(zoom);
    node.size.x = canvas.x / zoom;
  }
};

void AddAdMark(Node& parent, Place place) {
  Text(Picture(parent, "ui/plate", place).node, "AD", kHeading.Sized(place.h * 0.55f));
}

void BuildBanner(Node& root) {
  // The banner belongs in the very strip that the other canvases leave free, so its own has to
  // reach into it.
  root.Add<Canvas>(Layers::kAds).coversReserved = true;
  Node& strip = Group(root, {.w = Canvas::kReference.x, .h = 81, .anchor = kBottom});
  strip.pivot = kBottom;
  strip.Add<BottomStrip>();
  Veil(strip, Rgb(0x25215e));
  Image& edge = Veil(strip, kGold);
  edge.node.Stretch(0, 0, 0, strip.size.y - 4);

  const Tip& tip = NextTip();
  AddAdMark(strip, {80, -2, 110, 56, kLeft});
  Picture(strip, tip.picture, {190, -2, 64, 64, kLeft});
  Label& text =
      Text(strip, std::string("<color=#ffc233>") + tip.title + "!</color>  " + tip.text, kCaption.Left());
  text.node.Stretch(240, 16, 30, 12);
}

// Returns the card, whose foot is left for the way out.
Node& AddCard(Node& root) {
  root.Add<Canvas>(Layers::kAds).coversReserved = true;
  Backdrop(root, "backdrops/loading").color = Rgb(0x6a64b0);
  AddAdMark(root, {110, -80, 130, 72, kTopLeft});
  Text(root, "Advertisement", kCaption.Left(), {350, -80, 320, 0, kTopLeft});

  const Tip& tip = NextTip();
  Node& card = Picture(root, "ui/glass", {0, 30, 1560, 660}).node;
  Node& stand = Group(card, {.x = 360, .anchor = kLeft});
  Glow(stand, kEnergy.WithAlpha(0.55f), {.w = 760});
  // The rays get a group of their own, so that Shine can turn them without turning the picture.
  Node& rays = Group(stand, {});
  Rays(rays, kWhite.WithAlpha(0.35f), {.w = 660});
  root.Add<Shine>(rays, Picture(stand, tip.picture, {.w = 380, .h = 380}).node);

  Picture(card, "ui/logo", {.x = 330, .y = 210, .w = 320});
  Text(card, tip.title, kTitle.Sized(84), {330, 30, 780});
  Text(card, tip.text, kNote.Sized(48), {330, -140, 740, 200});
  return card;
}

Button& AddWayOut(Node& node, AdOverlay& overlay) {
  auto& button = node.Add<Button>();
  button.onClick = HANDLER(overlay, ButtonClose);
  button.key = kEscapeKey;
  return button;
}

// Only draws the mark. The video makes it a button, while in the interstitial the cover over the
// whole card takes the tap.
Node& AddCloseMark(Node& root) {
  Node& mark = Picture(root, "ui/round_red", {-90, -84, 110, 110, kTopRight}).node;
  Picture(mark, "icons/close", {.y = 3, .w = 64});
  KeyCap(mark, "Esc", {0, -72});
  return mark;
}

void BuildInterstitial(Node& root) {
  // Keeps the overlay's defaults: a length of 0 and no reward.
  auto& overlay = root.Add<AdOverlay>();
  // The same prompt as the tutorial's, so that a pause in play always asks for a tap in one way.
  Node& prompt = Picture(AddCard(root), "ui/plate", {0, -100, 520, 92, kBottom}).node;
  Text(prompt, "Tap to continue", kCaption.Sized(44), {.x = -24, .w = 400});
  Picture(prompt, "icons/next", {-56, 0, 54, 0, kRight});
  AddCloseMark(root);
  // Added last, so that the cover lies over the card and the mark and a tap anywhere closes the
  // ad.
  AddWayOut(Cover(root), overlay);
}

void BuildVideo(Node& root) {
  auto& overlay = root.Add<AdOverlay>();
  overlay.length = kVideoSeconds;
  overlay.hasReward = true;
  Node& foot = Group(AddCard(root), {.y = -110, .anchor = kBottom});

  // The foot holds two groups in the same place, this one and the earned one below. The overlay
  // gets both, and the earned one starts switched off.
  Node& playing = Group(foot, {});
  overlay.imgProgress = Bar(playing, Tone::gold, {50, -26, 1000, 52});
  overlay.imgProgress->fillAmount = 0;
  Text(playing, "Watch to the end to earn your reward", kValue, {50, 36, 1000});
  Node& dial = Picture(playing, "ui/round_purple", {.x = -530, .w = 130}).node;
  overlay.txtSecondsLeft = Text(dial, "", kTitle, {.y = 4});
  overlay.objPlaying = playing;

  Node& earned = Picture(foot, "ui/button_green", {.w = 620, .h = 140}).node;
  Picture(earned, "icons/check", {90, 8, 84, 0, kLeft});
  Text(earned, "Collect reward", kButtonText.Sized(56), {44, 8, 440});
  // Space is bound to collecting, while the close mark has Escape from AddWayOut. Both lead to
  // ButtonClose.
  BindKey(AddWayOut(earned, overlay), ' ', {-250, 68});
  earned.SetActive(false);
  overlay.objEarned = earned;

  // The mark hangs on the root and not in the foot, so it stays there whichever of the two groups
  // is shown.
  AddWayOut(AddCloseMark(root), overlay);
}

}  // namespace

void RegisterAdCards() {
  // These paths must match the ones that LocalAds loads.
  Template::Register("Ads/Banner", BuildBanner);
  Template::Register("Ads/Interstitial", BuildInterstitial);
  Template::Register("Ads/Video", BuildVideo);
}

}  // namespace astrion
