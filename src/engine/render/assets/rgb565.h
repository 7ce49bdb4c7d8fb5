#pragma once
// Texels of 5, 6 and 5 bits for opaque pictures of flat colours: half the memory of 8 bits a
// channel, and the same picture when every colour is one that 5-6-5 holds. The driver reads a
// channel of n bits back as 8 by repeating its high bits below it, so the 8-bit values it holds
// exactly are those whose low bits repeat their high ones.

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>

namespace brisvane::rgb565 {

constexpr int kRedBlue = 5, kGreen = 6;  // the bits of each channel

// A channel of `bits` bits read back as 8.
constexpr int Widen(int v, int bits) { return v << (8 - bits) | v >> (2 * bits - 8); }
// The channel value of `bits` bits that reads back nearest to the 8-bit c (the lower of two as
// near).
constexpr int Narrow(int c, int bits) {
  const int top = (1 << bits) - 1, high = c >> (8 - bits);
  int best = high;
  for (const int v : {high - 1, high + 1}) {
    const int gap = Widen(v, bits) - c, bestGap = Widen(best, bits) - c;
    if (v >= 0 && v <= top && (gap < 0 ? -gap : gap) < (bestGap < 0 ? -bestGap : bestGap)) best = v;
  }
  return best;
}
// The nearest 8-bit value that a channel of `bits` bits holds exactly.
constexpr uint8_t Nearest(int c, int bits) {
  return static_cast<uint8_t>(Widen(Narrow(c, bits), bits));
}

constexpr glm::u8vec4 Nearest(glm::u8vec4 c) {
  return {Nearest(c.r, kRedBlue), Nearest(c.g, kGreen), Nearest(c.b, kRedBlue), c.a};
}
// Opaque and held by 5-6-5 as it is.
constexpr bool Exact(glm::u8vec4 c) { return c.a == 255 && Nearest(c) == c; }

// A scan of a sheet at its upload, through a table of the values each channel holds.
inline bool AllExact(std::span<const glm::u8vec4> texels) {
  static constexpr auto kHeld = [] {
    std::array<uint8_t, 256> held{};  // bit 0: red and blue hold it, bit 1: green
    for (int c = 0; c < 256; ++c)
      held[c] = (Nearest(c, kRedBlue) == c ? 1 : 0) | (Nearest(c, kGreen) == c ? 2 : 0);
    return held;
  }();
  for (const glm::u8vec4& c : texels)
    if ((kHeld[c.r] & kHeld[c.g] >> 1 & kHeld[c.b]) == 0 || c.a != 255) return false;
  return true;
}

// The nearest 5-6-5 texel, red in the high bits, as GL_UNSIGNED_SHORT_5_6_5 lays it out.
constexpr uint16_t Pack(glm::u8vec4 c) {
  return static_cast<uint16_t>(Narrow(c.r, kRedBlue) << 11 | Narrow(c.g, kGreen) << 5 |
                               Narrow(c.b, kRedBlue));
}

}  // namespace brisvane::rgb565
