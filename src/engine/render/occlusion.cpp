#include "engine/render/occlusion.h"

#include <algorithm>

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
  // The square inscribed in the disc, which its projection keeps inside the disc's.
  constexpr float kIn = 0.70710678f;
  const float corners[4][2] = {{kIn, kIn}, {-kIn, kIn}, {-kIn, -kIn}, {kIn, -kIn}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 p = clip(corners[i][0], corners[i][1]);
    quad_[i] = glm::vec2(p) / p.w;
  }
  orientation_ = Cross(quad_[1] - quad_[0], quad_[2] - quad_[1]) >= 0 ? 1.f : -1.f;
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
    for (int k = 0; k < 4; ++k) {
      if (Cross(quad_[(k + 1) % 4] - quad_[k], ndc - quad_[k]) * orientation_ < 0) return false;
    }
  }
  return true;
}

}  // namespace brisvane
