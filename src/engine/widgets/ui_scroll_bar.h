#pragma once
// A scroll bar: its thumb (the `foreground` widget) is as long as the bar size says and sits where
// the value says along the track (the `background` widget, by default the bar's own). Tied to a
// scroll view, it measures both from the content and dragging it scrolls the view. Left free, its
// owner sets the value and size, and dragging the thumb or pressing the track moves the value.

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_slider.h"

namespace brisvane {

class UIWidget;

class UIScrollBar : public UIEventReceiver {
 public:
  static void Describe(Class<UIScrollBar>& c);

  Ref<UIScrollView> scrollView;
  Ref<Node> foreground;
  Ref<Node> background;
  UISliderDirection direction = UISliderDirection::Vertical;
  int minThumb = 24;  // layout pixels

  // 0 at the start of the content, 1 at its end; and the shown share of it.
  float Value() const { return value_; }
  float BarSize() const { return size_; }
  // Both clamped to 0..1; a changed value fires `onChange`.
  void SetValue(float value);
  void SetBarSize(float size);
  Event<> onChange;

  void OnPress(bool pressed) override;
  void OnDrag(glm::vec2 delta) override;
  bool TakesDrags() const override { return true; }

 protected:
  void OnStarted() override;
  void OnAfterFrame() override;

 private:
  // Content and region lengths along the bar's axis, and how far the content has scrolled.
  bool Measure(float& content, float& view, float& scrolled) const;
  UIWidget* Track() const;
  int Axis() const { return direction == UISliderDirection::Horizontal ? 0 : 1; }
  // Moves a free bar's value by a drag along the track.
  void DragValue(glm::vec2 delta);
  void OnThumbDrag(Node* thumb, glm::vec2 delta);
  void Place(float over);
  float value_ = 0, size_ = 1;
};

}  // namespace brisvane
