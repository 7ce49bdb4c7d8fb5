#pragma once
// Layouts of a node's children. UIGrid puts them in cells of one size, row by row (Horizontal) or
// column by column (Vertical), `maxPerLine` to a line (0: one line). UITable sizes its rows and
// columns to the children's widgets. Both sort their children first (subclasses override Sort
// for their own order), skip inactive ones when `hideInactive`, and lay out at once on
// Reposition() or, after `repositionNow` is set, at the end of the frame.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

BRISVANE_ENUM(UIGridArrangement, Horizontal = 0, Vertical = 1)
BRISVANE_ENUM(UIGridSorting, None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4)

class UILayoutBase : public Component {
 public:
  // The children it lays out, in order.
  std::vector<Node*> GetChildList();
  virtual void Reposition() = 0;

  UIGridSorting sorting = UIGridSorting::None;
  bool hideInactive = true;
  bool repositionNow = false;
  Event<> onReposition;
  // Whether it has laid itself out once, as it does when it starts.
  bool Initialized() const { return initialized_; }

 protected:
  // Orders the children for Custom sorting; by name unless overridden.
  virtual void Sort(std::vector<Node*>& children);
  void OnStarted() override {
    initialized_ = true;
    Reposition();
  }
  void OnAfterFrame() override;

 private:
  bool initialized_ = false;
};

class UIGrid : public UILayoutBase {
 public:
  static void Describe(Class<UIGrid>& c);
  void Reposition() override;

  UIGridArrangement arrangement = UIGridArrangement::Horizontal;
  float cellWidth = 200, cellHeight = 200;
  int maxPerLine = 0;
  // Where the block of cells sits on the node: the first cell's centre for TopLeft.
  UIPivot pivot = UIPivot::TopLeft;
  // Cells glide to their places (in the game's animated grids) rather than jump.
  bool animateSmoothly = false;
};

class UITable : public UILayoutBase {
 public:
  static void Describe(Class<UITable>& c);
  void Reposition() override;

  int columns = 0;  // 0: one row
  glm::vec2 padding{0};
  bool growUp = false;  // rows go up from the first instead of down
  // After each layout, pulls the content back inside the scroll view it lies in.
  bool keepWithinPanel = false;
};

}  // namespace brisvane
