/*
 * Assembles the frames that popups and screens share from the primitives of Kit.h. A dialog is a
 * group into which the panel, the studs and the ribbon go in that order, so that later pieces lie
 * over earlier ones. The other functions take the finished dialog, or a screen's root, and read
 * its size for their defaults.
 */
#include "core/ui/BasePopup.h"
#include "engine/ui/Canvas.h"
#include "templates/kit/Kit.h"

namespace astrion::kit {

Label& Ribbon(Node& parent, std::string title, Place place, std::string_view sprite) {
  Node& ribbon = Picture(parent, sprite, place).node;
  return Text(ribbon, std::move(title), kTitle, {.y = 20, .w = ribbon.size.x - 260});
}

Node& Dialog(Node& root, BasePopup& popup, std::string title, Vec2 size, float widestRibbon) {
  Node& dialog = Group(root, {0, -28, size.x, size.y});
  popup.bgScale = dialog;
  Backing(dialog, "ui/panel").blocksTouch = true;
  for (const Vec2& corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
    // Points from the corner to the middle: for the top right (1, 1) it is (-24, -24), so each
    // stud is centred 24 units in from both edges.
    const Vec2 inward = (kCentre - corner) * 48.f;
    Picture(dialog, "ui/stud", {.x = inward.x, .y = inward.y, .anchor = corner});
  }
  // A width of 980 gives a ribbon of 760, while 1240 would give 1020 and is held to 880 by
  // default. `widestRibbon` must not be under 680, as std::clamp needs its bounds in order.
  Ribbon(dialog, std::move(title),
         {.y = -28, .w = std::clamp(size.x - 220, 680.f, widestRibbon), .anchor = kTop});
  return dialog;
}

UIButton& CloseButton(Node& dialog, Handler handler) {
  UIButton& close =
      RoundButton(dialog, "icons/close", Tone::red, std::move(handler), {-22, -22, 100, 100, kTopRight});
  close.key = kEscapeKey;
  return close;
}

Label& Body(Node& dialog, std::string text, Place place) {
  if (place.w == 0) place.w = dialog.size.x - 180;
  if (place.h == 0) place.h = 170;
  return Text(dialog, std::move(text), kBody, place);
}

Node& Alcove(Node& dialog, Place place, Color light) {
  Node& frame = Picture(dialog, "ui/card_dark", place).node;
  Node& window = Cover(frame).Stretch(8, 8, 8, 14).Add<Clip>().node;
  Glow(window, light, {0, 0, place.w, place.h * 1.3f});
  Rays(window, light.WithAlpha(0.8f), {.w = std::min(place.w, place.h * 1.6f)});
  return window;
}

void YesNo(Node& dialog, Handler yes, Handler no) {
  // Esc goes to the refusal, so that a stray key press never agrees to anything.
  TextButton(dialog, "No", Tone::red, std::move(no), {.x = -190, .y = 136, .anchor = kBottom}).button.key =
      kEscapeKey;
  TextButton(dialog, "Yes", Tone::green, std::move(yes), {.x = 190, .y = 136, .anchor = kBottom});
}

Header ScreenHeader(Node& root, std::string title, Handler back) {
  UIButton& button =
      RoundButton(root, "icons/back", Tone::blue, std::move(back), {84, -74, 108, 108, kTopLeft});
  button.key = kEscapeKey;
  return {button, Text(root, std::move(title), kTitle.Left(), {470, -72, 620, 0, kTopLeft})};
}

}  // namespace astrion::kit
