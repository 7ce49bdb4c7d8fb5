#include "engine/widgets/ui_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"

namespace brisvane {

void UIScrollBar::Describe(Class<UIScrollBar>& c) {
  c.Field("scrollView", &UIScrollBar::scrollView)
      .Field("foreground", &UIScrollBar::foreground)
      .Field("direction", &UIScrollBar::direction)
      .Field("minThumb", &UIScrollBar::minThumb);
}

bool UIScrollBar::Measure(float& content, float& view, float& scrolled) const {
  UIScrollView* s = scrollView.Get();
  UIPanel* panel = s != nullptr ? s->Panel() : nullptr;
  if (panel == nullptr) return false;
  UIRectangle region = panel->ClipRect(), b = s->Bounds();
  int axis = direction == UISliderDirection::Horizontal ? 0 : 1;
  content = b.Size()[axis];
  view = region.Size()[axis];
  // From the content's start: its left edge, or its top.
  scrolled = axis == 0 ? region.min.x - b.min.x : b.max.y - region.max.y;
  return true;
}

void UIScrollBar::OnAfterFrame() {
  float content = 0, view = 0, scrolled = 0;
  auto bar = GetComponent<UIWidget>();
  if (!bar || !Measure(content, view, scrolled)) return;
  size_ = content > view ? view / content : 1.0f;
  value_ = content > view ? std::clamp(scrolled / (content - view), 0.0f, 1.0f) : 0.0f;
  Node* thumb = foreground.Get();
  auto widget = thumb != nullptr ? thumb->GetComponent<UIWidget>() : Ref<UIWidget>();
  if (!widget) return;
  int axis = direction == UISliderDirection::Horizontal ? 0 : 1;
  UIRectangle r = bar->LocalRect();
  float length = r.Size()[axis];
  // Past an end the thumb shrinks, as phones show it.
  float over = content > view ? std::max({-scrolled, scrolled - (content - view), 0.0f}) : 0.0f;
  float thumbLength = std::max(static_cast<float>(minThumb), length * size_ - over);
  int rounded = static_cast<int>(std::lround(std::min(thumbLength, length)));
  axis == 0 ? widget->SetWidth(rounded) : widget->SetHeight(rounded);
  float free = length - static_cast<float>(rounded);
  glm::vec3 p = thumb->LocalPosition();
  glm::vec2 pivot = widget->PivotOffset();
  if (axis == 0) {
    p.x = r.min.x + free * value_ + static_cast<float>(rounded) * pivot.x;
  } else {
    p.y = r.max.y - free * value_ - static_cast<float>(rounded) * (1 - pivot.y);
  }
  if (p != thumb->LocalPosition()) thumb->SetLocalPosition(p);
}

void UIScrollBar::OnPress(bool pressed) {
  if (UIScrollView* s = scrollView.Get()) s->OnPress(pressed);
}

void UIScrollBar::OnDrag(glm::vec2 delta) {
  UIScrollView* s = scrollView.Get();
  float content = 0, view = 0, scrolled = 0;
  auto bar = GetComponent<UIWidget>();
  if (s == nullptr || !bar || !Measure(content, view, scrolled)) return;
  int axis = direction == UISliderDirection::Horizontal ? 0 : 1;
  float length = bar->LocalRect().Size()[axis];
  if (length <= 0) return;
  // The thumb follows the finger: the content moves the other way, scaled up.
  s->MoveRelative(-delta * (content / length));
  s->MoveRelative(s->Constraint());
}

}  // namespace brisvane
