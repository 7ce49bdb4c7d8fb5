/*
 * Moves a slider's value toward a stored target with one routine that rereads the target each
 * frame, so a target set during a glide redirects it.
 */
#include "game/ui/ui_slider_dynamic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace brisvane {

void UISliderDynamic::Describe(Class<UISliderDynamic>& c) {
  c.Base<UISlider>().Field("speedDynamic", &UISliderDynamic::speedDynamic);
}

void UISliderDynamic::dynamicValue(float target) {
  _dynamicValue = target;
  if (GetNode().ActiveInHierarchy() && !isRuning) StartRoutine(Glide());
}

void UISliderDynamic::SetValue(float _value) {
  _dynamicValue = _value;
  UISlider::SetValue(_value);
}

Routine UISliderDynamic::Glide() {
  isRuning = true;
  for (;;) {
    float gap = _dynamicValue - Value();
    if (std::abs(gap) < 0.01f) break;
    // A gap of 0.5 counts as 0.1, so at speed 8 the value moves 0.8 a second.
    UISlider::SetValue(Value() + Time::DeltaTime() * speedDynamic * std::clamp(gap, -0.1f, 0.1f));
    co_await NextFrame();
  }
  isRuning = false;
}

}  // namespace brisvane
