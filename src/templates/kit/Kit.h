#pragma once

#include <string>
#include <string_view>

#include "core/ui/UIButton.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "templates/kit/Theme.h"

namespace astrion {

class BasePopup;
class ScrollView;
class Slider;
enum class Axis : std::uint8_t;

// The widgets that every screen and popup is assembled from.
namespace kit {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A widget's centre, measured from a point of its parent with y up, and its size.
// A size left at 0 is the widget's natural one.
struct Place {
  float x = 0, y = 0, w = 0, h = 0;
  Vec2 anchor = kCentre;
};

// Layout.
Node& Group(Node& parent, Place place, std::string name = {});
Node& Cover(Node& parent, std::string name = {});
// Sets whatever is put into it side by side, or one below another, centred on its place.
Node& Row(Node& parent, Place place, float spacing);
Node& Column(Node& parent, Place place, float spacing);
// Cells go into its `content`.
ScrollView& List(Node& parent, Axis axis, Place place, float spacing, int lanes = 1);

// Pictures. A nine-slice is stretched over its place; any other keeps its shape. The path may be empty.
Image& Picture(Node& parent, std::string_view sprite, Place place = {});
// A nine-slice behind all that the parent will hold.
Image& Backing(Node& parent, std::string_view sprite);
// These two cover the parent and keep touches from what is behind.
Image& Backdrop(Node& parent, std::string_view sprite);
Image& Veil(Node& parent, Color color);
// A soft picture stretched over its place from one small rasterisation, such as "ui/glow".
Image& Light(Node& parent, std::string_view sprite, Color color, Place place);
Image& Glow(Node& parent, Color color, Place place);
// A sunburst that turns slowly behind a prize.
Image& Rays(Node& parent, Color color, Place place);
// Returns the fill.
Image& Bar(Node& parent, Tone tone, Place place);

// Text shrinks to fit its place. With no width it takes the parent's, less a margin.
Label& Text(Node& parent, std::string text, const TextStyle& style, Place place = {});

// Buttons.
struct LabelledButton {
  UIButton& button;
  Node& node;
  Image& face;
  Label& label;
  Image* icon;
};

// A button with no look of its own, to be filled with pictures.
UIButton& Tappable(Node& parent, Handler handler, Place place);
// With an icon before the text if one is named: a price's currency, say, or the video mark.
LabelledButton TextButton(Node& parent, std::string text, Tone tone, Handler handler, Place place,
                          std::string_view icon = {});
UIButton& RoundButton(Node& parent, std::string_view icon, Tone tone, Handler handler, Place place);
// A square button with a picture, and a caption across its foot.
LabelledButton TileButton(Node& parent, std::string text, std::string_view icon, Tone tone, Handler handler,
                          Place place);
Slider& SliderBar(Node& parent, Handler onValueChanged, Place place);

// Popups. The dialog is the framed parchment with its title ribbon; it is what scales in and out.
// Its content may reach 50 units from the sides and the bottom, and 120 from the top.
// At 16:9 nothing taller than 900 has room for its ribbon.
Node& Dialog(Node& root, BasePopup& popup, std::string title, Vec2 size = {980, 620},
             float widestRibbon = 880);
// On the dialog's corner. Esc presses it.
UIButton& CloseButton(Node& dialog, Handler handler);
Label& Body(Node& dialog, std::string text, Place place);
// A dark window in the parchment, where something is shown in a light of this colour. It clips what it holds.
Node& Alcove(Node& dialog, Place place, Color light);
void YesNo(Node& dialog, Handler yes, Handler no);
Label& Ribbon(Node& parent, std::string title, Place place, std::string_view sprite = "ui/ribbon");

// Screens: the back button at the top left, which Esc presses, and the title beside it.
struct Header {
  UIButton& back;
  Label& title;
};
Header ScreenHeader(Node& root, std::string title, Handler back);

// Idle motion, on real time. Each takes over that one property of the node.
void Bob(Node& node, float height, float period, float phase = 0);
void Pulse(Node& node, float growth, float period);
void Spin(Node& node, float degreesPerSecond);
// Runs every time that the node comes into view: the place for an entrance.
void OnShown(Node& node, std::function<void()> enter);
// Tells `follow` each time that the node comes into view or leaves it.
void WhileShown(Node& node, std::function<void(bool isShown)> follow);
// An entrance: unseen for so long, and then it pops in. Costly pictures that arrive one after another are
// also rasterised one after another, and so hold up no frame.
void Arrive(Node& node, float delay);

}  // namespace kit
}  // namespace astrion
