/*
 * Counts unscaled time and restarts the node's tweens whenever the interval plus the longest
 * duration has passed. The tweens and that duration are gathered once in OnStarted, so a tween
 * added later is not replayed.
 */
#include "game/ui/tweens/tween_loop_helper.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"

namespace brisvane {

void TweenLoopHelper::Describe(Class<TweenLoopHelper>& c) {
  c.Field("m_IntervalTime", &TweenLoopHelper::m_IntervalTime)
      .Field("tweenEnable", &TweenLoopHelper::tweenEnable);
}

void TweenLoopHelper::StopAll() {
  for (auto& tween : m_Tweens) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
}

void TweenLoopHelper::TweenEnable(bool enable) {
  tweenEnable = enable;
  if (enable)
    m_Time = 0;
  else
    StopAll();
}

void TweenLoopHelper::OnStarted() {
  m_Tweens = GetNode().GetComponents<UITweener>();
  for (auto& tween : m_Tweens) m_Duration = std::max(m_Duration, tween->duration);
  if (tweenEnable)
    m_Time = m_IntervalTime + m_Duration + 1;  // the first frame replays at once
  else
    StopAll();
}

void TweenLoopHelper::OnFrame() {
  if (!tweenEnable) return;
  m_Time += Time::UnscaledDeltaTime();
  // With an interval of 3 and a longest tween of 0.5, replays start about 3.5 seconds apart.
  if (m_Time < m_IntervalTime + m_Duration) return;
  for (auto& tween : m_Tweens) {
    if (!tween) continue;
    // The rewind comes first, so that each tween plays from its start wherever it stood.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  m_Time = 0;
}

}  // namespace brisvane
