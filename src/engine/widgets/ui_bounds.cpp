/*
 * Walks a subtree depth first and grows a box around the corners of its enabled widgets, each
 * taken through world space into the other node's.
 */
#include "engine/widgets/ui_bounds.h"

#include "engine/scene/node.h"

namespace brisvane {
namespace {

void Grow(const Node& relativeTo, const Node& node, bool includeInactive, bool& any,
          UIRectangle& box) {
  // An inactive node leaves out its whole subtree, not just its own widget.
  if (!includeInactive && !node.ActiveSelf()) return;
  if (auto widget = node.GetComponent<UIWidget>(); widget && widget->Enabled()) {
    glm::vec3 corners[4];
    widget->WorldCorners(corners);
    for (const glm::vec3& corner : corners) {
      glm::vec2 p(relativeTo.InverseTransformPoint(corner));
      // The first corner replaces the box, so its default origin never counts as covered.
      box.min = any ? glm::min(box.min, p) : p;
      box.max = any ? glm::max(box.max, p) : p;
      any = true;
    }
  }
  for (const auto& child : node.Children()) Grow(relativeTo, *child, includeInactive, any, box);
}

}  // namespace

UIRectangle RelativeWidgetBounds(const Node& relativeTo, const Node& content,
                                 bool includeInactive) {
  UIRectangle box;
  bool any = false;
  Grow(relativeTo, content, includeInactive, any, box);
  return box;
}

}  // namespace brisvane
