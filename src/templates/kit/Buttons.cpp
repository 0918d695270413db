/*
 * Builds the controls a player presses or drags, and the bars that show an amount. The buttons
 * start from Tappable, which holds the handler, and lay a face, an icon and a text over it as
 * children. Sized fills in missing measurements first, because icon and font sizes are worked out
 * from the final place. A Tone picks the colour by completing a sprite's name.
 */
#include "engine/ui/Slider.h"
#include "templates/kit/Kit.h"

namespace astrion::kit {
namespace {

// A button's lip lifts the middle of its face this far.
constexpr float kFaceRise = 8;

// The tone's value is the index, so the names must stand in the order of the Tone enum, and a new
// tone needs a name here.
std::string Toned(std::string_view family, Tone tone) {
  static constexpr const char* kNames[] = {"gold", "green", "blue", "red", "purple", "teal", "neutral"};
  return std::string(family) + kNames[static_cast<int>(tone)];
}

Place Sized(Place place, float w, float h) {
  if (place.w == 0) place.w = w;
  if (place.h == 0) place.h = h;
  return place;
}

// Keeps an icon and the text after it together in the middle of a button, whatever the text becomes.
struct IconBeforeText : Component {
  // Keeps references to both, so the icon and the label must live as long as this component.
  // TextButton makes all three under one button.
  IconBeforeText(Node& icon, Label& label) : icon(icon), label(label) {}

  void OnEnable() override { Animate(); }
  // Centres icon, gap and text as one group. With an icon of 60 and a text of 200 the group is 272
  // wide: the icon sits at -106 and the text at 36, so they span -136 to 136. With the icon hidden
  // the lead is 0 and the text returns to the middle.
  void Animate() override {
    const float lead = icon.IsActive() ? icon.size.x + kGap : 0;
    label.node.position.x = lead / 2;
    icon.position.x = -(label.TextSize().x + kGap) / 2;
  }

  static constexpr float kGap = 12;
  Node& icon;
  Label& label;
};

}  // namespace

UIButton& Tappable(Node& parent, Handler handler, Place place) {
  auto& button = Group(parent, place).Add<UIButton>();
  button.onClick = std::move(handler);
  return button;
}

LabelledButton TextButton(Node& parent, std::string text, Tone tone, Handler handler, Place place,
                          std::string_view icon) {
  place = Sized(place, 320, 120);
  UIButton& button = Tappable(parent, std::move(handler), place);
  Image& face = Backing(button.node, Toned("ui/button_", tone));

  const float iconSize = icon.empty() ? 0 : place.h * 0.56f;
  // Rounding before doubling keeps the size even, and the cap holds it to 72. A height of 120
  // gives 48.
  const TextStyle style = kButtonText.Sized(std::round(std::min(place.h * 0.2f, 36.f)) * 2);
  Label& label =
      Text(button.node, std::move(text), style, {0, kFaceRise, place.w - 52 - iconSize, place.h - 30});
  // Callers must expect a null picture when no icon was named.
  if (icon.empty()) return {button, button.node, face, label, nullptr};

  Image& picture = Picture(button.node, icon, {0, kFaceRise, iconSize, iconSize});
  button.node.Add<IconBeforeText>(picture.node, label);
  return {button, button.node, face, label, &picture};
}

UIButton& RoundButton(Node& parent, std::string_view icon, Tone tone, Handler handler, Place place) {
  // The height follows the width, so a width of 96 alone gives a circle and not an oval 110 high.
  place = Sized(place, 110, place.w > 0 ? place.w : 110);
  UIButton& button = Tappable(parent, std::move(handler), place);
  Backing(button.node, Toned("ui/round_", tone));
  Picture(button.node, icon, {.y = place.w * 0.025f, .w = place.w * 0.58f});
  return button;
}

// At the default height of 200 the icon is 120 and the caption sits 48 above the lower edge, 24
// narrower than the tile. Below 160 the icon takes a larger share and the caption may be 30 wider
// than the tile.
LabelledButton TileButton(Node& parent, std::string text, std::string_view icon, Tone tone, Handler handler,
                          Place place) {
  place = Sized(place, 190, 200);
  UIButton& button = Tappable(parent, std::move(handler), place);
  Image& face = Backing(button.node, Toned("ui/button_", tone));

  // A small tile has no room for its caption, which hangs over the lower edge instead.
  const bool small = place.h < 160;
  const float iconSize = place.h * (small ? 0.72f : 0.6f);
  Image& picture = Picture(button.node, icon, {0, place.h * (small ? 0.09f : 0.13f), iconSize, iconSize});
  Label& label = Text(button.node, std::move(text), kCaption.Sized(small ? 28 : 34),
                      {0, small ? 4.f : 48.f, place.w + (small ? 30.f : -24.f), 0, kBottom});
  return {button, button.node, face, label, &picture};
}

// Returns the coloured part, which covers the back. The back is its parent node.
Image& Bar(Node& parent, Tone tone, Place place) {
  Image& back = Picture(parent, "ui/bar_back", place);
  return Backing(back.node, Toned("ui/bar_", tone));
}

Slider& SliderBar(Node& parent, Handler onValueChanged, Place place) {
  auto& slider = Group(parent, Sized(place, 440, Control::kSmallestTouchArea)).Add<Slider>();
  slider.onValueChanged = std::move(onValueChanged);
  // Reads the width from the node, since the place may have left it at zero. The default of 440
  // gives a bar of 470.
  slider.fill = Bar(slider.node, Tone::green, {.w = slider.node.size.x + 30});
  slider.knob = Picture(slider.node, "ui/knob").node;
  return slider;
}

}  // namespace astrion::kit
