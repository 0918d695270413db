/*
 * Makes the plain building blocks of the interface: placed nodes, lists, pictures, lights and
 * text. Nearly all of them go through Group, which turns a Place into a node, or Cover, which
 * fills the parent. A width or height of zero in a Place means "not given", and Picture and Text
 * work out a value for it before they call Group.
 */
#include "engine/ui/ListLayout.h"
#include "templates/kit/Kit.h"

namespace astrion::kit {
namespace {

constexpr float kTextMargin = 16;
constexpr float kListPadding = 12;

Node& Lined(Node& parent, Place place, Axis axis, float spacing) {
  Node& line = Group(parent, place);
  line.Add<ListLayout>(axis, spacing);
  return line;
}

}  // namespace

// Takes the place as it is, so a zero size stays zero. That suits a node that is merely a point
// for its children to be placed around.
Node& Group(Node& parent, Place place, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.SetAnchor(place.anchor);
  node.position = {place.x, place.y};
  node.size = {place.w, place.h};
  return node;
}

Node& Cover(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Stretch(); }
Node& Row(Node& parent, Place place, float spacing) {
  return Lined(parent, place, Axis::horizontal, spacing);
}
Node& Column(Node& parent, Place place, float spacing) {
  return Lined(parent, place, Axis::vertical, spacing);
}

// Items belong under the returned view's content node, which holds the layout, and not under the
// view's own node.
ScrollView& List(Node& parent, Axis axis, Place place, float spacing, int lanes) {
  auto& list = Group(parent, place).Add<ScrollView>(axis);
  list.content.Add<ListLayout>(axis, spacing, lanes).padding = kListPadding;
  return list;
}

// An empty name gives a picture without a sprite that counts as 1 by 1, so one given side makes a
// square.
Image& Picture(Node& parent, std::string_view sprite, Place place) {
  const Sprite picture = sprite.empty() ? Sprite() : Sprite::Load(sprite);
  const Vec2 natural = picture ? picture.Size() : Vec2{1, 1};
  // A bordered sprite can stretch, so a missing side takes its natural length. Others keep their
  // proportions: a 200 by 100 sprite given only a width of 50 becomes 25 high, where a bordered
  // one would stay 100 high.
  if (picture.Borders() || (place.w == 0 && place.h == 0)) {
    if (place.w == 0) place.w = natural.x;
    if (place.h == 0) place.h = natural.y;
  }
  if (place.w == 0) place.w = place.h * natural.x / natural.y;
  if (place.h == 0) place.h = place.w * natural.y / natural.x;

  auto& image = Group(parent, place).Add<Image>(picture);
  if (!picture.Borders()) image.fit = Image::Fit::contain;
  return image;
}

Image& Backing(Node& parent, std::string_view sprite) {
  return Cover(parent).Add<Image>(Sprite::Load(sprite));
}

Image& Backdrop(Node& parent, std::string_view sprite) {
  Image& backdrop = Backing(parent, sprite);
  backdrop.fit = Image::Fit::cover;
  backdrop.blocksTouch = true;
  return backdrop;
}

// Has no sprite, just the colour, and stops touches from reaching what lies beneath.
Image& Veil(Node& parent, Color color) {
  auto& veil = Cover(parent).Add<Image>();
  veil.color = color;
  veil.blocksTouch = true;
  return veil;
}

// Stretching replaces the fit that Picture chose, so a light may be an ellipse. The detail is the
// sprite's width over the node's longer side: 128 on a node of 512 by 256 gives 0.25.
Image& Light(Node& parent, std::string_view sprite, Color color, Place place) {
  Image& light = Picture(parent, sprite, place);
  light.fit = Image::Fit::stretch;
  light.color = color;
  // One small picture serves every size.
  light.detail = light.sprite.Size().x / std::max(light.node.size.x, light.node.size.y);
  return light;
}

Image& Glow(Node& parent, Color color, Place place) { return Light(parent, "ui/glow", color, place); }

Image& Rays(Node& parent, Color color, Place place) {
  Image& rays = Light(parent, "ui/rays", color, place);
  Spin(rays.node, -9);
  return rays;
}

Label& Text(Node& parent, std::string text, const TextStyle& style, Place place) {
  if (place.h == 0) place.h = style.size * 1.3f;
  Node& node = Group(parent, place);
  // With the anchors at both edges of the parent, the width is relative to the parent's. Minus 32
  // leaves 16 on either side, so a parent 400 wide gives the text 368. This overrides the
  // horizontal part of the place's anchor.
  if (place.w == 0) {
    node.anchorMin.x = 0;
    node.anchorMax.x = 1;
    node.size.x = -2 * kTextMargin;
  }

  auto& label = node.Add<Label>(std::move(text));
  label.fontSize = style.size;
  label.color = style.color;
  label.bottomColor = style.bottomColor;
  label.outline = style.outline;
  label.outlineColor = kInk;
  label.align = style.align;
  label.wrap = style.wrap;
  return label;
}

}  // namespace astrion::kit
