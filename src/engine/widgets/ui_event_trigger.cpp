/*
 * Exposes three callbacks as named fields and invokes them on touch reports; one press handler
 * serves both press and release, skipping unbound callbacks.
 */
#include "engine/widgets/ui_event_trigger.h"

namespace brisvane {

void UIEventTrigger::Describe(Class<UIEventTrigger>& c) {
  c.Field("onPress", &UIEventTrigger::onPress)
      .Field("onRelease", &UIEventTrigger::onRelease)
      .Field("onClick", &UIEventTrigger::onClick);
}

void UIEventTrigger::OnPress(bool pressed) {
  Callback& call = pressed ? onPress : onRelease;
  if (call) call.Invoke();
}

void UIEventTrigger::OnClick() {
  if (onClick) onClick.Invoke();
}

}  // namespace brisvane
