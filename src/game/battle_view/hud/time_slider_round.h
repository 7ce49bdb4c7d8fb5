#pragma once
// The two-player battle's turn-timer bar: its width shows the share of the turn left, and in the
// last half it blinks, faster as time runs out.

#include "engine/core/ref.h"
#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UISprite;

class TimeSliderRound : public Component {
 public:
  static void Describe(Class<TimeSliderRound>& c);

  // The blink's speed in phases per second for a share of the turn left.
  static float BlinkSpeed(float value);
  // The alpha at a blink phase 0..2: from `from` to `to` and back along the curve.
  static float BlinkAlpha(const KeyCurve& curve, float phase, float from, float to);

  float value() const { return mValue; }
  void set_value(float v);
  bool TwinkleOpenStatu() const { return isOpenTwinkle; }
  void SetTwinkleOpenStatu(bool on) { isOpenTwinkle = on; }
  bool SliderRoundStatu() const { return isSliderRound; }
  void SetSliderRoundStatu(bool on);

  int MaxLengthForegound = 100;  // the bar's full width in widget units
  KeyCurve animationCurveAlpha;
  float fromAlpha = 0.4f, toAlpha = 1;
  float speed = 10;
  bool isOpenTwinkle = true;
  bool isSliderRound = true;
  Ref<UISprite> foregound, backgound;
  float time = 0;  // blink phase
  float mValue = 1;

 protected:
  void OnFrame() override;

 private:
  void ResetBlink();
};

}  // namespace brisvane
