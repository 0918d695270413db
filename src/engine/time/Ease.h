#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace astrion {

enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// How far along a move is at `t` of its time; 0 gives 0 and 1 gives 1.
float Eased(Ease ease, float t);

// By the enumerator's own name, for data files.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace astrion
