#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>

namespace brisvane {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool DiscOcclusion::Set(const Bounds& local, const glm::mat4& model, const glm::mat4& viewProj,
                        float reach) {
  if (local.empty || !(reach > 0)) return false;
  const glm::vec3 extents = local.Extents();
  // The flat axis, and the two the disc spans.
  int flat = 0;
  for (int axis = 1; axis < 3; ++axis)
    if (extents[axis] < extents[flat]) flat = axis;
  glm::vec3 u(0), v(0);
  u[(flat + 1) % 3] = extents[(flat + 1) % 3] * reach;
  v[(flat + 2) % 3] = extents[(flat + 2) % 3] * reach;
  const glm::vec3 centre = local.Center();
  const glm::mat4 toClip = viewProj * model;
  auto clip = [&](float su, float sv) { return toClip * glm::vec4(centre + su * u + sv * v, 1); };
  // The disc lies within its bounds' rectangle, and its depth is greatest at one of the corners.
  depth_ = 0;
  for (const float su : {-1.f, 1.f}) {
    for (const float sv : {-1.f, 1.f}) {
      const float w = clip(su, sv).w;
      if (w <= 0) return false;
      depth_ = std::max(depth_, w);
    }
  }
  // A polygon whose corners lie just inside the disc's rim, which its projection keeps inside the
  // disc's: inside a disc's mesh of a score of sides too, and covering all but a fifteenth of it.
  constexpr float kRim = 0.98f;
  for (int i = 0; i < kSides; ++i) {
    const float angle = static_cast<float>(i) * 6.2831853f / kSides;
    const glm::vec4 p = clip(kRim * std::cos(angle), kRim * std::sin(angle));
    polygon_[i] = glm::vec2(p) / p.w;
  }
  orientation_ = Cross(polygon_[1] - polygon_[0], polygon_[2] - polygon_[1]) >= 0 ? 1.f : -1.f;
  return true;
}

bool DiscOcclusion::Hides(const Bounds& world, const glm::mat4& viewProj) const {
  if (world.empty) return false;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner(i & 1 ? world.max.x : world.min.x, i & 2 ? world.max.y : world.min.y,
                           i & 4 ? world.max.z : world.min.z);
    const glm::vec4 p = viewProj * glm::vec4(corner, 1);
    if (p.w <= depth_) return false;
    const glm::vec2 ndc = glm::vec2(p) / p.w;
    for (int k = 0; k < kSides; ++k) {
      if (Cross(polygon_[(k + 1) % kSides] - polygon_[k], ndc - polygon_[k]) * orientation_ < 0)
        return false;
    }
  }
  return true;
}

}  // namespace brisvane
