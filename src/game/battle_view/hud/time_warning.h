#pragma once
// The two-player battle's timer warning: an overlay that blinks yellow, then red, with a ticking
// clock as the time left runs out.

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UISprite;

class TimeWarning : public Component {
 public:
  BRISVANE_MEMBER_ENUM(WarningGrade, Warning_Null = 0, Warning_Grade1 = 1, Warning_Grade2 = 2)

  static void Describe(Class<TimeWarning>& c);

  float value() const { return mValue; }
  void set_value(float v);
  bool TwinkleOpenStatu() const { return isOpenTwinkle; }
  void SetTwinkleOpenStatu(bool on) { isOpenTwinkle = on; }
  bool WarningStatu() const { return isWarning; }
  void SetWarningStatu(bool on);
  void PlaySound();

  KeyCurve animationCurveAlpha;
  float toAlpha = 1;
  Color colorYellow{242 / 255.0f, 200 / 255.0f, 22 / 255.0f, 1};
  Color colorRed{242 / 255.0f, 0, 22 / 255.0f, 1};
  bool isOpenTwinkle = true;
  bool isWarning = true;
  float mValue = 1;
  Ref<UISprite> foregound;
  float fromAlpha = 0;
  float time = 0, speed = 0, soundTime = 0, soundSpeed = 0;  // phases and their speeds
  WarningGrade WARNINGGRADE = WarningGrade::Warning_Null;

 protected:
  void OnFrame() override;

 private:
  void Hide();
  void Tint(Color color);
};

}  // namespace brisvane
