/*
 * Forwards routine calls to the shared runner and fires its two events from the engine's frame and
 * fixed-step callbacks.
 */
#include "game/frame/time/mono_helper.h"

#include <exception>

namespace brisvane {
namespace {

// A std::exception from a listener is logged here and goes no further, so it cannot break the
// caller's frame; other thrown types still pass through.
void FireLogged(Event<>& event, std::string_view step) {
  try {
    event.Fire();
  } catch (const std::exception& e) {
    Log::Error("MonoHelper {} error: {}", step, e.what());
  }
}

}  // namespace

RoutineRef MonoHelper::MyStartCoroutine(Routine sequence) {
  return Instance()->StartRoutine(std::move(sequence));
}

RoutineRef MonoHelper::MyStartCoroutine(std::string_view methodName, std::string_view) {
  // Called only for its side effect: the runner exists afterwards, even though no routine starts.
  Instance();
  Log::Error("MonoHelper has no routine named {}", methodName);
  return {};
}

void MonoHelper::MyStopCoroutine(RoutineRef sequence) { Instance()->StopRoutine(sequence); }

void MonoHelper::MyStopCoroutine(std::string_view) { Instance(); }

void MonoHelper::OnFrame() { FireLogged(UpdateEvent, "Update"); }
void MonoHelper::OnFixedStep() { FireLogged(FixedUpdateEvent, "FixedUpdate"); }

}  // namespace brisvane
