/*
 * Tri folds growing time into a weight, and Lerp turns a weight into a value.
 */
#include "game/battle/carriers/carrier_math.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/convert.h"

namespace brisvane::carrier {

float Lerp(float a, float b, float w) { return a + (b - a) * std::clamp(w, 0.0f, 1.0f); }

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float w) {
  return {Lerp(a.x, b.x, w), Lerp(a.y, b.y, w), Lerp(a.z, b.z, w)};
}

float Tri(float u) {
  // For u = 2.25, n is 2 and the result 0.25; for 3.25 the odd n gives 0.75.
  int64_t n = SaturateToInt64(u);
  float f = u - static_cast<float>(n);
  return n % 2 != 0 ? 1 - f : f;
}

}  // namespace brisvane::carrier
