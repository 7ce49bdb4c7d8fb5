#pragma once
// A repeating interval timer that its owner advances once a frame. It fires at most once an
// update, when the time gathered since the last firing is above the interval, and carries the rest.

#include "engine/core/event.h"

namespace brisvane {

class SimpleTimer {
 public:
  explicit SimpleTimer(float interval, bool ignoreTimeScale = false);

  // The tick subscribers.
  Event<> OnTime;

  bool Active() const { return m_Active; }
  void Init();
  void SetTimerInterval(float interval) { m_Interval = interval; }
  void Restart(bool isImmediately);
  void Pause() { m_Active = false; }
  void Resume();
  void Update();

  float m_Interval;  // seconds between firings
  float m_Elapse = 0;
  float lastRealTime;  // real seconds since start at the last update

 private:
  bool m_IsImmediately = false;
  bool m_Active = false;
  bool m_IgnoreTimeScale;
};

}  // namespace brisvane
