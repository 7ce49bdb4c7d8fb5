#pragma once
// Shaking the device. Vibration runs the device's vibrator for a number of milliseconds; its
// callers test the stored "Vibration" switch themselves. VibratorCtrl shakes by strength through
// the device bridge when the player's vibration setting is on, at once or after game seconds.

#include <cstdint>
#include <functional>

#include "engine/core/enum_names.h"

namespace brisvane {

class Vibration {
 public:
  static void Vibrate(int64_t milliseconds);

  // The device's vibrator; the host binds it where the device has one, and none is the default.
  using Vibrator = std::function<void(int64_t milliseconds)>;
  static void SetVibrator(Vibrator vibrator);
};

class VibratorCtrl {
 public:
  BRISVANE_MEMBER_ENUM(VibratorMode, Degree_1 = 1, Degree_2 = 2, Degree_3 = 3, Degree_4 = 4,
                       Degree_5 = 5)

  // Made on first use and never destroyed.
  static VibratorCtrl& Instance();

  void PlayVibrator(VibratorMode mode);
  // After `delay` seconds of game time, testing the setting then; outlives the caller.
  void PlayVibrator(VibratorMode mode, float delay);
};

}  // namespace brisvane
