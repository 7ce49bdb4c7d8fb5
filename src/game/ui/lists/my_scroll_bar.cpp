/*
 * Keeps a scroll bar and a recycled list in step in both directions. ResetScrollBar picks the list
 * and calls _Start, which records where the view's node stands and how long the list is, then
 * attaches the handlers. From then on the recorded start and length turn a view position into a
 * bar value in UpdateScrollbar, and a bar value into a spring target in OnScrollBarChange. Both
 * have to be taken while the view is at its start, after the rows are set.
 */
#include "game/ui/lists/my_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_bar.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"
#include "game/ui/my_wrap_content.h"

namespace brisvane {

void MyScrollBar::Describe(Class<MyScrollBar>& c) {
  c.Field("ItemNum", &MyScrollBar::ItemNum)
      .Field("RowNum", &MyScrollBar::RowNum)
      .Field("ScrollView", &MyScrollBar::ScrollView)
      .Field("WrapContent", &MyScrollBar::WrapContent)
      .Field("ScrollViewPanel", &MyScrollBar::ScrollViewPanel)
      .Field("ScrollBar", &MyScrollBar::ScrollBar)
      .Action("ResetScrollBar", &MyScrollBar::ResetScrollBar);
}

void MyScrollBar::ResetScrollBar() {
  list_ = nullptr;
  if (WrapContent)
    list_ = WrapContent.Get();
  else if (ScrollView)
    list_ = ScrollView->GetNode().GetComponentInChildren<UIRecycledList>(true).Get();
  if (list_) ItemNum = list_->Layout().Count();
  RowNum = 1;
  _Start();
}

void MyScrollBar::_Start() {
  // UseView is asked only when no panel was named; it leaves the panel it found in viewPanel_.
  if (!ScrollViewPanel && UseView(ScrollView.Get())) ScrollViewPanel = viewPanel_;
  if (!ScrollView || !list_ || !ScrollViewPanel || !ScrollBar) return;
  ScrollView->onDragFinished.Add(this, &MyScrollBar::UpdateScrollbar);
  mStartLocalPos = ScrollView->GetNode().LocalPosition();
  mScrollLegth = list_->Length();
  // The thumb takes the visible share of the list: a view 400 high over a length of 1600 gives
  // 0.25. An empty list leaves the size as it was.
  if (mScrollLegth > 0) ScrollBar->SetBarSize(ScrollViewPanel->GetViewSize().y / mScrollLegth);
  Node* track = ScrollBar->background ? ScrollBar->background.Get() : &ScrollBar->GetNode();
  if (!track->GetComponent<UIWidget>()) return;
  UIEventListener::Get(*track)->onPress.Add(this, &MyScrollBar::OnScrollBarPressed);
  if (ScrollBar->foreground)
    UIEventListener::Get(*ScrollBar->foreground)
        ->onDrag.Add(this, &MyScrollBar::OnScrollBarDragged);
}

void MyScrollBar::UpdateScrollbar() {
  if (!ScrollView || !ScrollViewPanel || !ScrollBar) return;
  glm::vec3 at = ScrollView->GetNode().LocalPosition();
  glm::vec2 view = ScrollViewPanel->GetViewSize();
  float t = 0;
  auto ratio = [](float num, float den) { return den != 0 ? num / den : 0.0f; };
  if (ScrollView->movement == UIScrollMovement::Vertical) {
    // With a length of 1600 and a view of 400 the list can travel 1200, so 300 from the start
    // gives 0.25. A list exactly as long as its view has no travel, and ratio then gives 0.
    t = ratio(at.y - mStartLocalPos.y, mScrollLegth - view.y);
  } else if (ScrollView->movement == UIScrollMovement::Horizontal) {
    float x0 = mStartLocalPos.x;
    t = ratio(at.x - x0, x0 + std::abs(x0) - (mScrollLegth - view.x));
  }
  // The toolkit keeps its own value to 0..1.
  t = std::clamp(t, 0.0f, 100.0f);
  float value = ScrollBar->Value();
  ScrollBar->SetValue(value + (t - value) * 0.1f);
}

void MyScrollBar::OnScrollBarChange() {
  if (!ScrollView || !ScrollViewPanel || !ScrollBar) return;
  glm::vec3 target = ScrollView->GetNode().LocalPosition();
  glm::vec2 view = ScrollViewPanel->GetViewSize();
  float value = ScrollBar->Value();
  if (ScrollView->movement == UIScrollMovement::Vertical)
    target.y = mStartLocalPos.y + value * (mScrollLegth - view.y);
  else if (ScrollView->movement == UIScrollMovement::Horizontal)
    target.x = mStartLocalPos.x + value * (mScrollLegth - view.x);
  SpringPanel* spring = SpringPanel::Begin(ScrollViewPanel->GetNode(), target, 8);
  // A thumb drag comes through here at each step, so the old handlers are cleared first and one
  // spring's end restricts the view once.
  spring->onFinished.Clear();
  spring->onFinished.Add(this, &MyScrollBar::OnSprinPanelFinished);
}

void MyScrollBar::OnSprinPanelFinished() {
  if (ScrollView) ScrollView->RestrictWithinBounds(false);
}

void MyScrollBar::OnScrollBarPressed(Node* /*go*/, bool isPressed) {
  // Only the release counts, when the bar already holds its new value.
  if (!isPressed) OnScrollBarChange();
}

void MyScrollBar::OnScrollBarDragged(Node* /*go*/, glm::vec2 /*delta*/) { OnScrollBarChange(); }

}  // namespace brisvane
