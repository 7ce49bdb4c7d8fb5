#pragma once
// Replays the toolkit tweens on its node every `m_IntervalTime` seconds of real time after the
// longest of them ends, so that an idle badge or arrow keeps drawing the eye, also while the game
// is paused.

#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UITweener;

class TweenLoopHelper : public Component {
 public:
  static void Describe(Class<TweenLoopHelper>& c);

  bool TweenEnable() const { return tweenEnable; }
  // On: the next replay comes after a whole interval. Off: the tweens go back to their start.
  void TweenEnable(bool enable);

  float m_IntervalTime = 3;  // seconds
  float m_Duration = 0;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  void StopAll();
  bool tweenEnable = true;
  std::vector<Ref<UITweener>> m_Tweens;
  float m_Time = 0;
};

}  // namespace brisvane
