#pragma once
// Where a screen's parts stand, for the tests that lay them out on screens of other shapes:
// rectangles in the layout's space, in units of a 720 x 1280 screen from its middle.

#include <glm/glm.hpp>

#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane::testing {

// The rectangle of a node's widget, or else of its clipping panel's shown region.
inline UIRectangle InLayout(const UIRoot& ui, const Node& node) {
  glm::vec3 corners[4];
  if (auto widget = node.GetComponent<UIWidget>())
    widget->WorldCorners(corners);
  else
    node.GetComponent<UIPanel>()->WorldCorners(corners);
  const Node& root = ui.GetNode();
  return {glm::vec2(root.InverseTransformPoint(corners[0])),
          glm::vec2(root.InverseTransformPoint(corners[2]))};
}

}  // namespace brisvane::testing
