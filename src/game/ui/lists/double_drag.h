#pragma once
// A cell inside both a horizontal view of pages and a vertical list: at the start of each drag the
// first clear step decides which view the whole drag belongs to. UIDoubleDragScrollView routes to
// two toolkit scroll views; UIDoubleDragScrollViewSelf to the game's snapping pages and a toolkit
// list, and tells the pages' panel its widgets are still while the list scrolls.

#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"

namespace brisvane {

class UIScrollView;
class UIScrollViewSelf;

class UIDoubleDragScrollView : public UIEventReceiver {
 public:
  BRISVANE_MEMBER_ENUM(Movement, Horizontal = 1, Vertical = 2, Null = 3)
  static void Describe(Class<UIDoubleDragScrollView>& c);

  void OnPress(bool pressed) override;
  void OnDrag(glm::vec2 delta) override;
  bool TakesDrags() const override { return true; }

  Ref<UIScrollView> hScrollView, vScrollView;

 protected:
  void OnStarted() override;

 private:
  void Decide(glm::vec2 step);
  Movement movement = Movement::Null;
  float minDelta = 0.001f;
  glm::vec2 deltaTemp{0};
  bool mPress = false;
};

class UIDoubleDragScrollViewSelf : public UIEventReceiver {
 public:
  BRISVANE_MEMBER_ENUM(Movement, Horizontal = 1, Vertical = 2, Null = 3)
  static void Describe(Class<UIDoubleDragScrollViewSelf>& c);

  void OnPress(bool pressed) override;
  void OnDrag(glm::vec2 delta) override;
  bool TakesDrags() const override { return true; }

  Ref<UIScrollViewSelf> hScrollView;
  Ref<UIScrollView> vScrollView;

 protected:
  void OnStarted() override;
  void OnEnabled() override;

 private:
  void Decide(glm::vec2 step);
  void PagesStatic(bool still);
  Movement movement = Movement::Null;
  float minDelta = 0.01f;
  glm::vec2 deltaTemp{0};
  bool mPress = false;
};

}  // namespace brisvane
