/*
 * Advances coroutines and timed calls against a frame counter, all held in one static Runner.
 * BeginFrame raises the counter, RunStep resumes the routines whose wait is over and then fires
 * due calls, and RunEndOfFrame resumes those waiting for the end of the frame. A co_await inside a
 * running routine comes back through RoutineWait::await_suspend, which records the next wait for
 * Ready to judge. Stopping and cancelling only set flags; Sweep alone takes entries out of the
 * lists, after both steps.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/loop.h"
#include "engine/scene/routine_runner.h"

namespace brisvane {
namespace {

struct Runner {
  std::vector<std::unique_ptr<RoutineState>> routines;  // in start order
  std::vector<std::unique_ptr<TimedCall>> calls;        // in order of setting
  int64_t frame = 0;
  bool inEndOfFrame = false;
};

Runner& TheRunner() {
  static Runner runner;
  return runner;
}

const Node* NodeOf(const Component* owner) {
  return owner != nullptr && owner->Alive() ? &owner->GetNode() : nullptr;
}

}  // namespace

void RoutineWait::await_suspend(std::coroutine_handle<> frame) {
  if (state == nullptr) return;
  Runner& runner = TheRunner();
  state->resume_ = frame;
  state->wait_ = kind;
  state->frame_ = runner.frame;
  switch (kind) {
    case RoutineState::Wait::GameTime: state->until_ = Time::GameTime() + seconds; break;
    case RoutineState::Wait::RealTime: state->until_ = Time::UnscaledTime() + seconds; break;
    case RoutineState::Wait::EndOfFrame:
      // A wait begun in frame 7 before its end step keeps 7 and resumes in that step; one begun
      // during the step gets 8. Otherwise a routine started by a resumed one would be appended to
      // the list and resumed again in the same pass.
      if (runner.inEndOfFrame) ++state->frame_;
      break;
    case RoutineState::Wait::Until: state->test_ = std::move(test); break;
    case RoutineState::Wait::Finished: state->other_ = other; break;
    default: break;
  }
}

// Resumes a routine's innermost frame and reports a throw that ended it.
void RoutineRunner::Resume(RoutineState& state) {
  const Node* node = &state.owner_->GetNode();
  std::coroutine_handle<> frame = std::exchange(state.resume_, {});
  // The old wait is cleared before the resume, because the next co_await writes these same fields;
  // clearing them afterwards would wipe the new wait.
  state.wait_ = RoutineState::Wait::None;
  state.test_ = nullptr;
  state.other_ = {};
  // While this is set, Sweep keeps the frame and both steps pass it over, even if the routine
  // stops itself or destroys its owner.
  state.onStack_ = true;
  frame.resume();
  state.onStack_ = false;
  if (state.done_ && state.root_.promise().error) {
    std::exception_ptr error = std::exchange(state.root_.promise().error, nullptr);
    Loop::Guard(node, "routine", [&error] { std::rethrow_exception(error); });
  }
}

bool RoutineRunner::Ready(RoutineState& state, int64_t frame) {
  using Wait = RoutineState::Wait;
  // A wait recorded in frame 7 is first looked at in frame 8, so even a wait of zero seconds costs
  // a frame.
  if (state.frame_ >= frame) return false;
  switch (state.wait_) {
    case Wait::GameTime: return Time::GameTime() >= state.until_;
    case Wait::RealTime: return Time::UnscaledTime() >= state.until_;
    case Wait::NextFrame: return true;
    case Wait::Until: {
      bool passed = false;
      if (Loop::Guard(NodeOf(state.owner_), "routine's wait", [&] { passed = state.test_(); })) {
        state.stopped_ = true;
        return false;
      }
      return passed;
    }
    // An empty handle counts as ended. If the other routine ends earlier in this pass, the waiting
    // one resumes in the same frame; if it stands later in the list, one frame later.
    case Wait::Finished: return !(state.other_ && state.other_->Running());
    default: return false;
  }
}

RoutineRef RoutineRunner::Start(Component& owner, Routine routine) {
  if (!routine.handle_) return {};
  Runner& runner = TheRunner();
  auto state = std::make_unique<RoutineState>();
  RoutineState& started = *state;
  started.owner_ = &owner;
  // Ownership moves from the Routine to the state: its destructor finds an empty handle, and Sweep
  // destroys the frame.
  started.root_ = std::exchange(routine.handle_, {});
  started.root_.promise().state = &started;
  started.resume_ = started.root_;
  started.frame_ = runner.frame;
  // Listed before it runs, so that its first stretch can already be stopped by owner.
  runner.routines.push_back(std::move(state));
  RoutineRef ref(&started);
  Resume(started);
  return ref;
}

TimedCallRef RoutineRunner::After(Component& owner, float seconds, std::function<void()> call,
                                  float repeat) {
  Runner& runner = TheRunner();
  auto timed = std::make_unique<TimedCall>();
  timed->owner_ = &owner;
  timed->call_ = std::move(call);
  timed->due_ = Time::GameTime() + seconds;
  timed->repeat_ = repeat;
  timed->frame_ = runner.frame;
  TimedCallRef ref(timed.get());
  runner.calls.push_back(std::move(timed));
  return ref;
}

void RoutineRunner::StopOwnedBy(const std::unordered_set<const Component*>& owners) {
  if (owners.empty()) return;
  for (auto& state : TheRunner().routines) {
    if (owners.contains(state->owner_)) state->stopped_ = true;
  }
}

void RoutineRunner::CancelOwnedBy(const Component& owner) {
  for (auto& call : TheRunner().calls) {
    if (call->owner_ == &owner) call->cancelled_ = true;
  }
}

void RoutineRunner::Drop(const std::unordered_set<const Component*>& owners) {
  if (owners.empty()) return;
  Runner& runner = TheRunner();
  for (auto& state : runner.routines) {
    if (owners.contains(state->owner_)) {
      state->stopped_ = true;
      state->Kill();
    }
  }
  for (auto& call : runner.calls) {
    if (owners.contains(call->owner_)) {
      call->cancelled_ = true;
      call->Kill();
    }
  }
}

void RoutineRunner::BeginFrame() { ++TheRunner().frame; }

void RoutineRunner::RunStep() {
  Runner& runner = TheRunner();
  // Routines started meanwhile are appended; they have run already and wait for a later frame.
  for (std::size_t i = 0; i < runner.routines.size(); ++i) {
    RoutineState* state = runner.routines[i].get();
    if (state->Running() && !state->onStack_ && Ready(*state, runner.frame)) {
      Resume(*state);
    }
  }

  // Timed calls due now, earliest first; each fires at most once a frame.
  std::vector<TimedCallRef> due;
  for (auto& call : runner.calls) {
    if (!call->cancelled_ && call->frame_ < runner.frame && Time::GameTime() >= call->due_) {
      due.emplace_back(call.get());
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const TimedCallRef& a, const TimedCallRef& b) { return a->due_ < b->due_; });
  for (TimedCallRef& ref : due) {
    TimedCall* call = ref.Get();
    if (call == nullptr || call->cancelled_) continue;
    call->frame_ = runner.frame;
    if (call->repeat_ > 0) {
      // Counted from the due time, not from now: due at 10 with a repeat of 2 and fired at 10.3,
      // it is next due at 12. After a jump to 15 the calls for 10, 12 and 14 come in three
      // successive frames.
      call->due_ += call->repeat_;
    } else {
      // Marked before it runs; onStack_ keeps Sweep from freeing the function while it executes.
      call->cancelled_ = true;
    }
    call->onStack_ = true;
    Loop::Guard(NodeOf(call->owner_), "timed call", call->call_);
    call->onStack_ = false;
  }
  Sweep();
}

void RoutineRunner::RunEndOfFrame() {
  Runner& runner = TheRunner();
  runner.inEndOfFrame = true;
  for (std::size_t i = 0; i < runner.routines.size(); ++i) {
    RoutineState* state = runner.routines[i].get();
    if (state->Running() && !state->onStack_ && state->wait_ == RoutineState::Wait::EndOfFrame &&
        state->frame_ <= runner.frame) {
      Resume(*state);
    }
  }
  runner.inEndOfFrame = false;
  Sweep();
}

void RoutineRunner::Sweep() {
  Runner& runner = TheRunner();
  std::vector<std::unique_ptr<RoutineState>> ended, running;
  for (auto& state : runner.routines) {
    (state->Running() || state->onStack_ ? running : ended).push_back(std::move(state));
  }
  runner.routines = std::move(running);
  std::vector<std::unique_ptr<TimedCall>> spent, waiting;
  for (auto& call : runner.calls) {
    (call->cancelled_ && !call->onStack_ ? spent : waiting).push_back(std::move(call));
  }
  runner.calls = std::move(waiting);
  // Freeing a frame runs its locals' destructors, which may start routines: the lists are settled.
  for (auto& state : ended) {
    // Destroying the outermost frame destroys the awaited Routine objects held in it, whose
    // destructors free the inner frames; resume_ must not be destroyed as well.
    if (state->root_) state->root_.destroy();
  }
}

void RoutineRunner::Clear() {
  Runner& runner = TheRunner();
  for (auto& state : runner.routines) state->stopped_ = true;
  for (auto& call : runner.calls) call->cancelled_ = true;
  Sweep();
}

// Entries that have ended still count until the next Sweep.
std::size_t RoutineRunner::RoutineCount() { return TheRunner().routines.size(); }
std::size_t RoutineRunner::TimedCallCount() { return TheRunner().calls.size(); }

}  // namespace brisvane
