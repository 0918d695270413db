/*
 * Builds the popups for settings, rating, gifts, notices, forced updates, quitting and the wait
 * for a video. A builder draws the dialog, ties its buttons and sliders to the popup's handlers,
 * and stores those widgets that the popup changes while it is open. Several share the main
 * button's place and Showpiece, so a change to either shows in all of them. RegisterSystemPopups
 * enters the builders one by one.
 */
#include "core/popups/SystemPopups.h"

#include "core/glue/Config.h"
#include "core/popups/PopupRating.h"
#include "core/popups/PopupSetting.h"
#include "core/ui/Layers.h"
#include "engine/ui/Slider.h"
#include "templates/Templates.h"
#include "templates/kit/Kit.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using namespace kit;

constexpr Place kMainButton{0, 136, 380, 124, kBottom};

// A picture afloat in its own light.
void Showpiece(Node& dialog, std::string_view sprite, Place place) {
  Node& stand = Alcove(dialog, place, Rgb(0x9a7aff));
  // The picture is smaller than its alcove to leave room for the bobbing: in a height of 310 it
  // takes 248, with 31 to spare above and below.
  Bob(Picture(stand, sprite, {.w = place.w * 0.9f, .h = place.h * 0.8f}).node, 7, 2.6f);
}

// Carries the two parts of a row that the popup must keep. It holds references only; the nodes
// belong to the dialog's tree.
struct VolumeRow {
  Node& toggle;
  Slider& slider;
};

VolumeRow AddVolumeRow(Node& dialog, float y, std::string name, std::string_view icon, Handler toggle,
                       Handler slide) {
  Node& row = Picture(dialog, "ui/inset", {0, y, 900, 170}).node;
  Node& button = RoundButton(row, icon, Tone::blue, std::move(toggle), {100, 0, 128, 128, kLeft}).node;
  Text(row, std::move(name), kBody.Sized(52).Left(), {280, 0, 190, 0, kLeft});
  return {button, SliderBar(row, std::move(slide), {-280, 0, 420, 0, kRight})};
}

void BuildSetting(Node& root, PopupSetting& popup) {
  Node& dialog = Dialog(root, popup, "Settings", {1060, 780});
  CloseButton(dialog, HANDLER(popup, ButtonClose));
  const VolumeRow sound = AddVolumeRow(dialog, 160, "Sound", "icons/sound", HANDLER(popup, ButtonSound),
                                       HANDLER(popup, ChangeSoundValue));
  const VolumeRow music = AddVolumeRow(dialog, -32, "Music", "icons/music", HANDLER(popup, ButtonMusic),
                                       HANDLER(popup, ChangeMusicValue));
  // The popup needs the toggles and sliders themselves to show the current volume, as the rows are
  // built without one.
  popup.imgButtonSound = sound.toggle;
  popup.sliderSound = sound.slider;
  popup.imgButtonMusic = music.toggle;
  popup.sliderMusic = music.slider;

  Picture(dialog, "ui/logo", {-240, 156, 310, 0, kBottom});
  TextButton(dialog, "Fanpage", Tone::blue, HANDLER(popup, BtnFanpageClick), {220, 156, 440, 124, kBottom},
             "icons/social");
}

void BuildRating(Node& root, PopupRating& popup) {
  Node& dialog = Dialog(root, popup, "Rate Us", {1060, 760});
  CloseButton(dialog, HANDLER(popup, ClosePopup));
  Body(dialog, "Enjoying Astrion Arena?\nTap a star and tell us!", {.y = 194, .h = 120});

  Node& stars = Alcove(dialog, {0, 10, 900, 220}, Rgb(0x9a7aff));
  for (int id = 1; id <= 5; ++id) {
    // Centres star 3: ids 1 to 5 land at -312, -156, 0, 156 and 312.
    const float x = static_cast<float>(id - 3) * 156;
    // The handler is given the id from 1 to 5, while litStars counts from 0, so star 3 is
    // litStars[2].
    Node& star = Tappable(stars, HANDLER_N(popup, BtnClickStar, id), {x, 0, 140, 140}).node;
    Picture(star, "icons/star_empty", {.w = 140});
    // The lit star lies over the empty one and covers it, so the popup turns a star on or off by
    // this node alone.
    Node& lit = Cover(star);
    Glow(lit, kPaleGold.WithAlpha(0.7f), {.w = 230});
    Picture(lit, "icons/star", {.w = 140});
    popup.litStars.emplace_back(lit);
  }

  Node& gift = Picture(dialog, "ui/plate", {0, -124, 620, 76}).node;
  Picture(gift, "icons/gem", {24, 4, 100, 0, kLeft});
  Text(gift, Config::txtGiftRate, kCaption.Sized(36), {.x = 26, .w = 500});
  popup.giftRate = gift;

  UIButton& rate =
      TextButton(dialog, "Rate", Tone::green, HANDLER(popup, ButtonYes), kMainButton, "icons/rate").button;
  // Starts in the colour for false, as no star has been tapped yet.
  rate.OnSetButtonColor(false);
  popup.objRate = rate;
}

void BuildGift(Node& root, PopupGift& popup) {
  Node& dialog = Dialog(root, popup, "Gift", {940, 760});
  Showpiece(dialog, "products/gift", {0, 110, 780, 310});
  popup.txtContent = Body(dialog, "", {.y = -112, .h = 100});
  TextButton(dialog, "OK", Tone::green, HANDLER(popup, BtnOnClick), kMainButton);
}

// Makes no button of its own, so closing the notice is up to the popup.
void BuildNotification(Node& root, PopupNotification& popup) {
  Node& dialog = Dialog(root, popup, "Notice", {900, 560});
  Showpiece(dialog, "icons/info", {0, 66, 740, 190});
  popup.txtContent = Body(dialog, "", {0, -122, 740, 130});
}

// Unlike most dialogs here it gets no CloseButton: Update is the one button built.
void BuildForceUpdate(Node& root, PopupForceUpdate& popup) {
  Node& dialog = Dialog(root, popup, "Update", {980, 780});
  Showpiece(dialog, "ui/app_icon", {0, 126, 820, 300});
  Body(dialog, "A new version is ready.\nUpdate to keep on fighting!", {.y = -104, .h = 120});
  TextButton(dialog, "Update", Tone::green, HANDLER(popup, ButtonUpdate), kMainButton, "icons/upgrade");
}

void BuildExit(Node& root, PopupExit& popup) {
  popup.isShowBanner = true;
  Node& dialog = Dialog(root, popup, "Quit", {1100, 700});
  Showpiece(dialog, "ui/logo", {0, 106, 940, 270});
  Body(dialog, "Do you want to leave the arena?", {.y = -84, .h = 80});
  // One size and height for the three buttons; 300 wide at steps of 324, they stand 24 apart.
  const auto at = [](float x) { return Place{x, 136, 300, 120, kBottom}; };
  TextButton(dialog, "Quit", Tone::red, HANDLER(popup, BtnOkClick), at(-324));
  TextButton(dialog, "Rate", Tone::blue, HANDLER(popup, BtnRateApp), at(0), "icons/rate");
  // The escape key is tied to Stay, so pressing it while the popup is open cancels and does not
  // quit.
  TextButton(dialog, "Stay", Tone::green, HANDLER(popup, BtnCancelClick), at(324)).button.key = kEscapeKey;
}

void BuildLoadingAds(Node& root, PopupLoadingAds& popup) {
  // Puts the whole popup in the waiting layer by way of its root, so it is ordered against other
  // popups as one piece.
  root.Add<DrawOrder>(Layers::kWaiting);
  Node& dialog = Dialog(root, popup, "Please Wait", {900, 640});
  Node& alcove = Alcove(dialog, {0, 26, 740, 350}, Rgb(0x9a7aff));
  Node& dial = Picture(alcove, "ui/round_purple", {.w = 170}).node;
  Picture(dial, "icons/video", {.y = 5, .w = 100});

  constexpr int kBeads = 9;
  Node& ring = Group(dial, {});
  for (int bead = 0; bead < kBeads; ++bead) {
    // Beads 32 degrees apart reach from 0 to 256, which leaves a gap of 104 in the ring. Their
    // size falls from 40 to 16, so the ring looks like a tail.
    const Vec2 at = Direction(static_cast<float>(bead) * 32) * 126.f;
    Picture(ring, "ui/circle", {at.x, at.y, 40 - 3 * static_cast<float>(bead)}).color = kEnergy;
  }
  // Only the ring turns; the dial and the video icon are outside it and stay upright.
  Spin(ring, -260);
  Body(dialog, "Loading video...", {.y = -206, .h = 70});
}

}  // namespace

void RegisterSystemPopups() {
  RegisterPopup(BuildSetting);
  RegisterPopup(BuildRating);
  RegisterPopup(BuildGift);
  RegisterPopup(BuildNotification);
  RegisterPopup(BuildForceUpdate);
  RegisterPopup(BuildExit);
  RegisterPopup(BuildLoadingAds);
}

}  // namespace astrion
