/*
 * Passes calls straight to the engine's clock, which holds the scale, so the instance has no
 * state.
 */
#include "game/battle_view/flight/time_mgr.h"

#include "engine/core/clock.h"

namespace brisvane {

TimeMgr& TimeMgr::Instance() {
  static TimeMgr instance;
  return instance;
}

float TimeMgr::TimeScale() const { return Time::Scale(); }

void TimeMgr::SetTimeScale(float scale) { Time::SetScale(scale); }

float TimeMgr::RealDeltaTime() const {
  float scale = Time::Scale();
  // At scale 0.25, a scaled 0.005 s becomes 0.02 s.
  return scale > 0 ? Time::DeltaTime() / scale : Time::UnscaledDeltaTime();
}

void TimeMgr::ResetTimeScale() { Time::SetScale(1); }

}  // namespace brisvane
