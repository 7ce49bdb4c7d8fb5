/*
 * Shows the time left as a bar width and, once half or less remains, as a blink. set_value clamps
 * the share and resizes the sprite at once; OnFrame later reads that stored share, picks a speed
 * and advances a phase that BlinkAlpha turns into alpha.
 */
#include "game/battle_view/hud/time_slider_round.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/widgets/ui_sprite.h"

namespace brisvane {

void TimeSliderRound::Describe(Class<TimeSliderRound>& c) {
  c.Field("MaxLengthForegound", &TimeSliderRound::MaxLengthForegound)
      .Field("animationCurveAlpha", &TimeSliderRound::animationCurveAlpha)
      .Field("fromAlpha", &TimeSliderRound::fromAlpha)
      .Field("toAlpha", &TimeSliderRound::toAlpha)
      .Field("isOpenTwinkle", &TimeSliderRound::isOpenTwinkle)
      .Field("foregound", &TimeSliderRound::foregound)
      .Field("backgound", &TimeSliderRound::backgound);
}

float TimeSliderRound::BlinkSpeed(float value) {
  if (value > 0.25f) return 2;
  if (value > 0.125f) return 5;
  return 10;
}

// An empty curve counts as a straight line. The second half mirrors the first: from 0.4 to 1 with
// no curve, phase 0.25 and phase 1.75 both give 0.55.
float TimeSliderRound::BlinkAlpha(const KeyCurve& curve, float phase, float from, float to) {
  auto at = [&curve](float t) { return curve.Empty() ? t : curve.Evaluate(t); };
  if (phase <= 1) {
    const float c = at(phase);
    return (1 - c) * from + c * to;
  }
  const float c = at(phase - 1);
  return c * from + (1 - c) * to;
}

void TimeSliderRound::set_value(float v) {
  mValue = std::clamp(v, 0.0f, 1.0f);
  if (foregound) {
    foregound->SetWidth(static_cast<int>(std::lround(MaxLengthForegound * mValue)));
  }
}

void TimeSliderRound::SetSliderRoundStatu(bool on) {
  isSliderRound = on;
  SetEnabled(on);
  if (!on) ResetBlink();
}

void TimeSliderRound::OnFrame() {
  if (mValue > 0.5f || !isOpenTwinkle) {
    ResetBlink();
    return;
  }
  speed = BlinkSpeed(mValue);
  time += Time::DeltaTime() * speed;
  // A full blink is 2 phases, so it lasts 1 second at speed 2 and 0.2 at speed 10. The frame that
  // wraps leaves the alpha as it was.
  if (time > 2) {
    time = 0;
    return;
  }
  if (foregound) foregound->SetAlpha(BlinkAlpha(animationCurveAlpha, time, fromAlpha, toAlpha));
}

void TimeSliderRound::ResetBlink() {
  time = 0;
  if (foregound && foregound->GetColor().a != 1) foregound->SetAlpha(1);
}

}  // namespace brisvane
