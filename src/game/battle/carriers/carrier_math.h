#pragma once
// The pure arithmetic of the carriers' poses over time, shared by the kinds. A target's place at
// the moment of a shot comes from here, so both ends of a match must get the same bits.

#include <glm/glm.hpp>

namespace brisvane::carrier {

// a + (b - a) * w, w clamped to [0, 1].
float Lerp(float a, float b, float w);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float w);
// A triangle wave: 0 to 1 over u in [0, 1], back to 0 at 2, and so on (u >= 0).
float Tri(float u);

}  // namespace brisvane::carrier
