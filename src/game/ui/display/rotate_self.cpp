/*
 * Turns nodes frame by frame. RotateSelf spins about an axis or jumps through a list of fixed
 * angles, both built from the direction chosen at start; RotateToCam yaws its node towards a
 * camera found once below the main one. The yaw is worked out in the node's own space and applied
 * as a further turn to its rotation.
 */
#include "game/ui/display/rotate_self.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {
// The order follows the direction values from 1: direction 1 is the first entry, 12 the last. The
// diagonals are longer than 1, so the smooth spin normalizes them.
constexpr glm::vec3 kAxes[] = {{1, 0, 0},  {0, 1, 0},   {0, 0, 1},   {-1, 0, 0},
                               {0, -1, 0}, {0, 0, -1},  {1, 1, 0},   {1, 0, 1},
                               {0, 1, 1},  {-1, -1, 0}, {-1, 0, -1}, {0, -1, -1}};

// Searches depth first and returns the first match; the starting node itself is not tested.
Node* FindBelow(Node& node, std::string_view name) {
  for (const auto& child : node.Children()) {
    if (child->Name() == name) return child.get();
    if (Node* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

void RotateSelf::Describe(Class<RotateSelf>& c) {
  c.Field("rotateMode", &RotateSelf::rotateMode)
      .Field("rotateDirection", &RotateSelf::rotateDirection)
      .Field("rotateSpeed", &RotateSelf::rotateSpeed)
      .Field("intervalAngle", &RotateSelf::intervalAngle);
}

void RotateSelf::SetDirection(RotateDirection direction) {
  int index = static_cast<int>(direction);
  // A value outside 1 to 12 keeps the axis set before.
  if (index < 1 || index > 12) return;
  directionVector3 = kAxes[index - 1];
}

void RotateSelf::SetIntervalAngleVector3() {
  // The clamp prevents a division by zero and leaves at least one step, which the remainder in
  // OnFrame needs.
  if (intervalAngle < 1 || intervalAngle > 360) {
    int clamped = std::clamp(intervalAngle, 1, 360);
    Log::Warning("RotateSelf on {}: intervalAngle {} is outside 1 to 360, using {}",
                 GetNode().Path(), intervalAngle, clamped);
    intervalAngle = clamped;
  }
  // 90 gives 0, 90, 180 and 270 degrees; 100 gives only 0, 100 and 200, and then starts over.
  int n = 360 / intervalAngle;
  intervalAngleVector3.clear();
  for (int i = 0; i < n; ++i)
    intervalAngleVector3.push_back(directionVector3 * static_cast<float>(intervalAngle * i));
}

void RotateSelf::OnStarted() {
  SetDirection(rotateDirection);
  if (rotateMode == RotateMode::IntervalAngle) SetIntervalAngleVector3();
}

void RotateSelf::OnFrame() {
  float dt = Time::DeltaTime();
  Node& node = GetNode();
  if (rotateMode == RotateMode::IntervalAngle) {
    if (intervalAngleVector3.empty()) SetIntervalAngleVector3();
    // Here rotateSpeed counts steps per second, in the smooth mode degrees per second. A negative
    // speed walks the list backwards: with four steps, time -1.5 gives -1, which becomes step 3.
    time += dt * rotateSpeed;
    auto n = static_cast<int64_t>(intervalAngleVector3.size());
    int64_t step = static_cast<int64_t>(std::trunc(time)) % n;
    if (step < 0) step += n;
    node.SetLocalEulerAngles(intervalAngleVector3[static_cast<std::size_t>(step)]);
    return;
  }
  // A zero axis cannot be normalized, so it means no turn.
  if (glm::length(directionVector3) <= 0) return;
  glm::quat turn = glm::angleAxis(glm::radians(rotateSpeed * dt), glm::normalize(directionVector3));
  // Multiplying on the right turns the node about its own axis, not its parent's.
  node.SetLocalRotation(node.LocalRotation() * turn);
}

bool RotateToCam::YawToward(glm::vec3 local, float& degrees) {
  glm::vec3 flat(local.x, 0, local.z);
  float length = glm::length(flat);
  // Straight above or below there is no way to face: the frame's turn is skipped.
  if (!(length > 1e-6f)) return false;
  flat /= length;
  // Rounding can push the cosine just past 1, where acos has no result. acos gives no sign, so the
  // cross product supplies it: a point at +x gives 90 degrees, one at -x gives -90.
  float cosine = std::clamp(flat.z, -1.0f, 1.0f);
  degrees = glm::degrees(std::acos(cosine));
  if (glm::cross(glm::vec3(0, 0, 1), flat).y < 0) degrees = -degrees;
  return true;
}

void RotateToCam::OnStarted() {
  Camera* main = Camera::Main();
  Node* found = main != nullptr ? FindBelow(main->GetNode(), "BulletEffectCam") : nullptr;
  bulletCam = found;
  // Without that camera there is nothing to face, so the component switches itself off.
  if (found == nullptr) SetEnabled(false);
}

void RotateToCam::OnFrame() {
  if (!bulletCam) return;
  Node& node = GetNode();
  float yaw = 0;
  if (!YawToward(node.InverseTransformPoint(bulletCam->Position()), yaw)) return;
  node.SetRotation(node.Rotation() * glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
}

}  // namespace brisvane
