/*
 * Keeps a thumb's length and place in step with a scroll view, or with a value its owner sets.
 * After a frame, a tied bar measures the view and overwrites its value and size, while a free bar
 * keeps what it was given; both then lay out the thumb from those two fields. Input runs the other
 * way: dragging a tied bar moves the view's content and the thumb follows at the next layout,
 * while dragging a free bar goes through SetValue.
 */
#include "engine/widgets/ui_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_panel.h"

namespace brisvane {

void UIScrollBar::Describe(Class<UIScrollBar>& c) {
  c.Field("scrollView", &UIScrollBar::scrollView)
      .Field("foreground", &UIScrollBar::foreground)
      .Field("background", &UIScrollBar::background)
      .Field("direction", &UIScrollBar::direction)
      .Field("minThumb", &UIScrollBar::minThumb)
      .Field("value", &UIScrollBar::value_)
      .Field("barSize", &UIScrollBar::size_);
}

void UIScrollBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // An unchanged value fires nothing, so a listener that writes the same value back does not loop.
  if (value == value_) return;
  value_ = value;
  onChange.Fire();
}

void UIScrollBar::SetBarSize(float size) { size_ = std::clamp(size, 0.0f, 1.0f); }

UIWidget* UIScrollBar::Track() const {
  Node* track = background ? background.Get() : &GetNode();
  return track->GetComponent<UIWidget>().Get();
}

bool UIScrollBar::Measure(float& content, float& view, float& scrolled) const {
  UIScrollView* s = scrollView.Get();
  UIPanel* panel = s != nullptr ? s->Panel() : nullptr;
  if (panel == nullptr) return false;
  UIRectangle region = panel->ClipRect(), b = s->Bounds();
  int axis = Axis();
  content = b.Size()[axis];
  view = region.Size()[axis];
  // From the content's start: its left edge, or its top.
  scrolled = axis == 0 ? region.min.x - b.min.x : b.max.y - region.max.y;
  return true;
}

void UIScrollBar::OnStarted() {
  // The thumb takes its own touches: a free bar follows them.
  if (foreground && !scrollView)
    UIEventListener::Get(*foreground)->onDrag.Add(this, &UIScrollBar::OnThumbDrag);
}

void UIScrollBar::OnAfterFrame() {
  float content = 0, view = 0, scrolled = 0;
  float over = 0;
  // With content 1000, view 400 and scrolled 150, the size is 0.4 and the value 150 / 600 = 0.25.
  // The fields are written directly, so scrolling a tied view does not fire onChange.
  if (Measure(content, view, scrolled)) {
    size_ = content > view ? view / content : 1.0f;
    value_ = content > view ? std::clamp(scrolled / (content - view), 0.0f, 1.0f) : 0.0f;
    // Past an end the thumb shrinks, as phones show it.
    over = content > view ? std::max({-scrolled, scrolled - (content - view), 0.0f}) : 0.0f;
  }
  Place(over);
}

void UIScrollBar::Place(float over) {
  UIWidget* track = Track();
  Node* thumb = foreground.Get();
  auto widget = thumb != nullptr ? thumb->GetComponent<UIWidget>() : Ref<UIWidget>();
  if (track == nullptr || !widget) return;
  int axis = Axis();
  // The track's rectangle in the thumb's parent's space.
  UIRectangle r = track->LocalRect();
  glm::vec3 shift = thumb->Parent() != nullptr
                        ? thumb->Parent()->InverseTransformPoint(track->GetNode().Position())
                        : glm::vec3(0);
  r.min += glm::vec2(shift);
  r.max += glm::vec2(shift);
  float length = r.Size()[axis];
  float thumbLength = std::max(static_cast<float>(minThumb), length * size_ - over);
  // The track's length caps the thumb even where minThumb is larger, so the free space below
  // cannot turn negative through it.
  int rounded = static_cast<int>(std::lround(std::min(thumbLength, length)));
  axis == 0 ? widget->SetWidth(rounded) : widget->SetHeight(rounded);
  float free = length - static_cast<float>(rounded);
  glm::vec3 p = thumb->LocalPosition();
  glm::vec2 pivot = widget->PivotOffset();
  if (axis == 0) {
    // The node sits at the widget's pivot, so the pivot's share of the thumb is added to its near
    // edge. The vertical case counts down from the track's top.
    p.x = r.min.x + free * value_ + static_cast<float>(rounded) * pivot.x;
  } else {
    p.y = r.max.y - free * value_ - static_cast<float>(rounded) * (1 - pivot.y);
  }
  if (p != thumb->LocalPosition()) thumb->SetLocalPosition(p);
}

void UIScrollBar::OnPress(bool pressed) {
  if (UIScrollView* s = scrollView.Get()) s->OnPress(pressed);
}

void UIScrollBar::DragValue(glm::vec2 delta) {
  UIWidget* track = Track();
  if (track == nullptr) return;
  int axis = Axis();
  float free = track->LocalRect().Size()[axis] * (1 - size_);
  // A bar that shows everything has no free track, and the division below needs some.
  if (free <= 0) return;
  // Value grows rightwards, or downwards.
  SetValue(value_ + (axis == 0 ? delta.x : -delta.y) / free);
}

void UIScrollBar::OnThumbDrag(Node* /*thumb*/, glm::vec2 delta) { DragValue(delta); }

void UIScrollBar::OnDrag(glm::vec2 delta) {
  UIScrollView* s = scrollView.Get();
  if (s == nullptr) {
    DragValue(delta);
    return;
  }
  float content = 0, view = 0, scrolled = 0;
  UIWidget* bar = Track();
  if (bar == nullptr || !Measure(content, view, scrolled)) return;
  float length = bar->LocalRect().Size()[Axis()];
  if (length <= 0) return;
  // The thumb follows the finger: the content moves the other way, scaled up.
  s->MoveRelative(-delta * (content / length));
  // Constraint is read again after the move, so a drag on the bar stops at the content's ends
  // instead of stretching past them.
  s->MoveRelative(s->Constraint());
}

}  // namespace brisvane
