/*
 * Finds the nearest hit by trying each enabled collider in turn and shrinking the allowed distance
 * to the best hit so far. Cheap rejections come first, then the cast in the node's space; the
 * caller's hit is written only once the winner is known.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace brisvane {

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
  return Raycast(glm::dvec3(origin), glm::dvec3(direction), hit, static_cast<double>(maxDistance),
                 layerMask);
}

bool Physics::Raycast(glm::dvec3 origin, glm::dvec3 direction, RaycastHit& hit, double maxDistance,
                      uint32_t layerMask) {
  const double length = glm::length(direction);
  // Written as a negation so that a NaN length fails too. A NaN limit would make the distance
  // comparisons below false and let far hits through.
  if (!(length > 0) || std::isnan(maxDistance)) return false;
  const glm::dvec3 unit = direction / length;
  const Ray world{origin, unit};
  double best = maxDistance;
  Collider* struck = nullptr;
  Collider::LocalHit bestLocal{};
  for (Collider* collider : Collider::All()) {
    if (collider->isTrigger) continue;
    const Node& node = collider->GetNode();
    if ((layerMask & (1u << (node.Layer() & 31))) == 0) continue;
    if (!collider->MayStrike(world, best)) continue;
    // Into the node's space in double precision; the local direction keeps its length, so a
    // local distance is the world one.
    const glm::dmat4& toLocal = collider->WorldToLocal();
    Ray local;
    local.origin = glm::dvec3(toLocal * glm::dvec4(origin, 1));
    const glm::dvec3 along = glm::dvec3(toLocal * glm::dvec4(unit, 0));
    // World lengths times scale are local lengths. On a node scaled by 2, scale is 0.5: a limit of
    // 10 becomes 5, and a local hit at 3 lies 6 away.
    const double scale = glm::length(along);
    if (!(scale > 0)) continue;
    local.direction = along / scale;
    const auto found = collider->CastLocal(local, std::isinf(best) ? best : best * scale);
    if (!found) continue;
    const double distance = found->distance / scale;
    // A hit exactly at the limit counts, and of two equal hits the later collider wins.
    if (distance > best) continue;
    best = distance;
    struck = collider;
    bestLocal = *found;
  }
  if (struck == nullptr) return false;
  const glm::dmat4 toWorld(struck->GetNode().LocalToWorld());
  // The inverse transpose keeps normals square to their faces under uneven scale.
  const glm::dvec3 normal =
      glm::normalize(glm::transpose(glm::inverse(glm::dmat3(toWorld))) * bestLocal.normal);
  hit.point = glm::vec3(origin + unit * best);
  hit.normal = glm::vec3(normal);
  hit.distance = static_cast<float>(best);
  hit.collider = struck;
  hit.node = struck->NodeRef();
  hit.triangleIndex = bestLocal.triangle;
  return true;
}

}  // namespace brisvane
