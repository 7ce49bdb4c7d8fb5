/*
 * Shakes the device by two separate routes: a bound function that takes milliseconds, and a
 * strength passed to Platform when the player's setting allows it.
 */
#include "game/services/vibration.h"

#include "engine/scene/routine.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/frame/time/mono_helper.h"
#include "game/services/platform.h"

namespace brisvane {

namespace {

Vibration::Vibrator& Device() {
  static Vibration::Vibrator vibrator;
  return vibrator;
}

// Holds only copies of the mode and delay, so the caller may be gone by the time it resumes.
Routine VibrateLater(VibratorCtrl::VibratorMode mode, float delay) {
  co_await Seconds{delay};
  VibratorCtrl::Instance().PlayVibrator(mode);
}

}  // namespace

void Vibration::Vibrate(int64_t milliseconds) {
  // An unbound std::function throws when called, so an empty one is skipped.
  if (Device()) Device()(milliseconds);
}

void Vibration::SetVibrator(Vibrator vibrator) { Device() = std::move(vibrator); }

VibratorCtrl& VibratorCtrl::Instance() {
  static VibratorCtrl ctrl;
  return ctrl;
}

void VibratorCtrl::PlayVibrator(VibratorMode mode) {
  if (!GameData::Instance().SettingData().Vibrator) return;
  Platform::SetVibrate(static_cast<int32_t>(mode));
}

void VibratorCtrl::PlayVibrator(VibratorMode mode, float delay) {
  MonoHelper::MyStartCoroutine(VibrateLater(mode, delay));
}

}  // namespace brisvane
