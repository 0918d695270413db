/*
 * Builds the cards that show a product or a hero's face. A reward cell starts empty, with its icon
 * and number handed to `ItemReward`, and a helper component then watches the icon's sprite and
 * switches between the round and the plain look. `RewardRow` repeats that cell, while
 * `PortraitCard` sets its sprite at once and stays square.
 */
#include "templates/kit/RewardCell.h"

namespace astrion::kit {
namespace {

// A hero's portrait is cut off square at the shoulders, so in a cell it is shown round, in a ring, as
// faces are everywhere else; any other product keeps its own shape.
struct RingsAFace : Component {
  RingsAFace(Image& icon, Node& disc, Node& ring, float width)
      : icon(icon), disc(disc), ring(ring), width(width) {}

  void LateUpdate() override {
    // Watching the sprite lets whoever fills the cell simply assign it, with no call to make here.
    if (icon.sprite == shown) return;
    shown = icon.sprite;
    const bool isFace = shown && shown.Path().starts_with("portraits/");
    disc.SetActive(isFace);
    ring.SetActive(isFace);
    icon.fit = isFace ? Image::Fit::disc : Image::Fit::contain;
    // In a cell of 220 the picture is about 163 across, and a face about 127, to sit inside the
    // ring.
    icon.node.size = Vec2{1, 1} * (isFace ? width * kOpening : width);
  }

  static constexpr float kOpening = 0.78f;
  Image& icon;
  Node &disc, &ring;
  float width;
  Sprite shown;
};

}  // namespace

ItemReward& RewardCell(Node& parent, Place place, std::string_view card) {
  if (place.w == 0) place.w = 220;
  if (place.h == 0) place.h = place.w;
  Node& node = Group(parent, place);
  if (!card.empty()) Backing(node, card).borderScale = std::min(1.f, place.w / 200);

  auto& cell = node.Add<ItemReward>();
  const float side = std::min(place.w, place.h);
  // Always an even size, and at least 26: a side of 220 gives 44, a side of 110 gives 26.
  const float fontSize = std::round(std::max(side * 0.1f, 13.f)) * 2;
  const Place picture{0, side * 0.07f, side * 0.74f, side * 0.74f};
  // The disc, the icon and the ring are added in this order so that the face lies between them.
  Node& disc = Picture(node, "hud/portrait_player", {picture.x, picture.y, picture.w * 0.86f}).node;
  cell.imgIcon = Picture(node, "", picture);
  Node& ring = Picture(node, "ui/portrait_ring", picture).node;
  // Hidden by hand, because the component does nothing while the icon's sprite is still the empty
  // one it starts from.
  disc.SetActive(false);
  ring.SetActive(false);
  node.Add<RingsAFace>(*cell.imgIcon, disc, ring, picture.w);
  cell.txtNumber = Text(node, "", kValue.Sized(fontSize), {0, side * 0.17f, place.w - 16, 0, kBottom});
  return cell;
}

std::vector<Ref<ItemReward>> RewardRow(Node& parent, Place place, int cells, float cellSize,
                                       std::string_view card) {
  Node& row = Row(parent, place, cellSize * 0.1f);
  std::vector<Ref<ItemReward>> made;
  while (std::ssize(made) < cells) made.emplace_back(RewardCell(row, {.w = cellSize}, card));
  return made;
}

Node& PortraitCard(Node& parent, int idHero, Place place, std::string_view card) {
  place.h = place.w;
  Image& backing = Picture(parent, card, place);
  backing.borderScale = std::min(1.f, place.w / 200);
  Picture(backing.node, "", {0, place.w * 0.02f, place.w * 0.88f, place.w * 0.88f}).sprite =
      ProductPicture(ProductId::OfHero(idHero));
  return backing.node;
}

}  // namespace astrion::kit
