/*
 * Drives the warning overlay and its clock sound from the share of time left. Each frame OnFrame
 * picks the speeds by threshold, then advances two independent phases, one for the alpha and one
 * for the sound. WARNINGGRADE records the colour already applied, so the sprite is tinted on a
 * change of grade rather than on each frame; Hide clears it so that the next warning tints again.
 */
#include "game/battle_view/hud/time_warning.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle_view/hud/time_slider_round.h"
#include "game/services/sound_mgr.h"

namespace brisvane {

void TimeWarning::Describe(Class<TimeWarning>& c) {
  c.Field("animationCurveAlpha", &TimeWarning::animationCurveAlpha)
      .Field("toAlpha", &TimeWarning::toAlpha)
      .Field("fromAlpha", &TimeWarning::fromAlpha)
      .Field("isOpenTwinkle", &TimeWarning::isOpenTwinkle)
      .Field("foregound", &TimeWarning::foregound);
}

void TimeWarning::set_value(float v) { mValue = std::clamp(v, 0.0f, 1.0f); }

void TimeWarning::SetWarningStatu(bool on) {
  isWarning = on;
  SetEnabled(on);
  if (on) return;
  if (foregound) foregound->SetAlpha(0);
  WARNINGGRADE = WarningGrade::Warning_Null;
}

void TimeWarning::PlaySound() { SoundMgr::Instance().Sound_UIPlay().PlayClock(); }

void TimeWarning::OnFrame() {
  if (mValue > 0.5f || !isOpenTwinkle) {
    time = 0;
    Hide();
    return;
  }
  if (mValue <= 0.01f) {  // time is out: nothing left to warn of
    Hide();
    return;
  }
  if (mValue > 0.25f) {
    speed = 2;
    soundSpeed = 1.5f;
    if (WARNINGGRADE != WarningGrade::Warning_Grade1) {
      WARNINGGRADE = WarningGrade::Warning_Grade1;
      Tint(colorYellow);
    }
  } else if (mValue > 0.125f) {
    // This band only quickens the blink and the clock; the colour and the grade stay as they were.
    speed = 5;
    soundSpeed = 2;
  } else {
    speed = 10;
    soundSpeed = 3;
    if (WARNINGGRADE != WarningGrade::Warning_Grade2) {
      WARNINGGRADE = WarningGrade::Warning_Grade2;
      Tint(colorRed);
    }
  }
  time += Time::DeltaTime() * speed;
  if (time > 2) {
    time = 0;
  } else if (foregound) {
    foregound->SetAlpha(TimeSliderRound::BlinkAlpha(animationCurveAlpha, time, fromAlpha, toAlpha));
  }
  soundTime += Time::DeltaTime() * soundSpeed;
  // The clock plays each time this phase passes 2: about every 1.3 seconds at speed 1.5, every
  // second at 2.
  if (soundTime > 2) {
    PlaySound();
    soundTime = 0;
  }
}

void TimeWarning::Hide() {
  if (foregound && foregound->GetColor().a != 0) foregound->SetAlpha(0);
  WARNINGGRADE = WarningGrade::Warning_Null;
}

void TimeWarning::Tint(Color color) {
  if (!foregound) return;
  // Both warning colours carry alpha 1, so the sprite's own alpha is copied in to keep a tint from
  // disturbing the blink.
  color.a = foregound->GetColor().a;
  foregound->SetColor(color);
}

}  // namespace brisvane
