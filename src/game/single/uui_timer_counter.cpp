/*
 * Raises tempcounter once a second in a routine and copies it to TimeTaken and the label, starting
 * when the opening scale tween completes.
 */
#include "game/single/uui_timer_counter.h"

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"

namespace brisvane {

void UUITimerCounter::Describe(Class<UUITimerCounter>& c) {
  c.Field("TextTakenTime", &UUITimerCounter::TextTakenTime)
      .Field("TimeTaken", &UUITimerCounter::TimeTaken);
}

void UUITimerCounter::OnStarted() {
  isPaused = false;
  tempcounter = 0;
  TimeTaken = 0;
  glm::vec3 to = GetNode().LocalScale();
  to.x = 1;
  Tweens::Scale(GetNode(), to, 0.5f)
      .SetDelay(0.5f)
      .SetEase(Ease::OutBounce)
      .OnComplete(this, [this] { starttimer(); });
}

void UUITimerCounter::starttimer() {
  // Two loops would both raise tempcounter. The count is kept, so a restart at 12 shows 13 after
  // one second.
  if (loop_) StopRoutine(loop_);
  loop_ = StartRoutine(Count());
}

Routine UUITimerCounter::Count() {
  // The flag is read before each wait, so a pause still lets the shown second advance once.
  bool stop = false;
  while (true) {
    // Once set, stop stays set: clearing isPaused during the wait does not save this loop, and
    // starttimer must run again.
    if (isPaused) stop = true;
    co_await Seconds(1);
    TimeTaken = ++tempcounter;
    if (TextTakenTime) TextTakenTime->SetText(std::to_string(tempcounter));
    if (stop) break;
  }
}

}  // namespace brisvane
