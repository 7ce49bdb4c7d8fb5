#pragma once
// Widgets as the driver's lines see them: found by any tail of their node's path, shown when drawn
// and not clipped away, and touched at their centre, in window pixels from the top left.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/widgets/ui_draw_list.h"

namespace brisvane {
class Node;
}

namespace brisvane::drive {

// The node a path's tail names; throws LineFailed when more than one does, or none and it is
// required.
Node* Find(const std::string& tail, bool required = true);
// Whether any of the entry's rectangle is left by its clipping.
bool Unclipped(const UIDrawList::Entry& e);
// The entry that draws the node's widget, when it is shown; null otherwise.
const UIDrawList::Entry* Shown(const Node* node);
// The widget's centre in screen pixels, y up.
glm::vec2 Centre(const UIDrawList::Entry& e);
glm::vec2 ToWindow(glm::vec2 screen);

struct TouchTarget {
  Node* node;
  glm::vec2 window;  // where a tap lands on it
};
// Every shown widget whose centre lies in the window and takes a touch there, in drawing order.
std::vector<TouchTarget> TouchTargets();
// Whether the shown widget's centre lies in the window and takes a touch there, and if so where.
bool Touchable(const Node* node, glm::vec2* window = nullptr);

}  // namespace brisvane::drive
