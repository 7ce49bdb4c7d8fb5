/*
 * Turns clock readings into a bounded frame length and a running due time.
 */
#include "engine/host/frame_pacer.h"

#include <algorithm>

namespace brisvane {

double FramePacer::BeginFrame(double now) {
  double delta = std::clamp(now - last_, 0.0, kLongestFrame);
  last_ = now;
  return delta;
}

double FramePacer::EndFrame(double now) {
  // Lateness of up to one period is kept, shortening the next wait.
  if (due_ < now - period_) due_ = now;
  double next = due_;
  due_ += period_;
  return next;
}

void FramePacer::Restart(double now) {
  last_ = now;
  due_ = now + period_;
}

}  // namespace brisvane
