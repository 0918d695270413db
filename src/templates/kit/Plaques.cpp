/*
 * Composes capsules, a header band and a highlight frame out of tinted pictures, with offsets
 * worked out from the size that the caller passes.
 */
#include "templates/kit/Plaques.h"

namespace astrion::kit {

Node& Pill(Node& parent, std::string_view icon, Place place) {
  Node& pill = Picture(parent, "ui/pill", place).node;
  Picture(pill, icon, {.x = 16, .y = 2, .w = std::min(place.h * 1.25f, 92.f), .anchor = kLeft});
  return pill;
}

Label& StatRow(Node& parent, Stat stat, Place place) {
  static constexpr struct {
    const char *name, *icon;
  } kStats[] = {{"Attack", "icons/attack"}, {"Health", "icons/health"}, {"Mana", "icons/mana"}};
  // The enum's value is the index, so the table must keep the order of `Stat`.
  const auto [name, icon] = kStats[static_cast<int>(stat)];

  Node& row = Picture(parent, "ui/pill", place).node;
  Picture(row, icon, {.x = 30, .w = place.h + 2, .anchor = kLeft});
  Text(row, name, kNote.Sized(28).Left(), {130, 0, 110, 0, kLeft});
  // The row must be wider than 200. At 400 the value gets 200 units centred at -124, so its right
  // edge stays 24 in from the row's end.
  const float room = place.w - 200;
  return Text(row, "", kValue.Right(), {-24 - room / 2, 0, room, 0, kRight});
}

Node& CardHeader(Node& card, float width, Color color) {
  constexpr float kHeight = 61;
  Image& header = Picture(card, "ui/card_header", {0, -kHeight / 2, width, kHeight, kTop});
  header.color = color;
  return header.node;
}

Node& ChosenFrame(Node& parent, Vec2 size) {
  Node& mark = Group(parent, {});
  Glow(mark, kPaleGold, {.w = size.x * 1.75f, .h = size.y * 2.1f});
  Picture(mark, "ui/frame", {0, 2, size.x + 14, size.y + 10}).color = kPaleGold;
  return mark;
}

}  // namespace astrion::kit
