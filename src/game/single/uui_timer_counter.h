#pragma once
// The stage display's elapsed-seconds counter. It counts whole seconds of game time while the
// stage runs; the stage's pause and end stop it, and a resume starts it again from the shown
// value. Only one counting loop runs at a time.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class UILabel;

class UUITimerCounter : public Component {
 public:
  static void Describe(Class<UUITimerCounter>& c);

  // Starts counting, replacing a loop that has not seen its stop yet.
  void starttimer();
  bool Counting() const { return loop_ && loop_->Running(); }

  Ref<UILabel> TextTakenTime;
  // The seconds counted so far; the reward reads it as the stage's time.
  int32_t TimeTaken = 0;
  int32_t tempcounter = 0;
  bool isPaused = false;

 protected:
  void OnStarted() override;

 private:
  Routine Count();
  RoutineRef loop_;
};

}  // namespace brisvane
