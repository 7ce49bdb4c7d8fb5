#pragma once
// The game's one source of chance. It is seeded, and the same seed gives the same numbers on every
// machine: no standard distribution is used, since their results differ between libraries.

#include <cstdint>

namespace brisvane {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t Next();
  // [0, 1)
  float Value();
  // [min, max) for integers; min when max <= min.
  int32_t Range(int32_t min, int32_t max);
  // [min, max] for floats.
  float Range(float min, float max);

  // The instance the game draws from; the host seeds it from the clock, the driver from --seed.
  static Random& Game();

 private:
  uint64_t state_[4];
};

}  // namespace brisvane
