#pragma once
// Big-endian conversions of the wire frame's integers, and two small helpers of the network code.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace brisvane {

class NetUtils {
 public:
  static std::array<uint8_t, 2> shortToByteArray(int16_t value);
  static std::array<uint8_t, 4> intToByteArray(int32_t value);
  static std::array<uint8_t, 8> longToByteArray(int64_t value);
  // From the first bytes, the first one highest; the span holds at least that many.
  static int16_t byteArrayToShort(std::span<const uint8_t> value);
  static int32_t byteArrayToInt(std::span<const uint8_t> value);
  static int64_t byteArrayToLong(std::span<const uint8_t> value);

  // True for no text, the empty text, "null" and "NULL".
  static bool isNull(std::string_view s) { return s.empty() || s == "null" || s == "NULL"; }
  static bool isNull(const char* s) { return s == nullptr || isNull(std::string_view(s)); }
  // The distance between two points of the plane.
  static float length(float x1, float y1, float x2, float y2);
};

}  // namespace brisvane
