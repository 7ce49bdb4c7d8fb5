/*
 * Lays the grid out again with moving cells. Each public call edits a copy of the child list and
 * hands it to Move_ResetPosition, which makes the children follow that order, sends every listed
 * cell towards its place in the grid and then shifts the places to suit the pivot.
 */
#include "game/ui/lists/ui_grid_move.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_spring_position.h"

namespace brisvane {

void UIGridMove::Describe(Class<UIGridMove>& c) { c.Base<UIGrid>(); }

void UIGridMove::Move_AddChild(Node* trans, bool /*sort*/) {
  if (trans == nullptr) return;
  std::vector<Node*> list = GetChildList();
  list.push_back(trans);
  Move_ResetPosition(list);
}

void UIGridMove::Move_AddChild(Node* trans, int index) {
  if (trans == nullptr) return;
  if (sorting != UIGridSorting::None)
    Log::Warning(
        "The Grid has sorting enabled, so AddChild at index may not work as expected. ({})",
        GetNode().Path());
  std::vector<Node*> list = GetChildList();
  // Places outside the list are clamped: in a list of 4, -1 inserts at the front and 9 at the end.
  list.insert(list.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(list)), trans);
  Move_ResetPosition(list);
}

Node* UIGridMove::Move_RemoveChild(int index) {
  std::vector<Node*> list = GetChildList();
  if (index < 0 || index >= std::ssize(list)) return nullptr;
  Node* removed = list[index];
  list.erase(list.begin() + index);
  Move_ResetPosition(list);
  return removed;
}

bool UIGridMove::Move_RemoveChild(Node* t) {
  std::vector<Node*> list = GetChildList();
  auto at = std::find(list.begin(), list.end(), t);
  if (at == list.end()) return false;
  list.erase(at);
  Move_ResetPosition(list);
  return true;
}

void UIGridMove::Move_ResetPosition(const std::vector<Node*>& list) {
  // A pending immediate layout is dropped, since it would make the cells jump.
  repositionNow = false;
  Node& self = GetNode();
  // The grid's child order becomes the list's; a newcomer keeps where it stands in the world.
  for (Node* node : list) {
    if (node->Parent() != &self) node->SetParent(&self);
    // Sending each node to the end in turn leaves the listed ones in list order, after any child
    // that is not in the list.
    node->SetAsLastSibling();
  }
  bool horizontal = arrangement == UIGridArrangement::Horizontal;
  std::map<Node*, glm::vec3> destinations;
  // p counts cells along a line and q counts lines. With maxPerLine 3 in a horizontal grid, the
  // fifth node has p = 1 and q = 1 and goes to (cellWidth, -cellHeight).
  int p = 0, q = 0, pMax = 0, qMax = 0;
  for (Node* node : list) {
    float z = node->LocalPosition().z;
    glm::vec3 to = horizontal ? glm::vec3(cellWidth * p, -cellHeight * q, z)
                              : glm::vec3(cellWidth * q, -cellHeight * p, z);
    destinations[node] = to;
    if (animateSmoothly)
      SpringPosition::Begin(*node, to, 15);
    else
      TweenPosition::Begin(*node, 0.4f, to);
    pMax = std::max(pMax, p);
    qMax = std::max(qMax, q);
    if (maxPerLine > 0 && p + 1 >= maxPerLine) {
      p = 0;
      ++q;
    } else {
      ++p;
    }
  }
  if (pivot == UIPivot::TopLeft) return;
  glm::vec2 f0 = PivotOffsetOf(pivot);
  float fx = f0.x * cellWidth * static_cast<float>(horizontal ? pMax : qMax);
  float fy = -cellHeight * static_cast<float>(horizontal ? qMax : pMax) * (1 - f0.y);
  // With a centred pivot and 3 columns of 100, pMax is 2 and fx is 0.5 x 100 x 2 = 100, so the
  // columns end at -100, 0 and 100.
  glm::vec3 shift(-fx, -fy, 0);
  for (const auto& child : self.Children()) {
    auto spring = child->GetComponent<SpringPosition>();
    if (spring && spring->Enabled()) {
      spring->target += shift;
      continue;
    }
    auto at = destinations.find(child.get());
    // The tween has only just begun and the cell still stands near its old place, so the shift is
    // added to the recorded destination. A child outside the list has none and shifts from where
    // it stands.
    glm::vec3 from = at != destinations.end() ? at->second : child->LocalPosition();
    TweenPosition::Begin(*child, 0.4f, from + shift);
  }
}

}  // namespace brisvane
