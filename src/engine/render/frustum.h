#pragma once
// The six planes of a view's volume, for culling by bounds before drawing.

#include <array>
#include <glm/glm.hpp>

#include "engine/render/assets/mesh.h"

namespace brisvane {

struct Frustum {
  std::array<glm::vec4, 6> planes;  // inward normals: a point inside has dot(plane, (p, 1)) >= 0

  static Frustum FromMatrix(const glm::mat4& viewProjection);
  // Whether the box, grown by a margin in metres, reaches into the volume.
  bool Intersects(const Bounds& box, float margin = 0) const;
};

}  // namespace brisvane
