#pragma once
// The routine runner for plain classes: timed step sequences and per-frame and fixed-step
// listeners, on a component made on demand in the current scene (so a scene change ends them).

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "game/frame/base/singleton.h"

namespace brisvane {

class MonoHelper final : public MonoSingleton<MonoHelper> {
 public:
  Event<> UpdateEvent;
  Event<> FixedUpdateEvent;

  static RoutineRef MyStartCoroutine(Routine sequence);
  // By the name of a routine of the runner, which has none: logged, and nothing starts.
  static RoutineRef MyStartCoroutine(std::string_view methodName, std::string_view value = {});
  static void MyStopCoroutine(RoutineRef sequence);
  // Stops what was started by that name; a sequence started as an object is not stopped by name.
  static void MyStopCoroutine(std::string_view methodName);

  template <class C>
  static void AddUpdateListener(C* owner, void (C::*method)()) {
    Instance()->UpdateEvent.Add(owner, method);
  }
  template <class C>
  static void RemoveUpdateListener(C* owner, void (C::*method)()) {
    Instance()->UpdateEvent.Remove(owner, method);
  }
  template <class C>
  static void AddFixedUpdateListener(C* owner, void (C::*method)()) {
    Instance()->FixedUpdateEvent.Add(owner, method);
  }
  template <class C>
  static void RemoveFixedUpdateListener(C* owner, void (C::*method)()) {
    Instance()->FixedUpdateEvent.Remove(owner, method);
  }

 protected:
  void OnFrame() override;
  void OnFixedStep() override;
};

}  // namespace brisvane
