/*
 * Turns a node about the axis perpendicular to its present and wanted up directions, with a
 * separate case for opposite directions, where that axis vanishes.
 */
#include "game/battle/pose_util.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace brisvane {

void TurnUpTo(Node& node, glm::vec3 up) {
  float length = glm::length(up);
  if (length < 1e-6f) return;
  up /= length;
  glm::vec3 current = node.Up();
  // Rounding can carry the dot product just past 1, where acos returns NaN.
  float cosine = std::clamp(glm::dot(current, up), -1.0f, 1.0f);
  glm::vec3 axis = glm::cross(current, up);
  glm::quat turn(1, 0, 0, 0);
  if (glm::length(axis) > 1e-6f) {
    turn = glm::angleAxis(std::acos(cosine), glm::normalize(axis));
  } else if (cosine < 0) {
    // Upside down: half a turn about the node's own right axis.
    turn = glm::angleAxis(glm::pi<float>(), node.Right());
  }
  node.SetRotation(turn * node.Rotation());
}

}  // namespace brisvane
