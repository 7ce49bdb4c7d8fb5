#pragma once
// Calls what a template binds when the object is pressed, released or tapped: for a widget that
// is only a touch area, such as a battle screen's aiming surface.

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"

namespace brisvane {

class UIEventTrigger : public UIEventReceiver {
 public:
  static void Describe(Class<UIEventTrigger>& c);

  void OnPress(bool pressed) override;
  void OnClick() override;

  Callback onPress, onRelease, onClick;
};

}  // namespace brisvane
