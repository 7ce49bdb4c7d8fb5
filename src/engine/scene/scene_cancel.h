#pragma once
// Withdrawing a background scene load before it comes in: a load read ahead for a scene that is
// no longer wanted would otherwise hold the head of the queue, or replace the scene that asked.

#include "engine/scene/scene.h"

namespace brisvane::Scenes {

// Drops the load from the queue, held or not, so that the scene is never built and the loads
// behind it move up; the handle then tests false. Not from inside a scene change.
void CancelLoad(const Ref<SceneLoad>& load);

}  // namespace brisvane::Scenes
