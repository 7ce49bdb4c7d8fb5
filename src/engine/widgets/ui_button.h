#pragma once
// A button: tints its target widget as it rests, is pressed or is disabled, and calls `onClick`
// (bound in templates) and its `clicked` event when tapped. Disabled, it takes no touches.

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"

namespace brisvane {

class UIWidget;

class UIButton : public UIEventReceiver {
 public:
  static void Describe(Class<UIButton>& c);

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);  // the button's state, not the component's
  // The widget it tints: `tweenTarget`'s, or the node's own.
  UIWidget* Target() const;

  Ref<Node> tweenTarget;
  Color defaultColor = Color::White();
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  float duration = 0.1f;  // seconds of real time for each tint
  Callback onClick;
  Event<UIButton*> clicked;

  void OnPress(bool pressed) override;
  void OnClick() override;

 protected:
  void OnCreated() override;

 private:
  void TintTo(Color color, bool instant);
  bool isEnabled = true;
};

}  // namespace brisvane
