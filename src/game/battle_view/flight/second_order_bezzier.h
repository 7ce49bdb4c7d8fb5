#pragma once
// Quadratic Bezier curves through three control points, with the parameter clamped to 0..1. The
// ejected cartridge case flies along one; the arena card scales its faces along another.

#include <algorithm>
#include <glm/glm.hpp>

namespace brisvane {

class SecondOrderBezzier {
 public:
  static glm::vec3 BezzierLerp_V3(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
    return Lerp(p0, p1, p2, t);
  }
  static glm::vec2 BezzierLerp_V3(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, float t) {
    return Lerp(p0, p1, p2, t);
  }
  // In double precision.
  static float BezzierLerp_Float(float p0, float p1, float p2, float t) {
    double u = std::clamp(static_cast<double>(t), 0.0, 1.0);
    return static_cast<float>((1 - u) * (1 - u) * p0 + 2 * u * (1 - u) * p1 + u * u * p2);
  }

 private:
  template <class V>
  static V Lerp(V p0, V p1, V p2, float t) {
    float u = std::clamp(t, 0.0f, 1.0f);
    return (1 - u) * (1 - u) * p0 + 2 * u * (1 - u) * p1 + u * u * p2;
  }
};

}  // namespace brisvane
