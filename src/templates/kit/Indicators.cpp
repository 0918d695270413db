/*
 * Pairs a plain picture or label with the component that is told which type to follow, so callers
 * need not update it.
 */
#include "templates/kit/Indicators.h"

namespace astrion::kit {

RedPoint& Dot(Node& button, RedPointType type, Place place) {
  Image& dot = Picture(button, "ui/dot", place);
  Pulse(dot.node, 0.16f, 1.1f);
  return dot.node.Add<RedPoint>(type, dot);
}

Label& Balance(Node& parent, BalanceType type, const TextStyle& style, Place place) {
  Label& label = Text(parent, "0", style, place);
  label.node.Add<BalanceText>(type);
  return label;
}

}  // namespace astrion::kit
