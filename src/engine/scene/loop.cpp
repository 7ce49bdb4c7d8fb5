/*
 * Drives the game one frame at a time, calling the scene graph, the routine runner and the
 * registered systems in a fixed order. Systems are kept in one list per step, each tied to an
 * owner, and every call to them goes through Guard so that a throw ends that system's turn and not
 * the frame. The backlog of fixed time, the switches and the counters live in one static state
 * that lasts between frames. Destruction, scene change and freeing close the frame, after the code
 * that may still use the doomed objects has run.
 */
#include "engine/scene/loop.h"

#include <array>
#include <chrono>
#include <exception>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_graph.h"

namespace brisvane {
namespace {

constexpr int kMaxFixedSteps = 8;  // a long frame catches up this far and drops the rest

struct System {
  Ref<Object> owner;
  std::function<void()> run;
};

struct LoopState {
  // Indexed by FrameStep cast to int, so the size must match the number of its values.
  std::array<std::vector<System>, 4> systems;
  double fixedBacklog = 0;  // game seconds not yet covered by fixed steps
  bool drawing = true;
  double drawStepMs = 0;
  bool quitRequested = false;
  int caught = 0;
};

// Built on first use, so a system can be added before the first frame.
LoopState& State() {
  static LoopState state;
  return state;
}

void RunSystems(FrameStep step) {
  auto& systems = State().systems[static_cast<int>(step)];
  // The size is read afresh on each pass, so a system added to this step while it runs gets its
  // first call in the same frame.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (!systems[i].owner) continue;
    std::function<void()> run = systems[i].run;  // the list may grow while it runs
    Loop::Guard(nullptr, "system", run);
  }
  // Dead owners are dropped only after the loop; erasing inside it would shift the entries under
  // the index.
  std::erase_if(systems, [](const System& s) { return !s.owner; });
}

// Spends the frame's time in whole steps and carries the remainder over. With a step of 0.02 s, a
// frame of 0.05 s runs two steps and leaves 0.01 s for the next frame.
void RunFixedSteps() {
  LoopState& state = State();
  state.fixedBacklog += Time::DeltaTime();
  float step = Time::FixedDeltaTime();
  if (step <= 0) return;
  for (int i = 0; state.fixedBacklog >= step; ++i) {
    // Reached only when eight steps were not enough: a frame of 1 s at 0.02 s runs 0.16 s and
    // drops the other 0.84 s, so slow frames can't pile up ever more work.
    if (i == kMaxFixedSteps) {
      state.fixedBacklog = 0;
      break;
    }
    state.fixedBacklog -= step;
    Time::BeginFixedStep();
    SceneGraph::RunHook(SceneGraph::Hook::FixedStep);
    Time::EndFixedStep();
  }
}

}  // namespace

void Loop::Frame(float unscaledDelta) {
  Time::BeginFrame(unscaledDelta);
  RoutineRunner::BeginFrame();
  Input::BeginFrame();
  RunSystems(FrameStep::Input);
  SceneGraph::RunStarts();
  RunFixedSteps();
  SceneGraph::RunHook(SceneGraph::Hook::Frame);
  RunSystems(FrameStep::Tweens);
  RoutineRunner::RunStep();
  RunSystems(FrameStep::Clips);
  // Catches components that became ready during this frame, so they are started before the
  // AfterFrame hook.
  SceneGraph::RunStarts();
  SceneGraph::RunHook(SceneGraph::Hook::AfterFrame);
  State().drawStepMs = 0;
  if (State().drawing) {
    const auto start = std::chrono::steady_clock::now();
    RunSystems(FrameStep::Draw);
    State().drawStepMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  RoutineRunner::RunEndOfFrame();
  SceneGraph::RunDestructions();
  SceneGraph::RunSceneChange();
  RoutineRunner::Sweep();
  SceneGraph::FreeDestroyed();
}

void Loop::AddSystem(FrameStep step, Object* owner, std::function<void()> system) {
  State().systems[static_cast<int>(step)].push_back({Ref<Object>(owner), std::move(system)});
}

void Loop::SetDrawing(bool on) { State().drawing = on; }
double Loop::LastDrawStepMs() { return State().drawStepMs; }

// The node's path is read only after a throw, so a node passed here must outlive the call. A null
// node is logged as "(engine)".
bool Loop::Guard(const Node* node, std::string_view what, const std::function<void()>& call) {
  std::string message;
  try {
    call();
    return false;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "an exception of unknown type";
  }
  ++State().caught;
  Log::Error("{}: {} threw: {}", node != nullptr ? node->Path() : std::string("(engine)"), what,
             message);
  return true;
}

int Loop::CaughtCount() { return State().caught; }

void Loop::SendFocus(bool focused) { SceneGraph::SendFocus(focused); }
void Loop::SendPause(bool paused) { SceneGraph::SendPause(paused); }

void Loop::RequestQuit() { State().quitRequested = true; }
bool Loop::QuitRequested() { return State().quitRequested; }

// The quit hook goes out while the scenes still stand; only then are they destroyed, the routines
// cleared and the memory freed. Registered systems, the drawing switch and the throw count carry
// over.
void Loop::Shutdown() {
  SceneGraph::SendQuit();
  SceneGraph::DestroyAllScenes();
  RoutineRunner::Clear();
  SceneGraph::FreeDestroyed();
  State().fixedBacklog = 0;
  State().quitRequested = false;  // a loop started after this one runs until asked again
}

}  // namespace brisvane
