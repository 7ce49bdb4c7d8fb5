#pragma once
// Springs a panel's content to a scroll position on real time: the panel's node moves and its clip
// offset the other way, as a scroll view moves them. SpringPanel::Begin(panelNode, target,
// strength) adds or reuses one; a touch on the scroll view stops it.

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class SpringPanel : public Component {
 public:
  static void Describe(Class<SpringPanel>& c);
  static SpringPanel* Begin(Node& panelNode, glm::vec3 target, float strength);

  glm::vec3 target{0};
  float strength = 10;  // per second
  // Fires once on arrival; Begin keeps what it holds, so callers replace it as they need.
  Event<> onFinished;

 protected:
  void OnFrame() override;
};

}  // namespace brisvane
