/*
 * Moves a shell along a curve while it tumbles, then puts it back at its start and hides it;
 * StartFlip arms one run and OnFrame plays it.
 */
#include "game/battle_view/flight/bullet_shell_flip.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "game/battle_view/flight/second_order_bezzier.h"

namespace brisvane {

void BulletShellFlip::StartFlip(glm::vec3 start, glm::vec3 mid, glm::vec3 end, float flipSpeed) {
  Node& node = GetNode();
  canFlip = true;
  startPos = node.Parent() != nullptr ? node.Parent()->TransformPoint(start) : start;
  startRotation = node.Rotation();
  midPos = mid;
  endPos = end;
  speed = flipSpeed;
  t = 0;
}

// Fast at the ends and slow in the middle: 40*0.25 = 10 at t of 0 or 1, and the floor of 3 at 0.5,
// where the square alone would give 0.
float BulletShellFlip::Speed(float t) { return std::max(40 * (t - 0.5f) * (t - 0.5f), 3.0f); }

void BulletShellFlip::OnFrame() {
  if (!canFlip) return;
  Node& node = GetNode();
  node.Rotate(glm::vec3(15));
  t += Time::DeltaTime() * Speed(t) * speed;
  bool ended = t > 1;
  if (ended) {
    t = 1;
    canFlip = false;
  }
  node.SetPosition(SecondOrderBezzier::BezzierLerp_V3(startPos, midPos, endPos, t));
  if (ended) {
    node.SetPosition(startPos);
    node.SetRotation(startRotation);
    node.SetActive(false);
  }
}

}  // namespace brisvane
