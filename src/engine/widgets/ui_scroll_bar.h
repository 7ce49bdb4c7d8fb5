#pragma once
// A scroll bar for a scroll view: its thumb (the `foreground` widget) is as long as the share of
// the content that shows and sits where the shown part is; dragging the bar scrolls the view.

#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_slider.h"

namespace brisvane {

class UIScrollBar : public UIEventReceiver {
 public:
  static void Describe(Class<UIScrollBar>& c);

  Ref<UIScrollView> scrollView;
  Ref<Node> foreground;
  UISliderDirection direction = UISliderDirection::Vertical;
  int minThumb = 24;  // layout pixels

  // 0 at the start of the content, 1 at its end; and the shown share of it.
  float Value() const { return value_; }
  float BarSize() const { return size_; }

  void OnPress(bool pressed) override;
  void OnDrag(glm::vec2 delta) override;

 protected:
  void OnAfterFrame() override;

 private:
  // Content and region lengths along the bar's axis, and how far the content has scrolled.
  bool Measure(float& content, float& view, float& scrolled) const;
  float value_ = 0, size_ = 1;
};

}  // namespace brisvane
