/*
 * Expands a seed into four state words and derives integers and floats from the 64-bit draws of
 * Next.
 */
#include "engine/core/random.h"

namespace brisvane {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// `k` must lie between 1 and 63, as a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix64 advances `seed` through its reference, so the four words differ and cannot all be
  // zero, a state xoshiro would never leave.
  for (uint64_t& word : state_) word = SplitMix64(seed);
}

// xoshiro256**
uint64_t Random::Next() {
  uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1.0p-24f; }

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  // Lemire's multiply-and-reject: no bias, and the same draws everywhere.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // This is 2^64 mod span. For a span of 6 it is 4, so low halves 0 to 3 are drawn again and each
  // result keeps equally many draws.
  uint64_t threshold = (0 - span) % span;
  for (;;) {
    unsigned __int128 product = static_cast<unsigned __int128>(Next()) * span;
    if (static_cast<uint64_t>(product) >= threshold) {
      return static_cast<int32_t>(min + static_cast<int64_t>(product >> 64));
    }
  }
}

float Random::Range(float min, float max) {
  // 24 random bits over [0, 1], both ends included.
  float t = static_cast<float>(Next() >> 40) / 16777215.0f;
  float value = min + (max - min) * t;
  // Rounding in the sum could miss `max`, so the top draw returns it exactly.
  return t == 1.0f ? max : value;
}

Random& Random::Game() {
  static Random game;
  return game;
}

}  // namespace brisvane
