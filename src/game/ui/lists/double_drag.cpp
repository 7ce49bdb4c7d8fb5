#include "game/ui/lists/double_drag.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/ui/lists/scroll_view_self.h"

namespace brisvane {
namespace {

// Which axis a step clearly takes, if any: 1 across, 2 up or down, 0 neither.
int AxisOf(glm::vec2 step, float minDelta) {
  float dx = std::abs(step.x), dy = std::abs(step.y);
  if (dx > minDelta && dx > dy) return 1;
  if (dy > minDelta && dy > dx) return 2;
  return 0;
}

}  // namespace

void UIDoubleDragScrollView::Describe(Class<UIDoubleDragScrollView>& c) {
  c.Field("hScrollView", &UIDoubleDragScrollView::hScrollView)
      .Field("vScrollView", &UIDoubleDragScrollView::vScrollView);
}

void UIDoubleDragScrollView::OnStarted() {
  if (!hScrollView || !vScrollView) {
    for (Node* node = &GetNode(); node != nullptr && !(hScrollView && vScrollView);
         node = node->Parent()) {
      auto view = node->GetComponent<UIScrollView>();
      if (!view) continue;
      if (view->movement == UIScrollMovement::Horizontal) hScrollView = view;
      if (view->movement == UIScrollMovement::Vertical) vScrollView = view;
    }
  }
  if (!hScrollView || !vScrollView) SetEnabled(false);
}

void UIDoubleDragScrollView::Decide(glm::vec2 step) {
  int axis = AxisOf(step, minDelta);
  UIScrollView* view = axis == 1 ? hScrollView.Get() : axis == 2 ? vScrollView.Get() : nullptr;
  if (view == nullptr) return;
  movement = axis == 1 ? Movement::Horizontal : Movement::Vertical;
  view->OnPress(true);
  view->OnDragStart();
}

void UIDoubleDragScrollView::OnPress(bool pressed) {
  if (!hScrollView || !vScrollView) return;
  mPress = pressed;
  if (pressed) {
    Decide(deltaTemp);
    return;
  }
  hScrollView->OnPress(false);
  vScrollView->OnPress(false);
  movement = Movement::Null;
}

void UIDoubleDragScrollView::OnDrag(glm::vec2 delta) {
  if (!hScrollView || !vScrollView) return;
  deltaTemp = delta;
  if (movement == Movement::Horizontal)
    hScrollView->OnDrag(delta);
  else if (movement == Movement::Vertical)
    vScrollView->OnDrag(delta);
  else if (mPress)
    Decide(delta);
}

void UIDoubleDragScrollViewSelf::Describe(Class<UIDoubleDragScrollViewSelf>& c) {
  c.Field("hScrollView", &UIDoubleDragScrollViewSelf::hScrollView)
      .Field("vScrollView", &UIDoubleDragScrollViewSelf::vScrollView);
}

void UIDoubleDragScrollViewSelf::OnStarted() {
  if (!hScrollView || !vScrollView) SetEnabled(false);
}

void UIDoubleDragScrollViewSelf::OnEnabled() { PagesStatic(false); }

void UIDoubleDragScrollViewSelf::PagesStatic(bool still) {
  if (!hScrollView) return;
  if (UIPanel* panel = hScrollView->mPanel()) panel->widgetsAreStatic = still;
}

void UIDoubleDragScrollViewSelf::Decide(glm::vec2 step) {
  int axis = AxisOf(step, minDelta);
  if (axis == 1) {
    movement = Movement::Horizontal;
    PagesStatic(false);
    hScrollView->Press(true);
  } else if (axis == 2) {
    movement = Movement::Vertical;
    PagesStatic(true);
    vScrollView->OnPress(true);
    vScrollView->OnDragStart();
  }
}

void UIDoubleDragScrollViewSelf::OnPress(bool pressed) {
  if (!hScrollView || !vScrollView) return;
  mPress = pressed;
  if (pressed) {
    Decide(deltaTemp);
    return;
  }
  hScrollView->Press(false);
  vScrollView->OnPress(false);
  movement = Movement::Null;
  PagesStatic(false);
}

void UIDoubleDragScrollViewSelf::OnDrag(glm::vec2 delta) {
  if (!hScrollView || !vScrollView) return;
  deltaTemp = delta;
  if (movement == Movement::Horizontal)
    hScrollView->Drag();
  else if (movement == Movement::Vertical)
    vScrollView->OnDrag(delta);
  else if (mPress)
    Decide(delta);
}

}  // namespace brisvane
