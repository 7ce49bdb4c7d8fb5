#pragma once
// What a flat, opaque disc near the eye hides, such as a scope's lens: every draw that lies, on
// the screen, inside the polygon inscribed in the disc and, in depth, wholly behind it. Draws it
// hides are left out before their vertices cost anything.

#include <array>
#include <glm/glm.hpp>

#include "engine/render/assets/mesh.h"

namespace brisvane {

class DiscOcclusion {
 public:
  // From the disc's mesh bounds, flat along one of its axes (the disc fills the ellipse inside
  // them), its matrix and the view's; false when the disc is not wholly in front of the eye. With
  // a reach, it hides as a disc that many times as wide in its plane, as far as its own.
  bool Set(const Bounds& local, const glm::mat4& model, const glm::mat4& viewProj, float reach = 1);
  // Whether a box in world space is hidden.
  bool Hides(const Bounds& world, const glm::mat4& viewProj) const;

 private:
  static constexpr int kSides = 16;
  std::array<glm::vec2, kSides> polygon_{};  // in normalised device coordinates, in order round it
  float orientation_ = 1;                    // the sign of its turn
  float depth_ = 0;                          // the disc's farthest distance along the view
};

}  // namespace brisvane
