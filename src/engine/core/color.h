#pragma once
// A colour with straight alpha, each channel 0 to 1.

#include <string_view>

namespace brisvane {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  // "#rrggbb" or "#rrggbbaa"; throws ConvertError otherwise.
  static Color FromHex(std::string_view hex);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace brisvane
