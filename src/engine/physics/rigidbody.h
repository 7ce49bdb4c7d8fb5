#pragma once
// A falling body for loose fragments: gravity, drag, a push from an explosion, and a stop on the
// colliders below it. Not a physics engine: bodies do not strike each other.

#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

BRISVANE_ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5)

class Rigidbody : public Component {
 public:
  static void Describe(Class<Rigidbody>& c);

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  glm::vec3 velocity{0};         // metres a second
  glm::vec3 angularVelocity{0};  // degrees a second about world axes

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // Pushes away from a point, the full force at it and none at radius; upwards lifts the push
  // as if the point were that many metres lower.
  void AddExplosionForce(float force, glm::vec3 position, float radius, float upwards = 0,
                         ForceMode mode = ForceMode::Force);
  bool IsSleeping() const { return sleeping_; }

  // One step of the frame's fixed steps.
  void Step(float seconds);

 protected:
  void OnFixedStep() override;

 private:
  glm::vec3 force_{0};  // gathered for the next step, as acceleration
  bool sleeping_ = false;
};

}  // namespace brisvane
