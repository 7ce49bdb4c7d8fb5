/*
 * Takes the six planes out of a view-projection matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace brisvane {

Frustum Frustum::FromMatrix(const glm::mat4& m) {
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  Frustum f;
  f.planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  // Unit normals turn plane distances into metres, which the margin in Intersects relies on.
  for (glm::vec4& p : f.planes) p /= glm::length(glm::vec3(p));
  return f;
}

bool Frustum::Intersects(const Bounds& box, float margin) const {
  if (box.empty) return false;
  const glm::vec3 center = box.Center(), extents = box.Extents();
  for (const glm::vec4& p : planes) {
    const float reach = glm::dot(glm::abs(glm::vec3(p)), extents);
    // Extents 2, 1, 1 reach 2 along a normal of 1, 0, 0: a centre 2.5 outside is culled, but kept
    // with a margin of 1.
    if (glm::dot(glm::vec3(p), center) + p.w + reach + margin < 0) return false;
  }
  return true;
}

}  // namespace brisvane
