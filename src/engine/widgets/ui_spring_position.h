#pragma once
// Springs its node to a position on real time, then stops and reports: SpringPosition::Begin(node,
// target, strength) adds or reuses one.

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class SpringPosition : public Component {
 public:
  static void Describe(Class<SpringPosition>& c);
  static SpringPosition* Begin(Node& node, glm::vec3 target, float strength);

  glm::vec3 target{0};
  float strength = 10;  // per second
  bool worldSpace = false;
  Callback onFinished;
  Event<SpringPosition*> finished;

 protected:
  void OnFrame() override;
};

}  // namespace brisvane
