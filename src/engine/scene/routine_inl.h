/*
 * Turns each co_await in a routine into either a wait recorded in the shared RoutineState or a
 * direct jump into another routine's frame. An awaited routine gets the awaiting one's state and
 * its handle as continuation, so control returns there when it ends; the outermost frame has no
 * continuation and marks the state done. A throw is kept in the promise of the frame it left and
 * thrown again in the awaiting frame.
 */
#pragma once
// The awaiting machinery of routine.h.

#include "engine/scene/routine.h"

namespace brisvane {

// What a routine waits for; the runner resumes it when that has come.
struct RoutineWait {
  RoutineState* state;
  RoutineState::Wait kind;
  double seconds = 0;
  std::function<bool()> test;
  RoutineRef other;

  bool await_ready() const noexcept {
    // Only a wait on a routine that has already ended goes on without suspending; Seconds(0) still
    // suspends.
    return kind == RoutineState::Wait::Finished && !(other && other->Running());
  }
  void await_suspend(std::coroutine_handle<> frame);
  void await_resume() const noexcept {}

  // Called by a routine's outermost frame as it ends.
  static void Finish(RoutineState* state) noexcept {
    if (state != nullptr) state->done_ = true;
  }
};

inline Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

inline Routine::~Routine() {
  if (handle_) handle_.destroy();
}

inline std::coroutine_handle<> Routine::await_suspend(
    std::coroutine_handle<promise_type> awaiting) noexcept {
  if (!handle_) return awaiting;
  // Waits inside the inner frame must reach the same state, so that the runner resumes that frame
  // directly.
  handle_.promise().state = awaiting.promise().state;
  handle_.promise().continuation = awaiting;
  return handle_;
}

inline void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

inline auto Routine::promise_type::final_suspend() noexcept {
  struct Awaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle frame) const noexcept {
      promise_type& promise = frame.promise();
      if (promise.continuation) return promise.continuation;
      RoutineWait::Finish(promise.state);
      // Control goes back to RoutineRunner::Resume. The frame stays suspended at its end, so its
      // error can still be read.
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };
  return Awaiter{};
}

inline void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

inline auto Routine::promise_type::await_transform(Seconds wait) {
  return RoutineWait{state, RoutineState::Wait::GameTime, wait.seconds};
}
inline auto Routine::promise_type::await_transform(RealSeconds wait) {
  return RoutineWait{state, RoutineState::Wait::RealTime, wait.seconds};
}
inline auto Routine::promise_type::await_transform(NextFrame) {
  return RoutineWait{state, RoutineState::Wait::NextFrame};
}
inline auto Routine::promise_type::await_transform(EndOfFrame) {
  return RoutineWait{state, RoutineState::Wait::EndOfFrame};
}
inline auto Routine::promise_type::await_transform(Until wait) {
  return RoutineWait{state, RoutineState::Wait::Until, 0, std::move(wait.test)};
}
inline auto Routine::promise_type::await_transform(Finished wait) {
  return RoutineWait{state, RoutineState::Wait::Finished, 0, {}, wait.routine};
}

}  // namespace brisvane
