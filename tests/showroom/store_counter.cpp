/*
 * Stores the raised count on start, before the wait for the next scene begins, so each start is
 * counted.
 */
#include "showroom/store_counter.h"

#include "engine/core/store.h"
#include "engine/scene/scene.h"

namespace brisvane::showroom {

void StoreCounter::OnStarted() {
  Store::SetInt(Key, Store::GetInt(Key) + 1);
  if (!NextScene.empty()) StartRoutine(MoveOn());
}

Routine StoreCounter::MoveOn() {
  co_await Seconds{Delay};
  Scenes::Load(NextScene);
}

}  // namespace brisvane::showroom
