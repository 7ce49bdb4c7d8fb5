#pragma once
// A slider: a value from 0 to 1 shown by a foreground sprite's fill (or width) and a thumb, set by
// pressing or dragging along the node's widget. `numberOfSteps` above 1 snaps the value. Changes
// call `onChange` and the `changed` event.

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"

namespace brisvane {

class UIWidget;

BRISVANE_ENUM(UISliderDirection, Horizontal = 0, Vertical = 1)

class UISlider : public UIEventReceiver {
 public:
  static void Describe(Class<UISlider>& c);

  float Value() const { return value; }
  void SetValue(float v);

  Ref<Node> foregroundWidget;  // a Filled sprite, or any widget that is resized
  Ref<Node> thumb;
  UISliderDirection direction = UISliderDirection::Horizontal;
  int numberOfSteps = 0;
  Callback onChange;
  Event<float> changed;

  void OnPress(bool pressed) override;
  void OnDrag(glm::vec2 delta) override;
  bool TakesDrags() const override { return true; }

 protected:
  void OnCreated() override { Show(); }

 private:
  void SetFromTouch();
  void Show();
  float value = 1;
};

}  // namespace brisvane
