/*
 * Moves a node by its velocity in fixed steps. AddForce gathers accelerations or changes velocity
 * at once; Step applies them with gravity and drag, then casts a ray along the coming move and
 * either goes the whole way or stops at the surface. The body is swept as one point, its node's
 * position. A slow body falls asleep on contact, and AddForce wakes it.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace brisvane {

void Rigidbody::Describe(Class<Rigidbody>& c) {
  c.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  // Keeps a zero or negative mass from dividing by zero or turning the push round.
  const float m = std::max(mass, 1e-4f);
  sleeping_ = false;
  switch (mode) {
    // With mass 2, a Force of 10 adds 5 m/s² for the next step, or 0.1 m/s over 0.02 s; an Impulse
    // of 10 adds 5 m/s at once.
    case ForceMode::Force: force_ += force / m; break;
    case ForceMode::Acceleration: force_ += force; break;
    case ForceMode::Impulse: velocity += force / m; break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 position, float radius, float upwards,
                                  ForceMode mode) {
  const glm::vec3 centre = GetNode().Position();
  // Lowering the source makes the push point more upward; distance and falloff are measured from
  // there too.
  const glm::vec3 from = position - glm::vec3(0, upwards, 0);
  const glm::vec3 away = centre - from;
  const float distance = glm::length(away);
  if (radius > 0 && distance > radius) return;
  // Falls off linearly: at distance 2 of radius 5 the share is 0.6. A radius of zero or less means
  // full force at any distance.
  const float share = radius > 0 ? 1 - distance / radius : 1;
  const glm::vec3 direction = distance > 1e-6f ? away / distance : glm::vec3(0, 1, 0);
  AddForce(direction * (force * share), mode);
  // A little spin, as pieces tumble when thrown.
  angularVelocity += glm::cross(direction, glm::vec3(0, 1, 0)) * (force * share * 3);
}

void Rigidbody::OnFixedStep() { Step(Time::FixedDeltaTime()); }

void Rigidbody::Step(float seconds) {
  if (isKinematic || sleeping_ || seconds <= 0) return;
  Node& node = GetNode();
  velocity += (force_ + (useGravity ? glm::vec3(0, -9.81f, 0) : glm::vec3(0))) * seconds;
  // Cleared once used, or the same push would act again in the next step.
  force_ = glm::vec3(0);
  // This form stays between 0 and 1 for any drag from zero up, so drag slows the body but cannot
  // reverse it.
  velocity *= 1 / (1 + drag * seconds);
  angularVelocity *= 1 / (1 + angularDrag * seconds);
  const glm::vec3 from = node.Position();
  const glm::vec3 move = velocity * seconds;
  // Stops on what lies in its way, other than its own colliders.
  const float length = glm::length(move);
  RaycastHit hit;
  bool struck = false;
  if (length > 0) {
    struck = Physics::Raycast(from, move, hit, length, Physics::kDefaultRaycastLayers) &&
             !hit.node->IsChildOf(&node);
  }
  if (struck) {
    // Held 5 mm off the surface, so that the next ray starts in front of the face and finds it
    // again.
    node.SetPosition(hit.point + hit.normal * 0.005f);
    const glm::vec3 n = hit.normal;
    const glm::vec3 normalPart = glm::dot(velocity, n) * n;
    // Sliding keeps 0.6 and the bounce returns 0.25: (3,-4,0) on a floor becomes (1.8,1,0).
    velocity = (velocity - normalPart) * 0.6f - normalPart * 0.25f;
    angularVelocity *= 0.6f;
    if (glm::length(velocity) < 0.2f) {
      velocity = glm::vec3(0);
      angularVelocity = glm::vec3(0);
      sleeping_ = true;
    }
  } else {
    node.SetPosition(from + move);
  }
  if (glm::length(angularVelocity) > 0) node.Rotate(angularVelocity * seconds, true);
}

}  // namespace brisvane
