#pragma once
// A scroll bar for a recycled list, which holds only a few cells: it works from the list's
// virtual length, rows x row size of a MyWrapContent, or the rows of a UIRecycledList in the view
// (of one size or each their own) when no wrap content is named; it finds the view's panel
// through the list base when none is named. A finished drag of the list glides the bar a tenth of
// the way to the list's place; dragging the thumb or releasing the track springs the list to the
// bar's. Inert until the screen calls ResetScrollBar, after it has set the list's row count.

#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_recycled_list.h"

namespace brisvane {

class MyWrapContent;
class UIPanel;
class UIScrollBar;
class UIScrollView;

class MyScrollBar : public UIListBase {
 public:
  static void Describe(Class<MyScrollBar>& c);

  void ResetScrollBar();
  void UpdateScrollbar();
  void OnScrollBarPressed(Node* go, bool isPressed);
  void OnScrollBarDragged(Node* go, glm::vec2 delta);
  void OnSprinPanelFinished();

  int ItemNum = 60;
  int RowNum = 1;
  Ref<UIScrollView> ScrollView;
  Ref<MyWrapContent> WrapContent;
  Ref<UIPanel> ScrollViewPanel;
  Ref<UIScrollBar> ScrollBar;

 private:
  void _Start();
  void OnScrollBarChange();
  Ref<UIListBase> list_;  // WrapContent, or the recycled list in the view
  glm::vec3 mStartLocalPos{0};
  float mScrollLegth = 0;
};

}  // namespace brisvane
