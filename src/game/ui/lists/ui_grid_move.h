#pragma once
// A grid whose cells glide to their new places when one is added or removed, rather than jump.
// The toolkit grid's own immediate layout stays available beside it.

#include <vector>

#include "engine/scene/class_info.h"
#include "engine/widgets/ui_grid.h"

namespace brisvane {

class UIGridMove : public UIGrid {
 public:
  static void Describe(Class<UIGridMove>& c);

  // Appends; `sort` has no effect.
  void Move_AddChild(Node* trans, bool sort);
  void Move_AddChild(Node* trans, int index);
  // The removed node, which stays under the grid until its owner moves or destroys it; null for a
  // place outside the list.
  Node* Move_RemoveChild(int index);
  bool Move_RemoveChild(Node* t);

 protected:
  void Move_ResetPosition(const std::vector<Node*>& list);
};

}  // namespace brisvane
