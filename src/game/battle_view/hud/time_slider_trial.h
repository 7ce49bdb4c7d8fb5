#pragma once
// The two-player battle's plain timer bar of a timing match: a filled sprite showing the share of
// the match left.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UISprite;

class TimeSliderTrial : public Component {
 public:
  static void Describe(Class<TimeSliderTrial>& c);

  float value() const { return mValue; }
  void set_value(float v);

  Ref<UISprite> foregound;
  float mValue = 1;
};

}  // namespace brisvane
