#pragma once
// A slider whose value glides toward a target instead of jumping: at most speedDynamic x 0.1 of
// its length per second, slowing down over the last tenth, and stopping within 0.01 of the target.

#include "engine/scene/class_info.h"
#include "engine/widgets/ui_slider.h"

namespace brisvane {

class UISliderDynamic : public UISlider {
 public:
  static void Describe(Class<UISliderDynamic>& c);

  float dynamicValue() const { return _dynamicValue; }
  // Stores the target; starts a glide when the slider is shown and none runs.
  void dynamicValue(float target);
  // Stores the target and jumps there.
  void SetValue(float _value);
  bool IsRunning() const { return isRuning; }

  float speedDynamic = 8;

 protected:
  // A deactivation stops the glide's routine; clearing the mark lets a later target glide again.
  void OnDisabled() override { isRuning = false; }

 private:
  Routine Glide();

  float _dynamicValue = 0;
  bool isRuning = false;
};

}  // namespace brisvane
