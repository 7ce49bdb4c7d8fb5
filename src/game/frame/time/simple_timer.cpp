/*
 * Gathers scaled or real time on each Update and fires OnTime once the interval is exceeded.
 */
#include "game/frame/time/simple_timer.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace brisvane {
namespace {
float RealNow() { return static_cast<float>(Time::RealTime()); }
}  // namespace

SimpleTimer::SimpleTimer(float interval, bool ignoreTimeScale)
    : m_Interval(interval), lastRealTime(RealNow()), m_IgnoreTimeScale(ignoreTimeScale) {}

void SimpleTimer::Init() {
  m_Active = false;
  m_Elapse = 0;
  m_IsImmediately = false;
}

void SimpleTimer::Restart(bool isImmediately) {
  m_Active = true;
  m_IsImmediately = isImmediately;
  m_Elapse = 0;
  lastRealTime = RealNow();
}

void SimpleTimer::Resume() {
  m_Active = true;
  // Moves the reference point to now, so the paused stretch is not counted; m_Elapse keeps its
  // earlier share.
  lastRealTime = RealNow();
}

void SimpleTimer::Update() {
  if (!m_Active) return;
  if (m_IsImmediately) {
    m_IsImmediately = false;
    m_Elapse = 0;
    OnTime.Fire();
  } else {
    float step = m_IgnoreTimeScale ? std::max(0.0f, RealNow() - lastRealTime) : Time::DeltaTime();
    m_Elapse += step;
    // Strictly above: with an interval of 1, an elapse of 1 waits, while 2.5 fires once and leaves
    // 1.5 for the next update.
    if (m_Elapse > m_Interval) {
      OnTime.Fire();
      m_Elapse -= m_Interval;  // both read after the subscribers, who may have re-timed it
    }
  }
  lastRealTime = RealNow();
}

}  // namespace brisvane
