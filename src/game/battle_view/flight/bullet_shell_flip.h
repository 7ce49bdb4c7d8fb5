#pragma once
// The spent cartridge case's flight out of the rifle: it tumbles along a quadratic Bezier arc,
// fast at both ends and slow at the top, then goes back to where it started and hides.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class BulletShellFlip : public Component {
 public:
  static void Describe(Class<BulletShellFlip>& c) { (void)c; }

  // start is local to the case's parent; mid and end are world positions.
  void StartFlip(glm::vec3 start, glm::vec3 mid, glm::vec3 end, float flipSpeed);
  bool IsFlipping() const { return canFlip; }
  // The curve's pace at t: 10 at the ends, never below 3.
  static float Speed(float t);

 protected:
  void OnFrame() override;

 private:
  bool canFlip = false;
  glm::vec3 startPos{0}, endPos{0}, midPos{0};
  glm::quat startRotation{1, 0, 0, 0};
  float t = 0;
  float speed = 1;
};

}  // namespace brisvane
