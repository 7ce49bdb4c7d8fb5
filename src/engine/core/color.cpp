/*
 * Parses hex colour text into float channels, two digits at a time.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/convert.h"

namespace brisvane {

Color Color::FromHex(std::string_view hex) {
  float channels[4] = {0, 0, 0, 1};
  bool valid = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#';
  for (std::size_t i = 0; valid && 1 + 2 * i < hex.size(); ++i) {
    const char* first = hex.data() + 1 + 2 * i;
    unsigned byte = 0;
    auto [end, error] = std::from_chars(first, first + 2, byte, 16);
    // Both digits must be used up: "1g" stops after one and is refused. With six digits, alpha
    // keeps its 1.
    valid = error == std::errc() && end == first + 2;
    channels[i] = static_cast<float>(byte) / 255.0f;
  }
  if (!valid) throw ConvertError(fmt::format("\"{}\" is not a colour like #rrggbb", hex));
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace brisvane
