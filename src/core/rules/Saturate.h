#pragma once

#include <algorithm>
#include <limits>

// Integer arithmetic that stops at the ends of the range and never wraps.
namespace astrion {

inline constexpr int kIntMin = std::numeric_limits<int>::min();
inline constexpr int kIntMax = std::numeric_limits<int>::max();

// Toward zero; 0 for not-a-number.
constexpr int Truncate(double value) {
  return value == value ? static_cast<int>(std::clamp<double>(value, kIntMin, kIntMax)) : 0;
}

constexpr int SaturatedSum(int a, int b) { return Truncate(static_cast<double>(a) + b); }
constexpr int SaturatedProduct(int a, int b) { return Truncate(static_cast<double>(a) * b); }

// Changes a balance or a counter, which stays between 0 and `most`.
constexpr void AddToCount(int& count, int change, int most = kIntMax) {
  count = std::clamp(SaturatedSum(count, change), 0, most);
}

// A share of a whole number, formed in single precision as all the rules are.
constexpr int ShareOf(float share, int value) { return Truncate(share * static_cast<float>(value)); }
constexpr int PlusShare(int value, float share) { return SaturatedSum(value, ShareOf(share, value)); }

}  // namespace astrion
