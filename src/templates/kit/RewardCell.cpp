#include "templates/kit/RewardCell.h"

namespace astrion::kit {

ItemReward& RewardCell(Node& parent, Place place, std::string_view card) {
  if (place.w == 0) place.w = 220;
  if (place.h == 0) place.h = place.w;
  Node& node = Group(parent, place);
  if (!card.empty()) Backing(node, card).borderScale = std::min(1.f, place.w / 200);

  auto& cell = node.Add<ItemReward>();
  const float side = std::min(place.w, place.h);
  const float fontSize = std::round(std::max(side * 0.1f, 13.f)) * 2;
  cell.imgIcon = Picture(node, "", {0, side * 0.07f, side * 0.74f, side * 0.74f});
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
