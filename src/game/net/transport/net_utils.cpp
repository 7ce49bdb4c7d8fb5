/*
 * Turns the frame's signed integers into big-endian bytes and back by shifting, so the host's own
 * byte order does not matter; the named conversions only fix the width for two templates.
 */
#include "game/net/transport/net_utils.h"

#include <cmath>

namespace brisvane {
namespace {

template <class T>
std::array<uint8_t, sizeof(T)> ToBigEndian(T value) {
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  std::array<uint8_t, sizeof(T)> bytes{};
  // Filled from the last byte up, lowest bits first: 0x1234 gives 12 34.
  for (size_t i = sizeof(T); i-- > 0; bits >>= 8) bytes[i] = static_cast<uint8_t>(bits);
  return bytes;
}

template <class T>
T FromBigEndian(std::span<const uint8_t> bytes) {
  std::make_unsigned_t<T> bits = 0;
  // Collected unsigned, so the sign comes from the final cast: FF FE gives 0xFFFE, which is -2 as
  // an int16_t.
  for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<decltype(bits)>(bits << 8 | bytes[i]);
  return static_cast<T>(bits);
}

}  // namespace

std::array<uint8_t, 2> NetUtils::shortToByteArray(int16_t value) { return ToBigEndian(value); }
std::array<uint8_t, 4> NetUtils::intToByteArray(int32_t value) { return ToBigEndian(value); }
std::array<uint8_t, 8> NetUtils::longToByteArray(int64_t value) { return ToBigEndian(value); }

int16_t NetUtils::byteArrayToShort(std::span<const uint8_t> value) {
  return FromBigEndian<int16_t>(value.first(2));
}
int32_t NetUtils::byteArrayToInt(std::span<const uint8_t> value) {
  return FromBigEndian<int32_t>(value.first(4));
}
int64_t NetUtils::byteArrayToLong(std::span<const uint8_t> value) {
  return FromBigEndian<int64_t>(value.first(8));
}

float NetUtils::length(float x1, float y1, float x2, float y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

}  // namespace brisvane
