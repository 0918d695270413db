#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace astrion::Looks {

std::string ToHex(Color color);

// Colours by name. A token is "#rrggbb" or a name, followed by any of the steps ".shade", ".rim" and
// ".light<percent>"; a name stands for another token.
struct Palette {
  std::map<std::string, std::string> tokens;

  // These fault on an unknown name or step.
  Color Resolve(std::string_view token) const;
  // The text with each "{token}" replaced by its colour.
  std::string Fill(std::string_view text) const;
};

}  // namespace astrion::Looks
