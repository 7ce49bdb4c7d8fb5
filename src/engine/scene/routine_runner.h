#pragma once
// Runs the started routines and timed calls of every component; the frame loop drives it and the
// scene layer tells it whose owners have gone. Game code never includes this.

#include <cstdint>
#include <functional>
#include <unordered_set>

#include "engine/scene/routine.h"

namespace brisvane {

class RoutineRunner {
 public:
  static RoutineRef Start(Component& owner, Routine routine);
  static TimedCallRef After(Component& owner, float seconds, std::function<void()> call,
                            float repeat);
  static void StopOwnedBy(const std::unordered_set<const Component*>& owners);
  static void StopOwnedBy(const Component& owner) { StopOwnedBy({&owner}); }
  static void CancelOwnedBy(const Component& owner);
  // Ends, and turns false, every routine and timed call of components that are dying.
  static void Drop(const std::unordered_set<const Component*>& owners);

  // Counts frames for the waits: called first in every frame.
  static void BeginFrame();
  // The frame's routines-and-timed-calls step, and its end-of-frame step.
  static void RunStep();
  static void RunEndOfFrame();
  // Frees the frames of routines that have ended or stopped and are off the stack.
  static void Sweep();
  // Stops and frees everything: the end of a run.
  static void Clear();
  static std::size_t RoutineCount();
  static std::size_t TimedCallCount();

 private:
  static void Resume(RoutineState& state);
  static bool Ready(RoutineState& state, int64_t frame);
};

}  // namespace brisvane
