/*
 * Keeps the share of time left within 0 to 1 and shows it as the fill of the sprite, when one is
 * linked.
 */
#include "game/battle_view/hud/time_slider_trial.h"

#include <algorithm>

#include "engine/widgets/ui_sprite.h"

namespace brisvane {

void TimeSliderTrial::Describe(Class<TimeSliderTrial>& c) {
  c.Field("foregound", &TimeSliderTrial::foregound);
}

void TimeSliderTrial::set_value(float v) {
  mValue = std::clamp(v, 0.0f, 1.0f);
  if (foregound) foregound->SetFillAmount(mValue);
}

}  // namespace brisvane
