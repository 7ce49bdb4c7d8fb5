#pragma once
// Ray casts against the colliders of the live scene: the nearest hit with its point and node, up
// to a length or without one, on the layers of a mask.

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

#include "engine/core/ref.h"

namespace brisvane {

class Collider;
class Node;

struct RaycastHit {
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
  Ref<Collider> collider;
  Ref<Node> node;
  int triangleIndex = -1;
};

namespace Physics {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest collider that a ray from origin along direction strikes within maxDistance metres
// on a layer of the mask; false, hit untouched, when none.
bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
             uint32_t layerMask = kDefaultRaycastLayers);
// The same with the origin and direction in double precision.
bool Raycast(glm::dvec3 origin, glm::dvec3 direction, RaycastHit& hit, double maxDistance,
             uint32_t layerMask);

}  // namespace Physics
}  // namespace brisvane
