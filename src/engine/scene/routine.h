#pragma once
// Routines: coroutines owned by a component.
//
//   Routine UUIStart::Run() {
//     Store::SetText(kSceneNameKey, "Start");
//     co_await Seconds(3);
//     Scenes::Load("Loading");
//   }
//   ... StartRoutine(Run());
//
// A routine runs at once up to its first wait. Seconds(0) and NextFrame() resume in the next
// frame's routines step; EndOfFrame() after that frame's drawing. A routine can await another,
// which then runs inside it. Routines end when their owner is destroyed or its node deactivated.
// Stopping one only marks it; its frame is freed once it is off the stack, so a routine may
// deactivate or destroy its own node. Routines take their arguments by value and are never
// capturing lambdas: a lambda's captures die before the routine resumes.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace brisvane {

class Component;
class RoutineState;
class TimedCall;
using RoutineRef = Ref<RoutineState>;
using TimedCallRef = Ref<TimedCall>;

// Waits on game time (scaled).
struct Seconds {
  float seconds;
};
// Waits on unscaled time.
struct RealSeconds {
  float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
// Resumes in the routines step of the first frame in which the test passes.
struct Until {
  std::function<bool()> test;
};
// Waits for a routine started elsewhere to end.
struct Finished {
  RoutineRef routine;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept;
  void await_resume();

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();

    auto await_transform(Seconds wait);
    auto await_transform(RealSeconds wait);
    auto await_transform(NextFrame wait);
    auto await_transform(EndOfFrame wait);
    auto await_transform(Until wait);
    auto await_transform(Finished wait);
    Routine&& await_transform(Routine&& inner) { return std::move(inner); }

    RoutineState* state = nullptr;         // the running routine this frame belongs to
    std::coroutine_handle<> continuation;  // the routine that awaits this one
    std::exception_ptr error;
  };

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A started routine: what it waits for, and its stack of frames.
class RoutineState final : public Object {
 public:
  bool Running() const { return !stopped_ && !done_; }
  void Stop() { stopped_ = true; }

 private:
  friend class Routine;
  friend class RoutineRunner;
  friend class Component;
  friend struct RoutineWait;
  Component* owner_ = nullptr;
  Routine::Handle root_;
  std::coroutine_handle<> resume_;  // the innermost frame, to resume next
  enum class Wait {
    None,
    GameTime,
    RealTime,
    NextFrame,
    EndOfFrame,
    Until,
    Finished
  } wait_ = Wait::None;
  double until_ = 0;   // for the time waits
  int64_t frame_ = 0;  // the frame in which the wait began; for EndOfFrame, the frame to end
  std::function<bool()> test_;
  RoutineRef other_;
  bool stopped_ = false;
  bool done_ = false;
  bool onStack_ = false;
};

// A call on game time that a component owns.
class TimedCall final : public Object {
 public:
  void Cancel() { cancelled_ = true; }

 private:
  friend class Component;
  friend class RoutineRunner;
  Component* owner_ = nullptr;
  std::function<void()> call_;
  double due_ = 0;
  float repeat_ = 0;
  int64_t frame_ = 0;  // the frame in which it was set or last fired
  bool cancelled_ = false;
  bool onStack_ = false;
};

}  // namespace brisvane

#include "engine/scene/routine_inl.h"
