/*
 * Stores the next scene's name before waiting, so that it is in place when the loading scene
 * starts.
 */
#include "game/single/uui_start.h"

#include "engine/core/store.h"
#include "engine/scene/scene.h"
#include "game/frame/base/scene_name_util.h"
#include "game/single/stage_exit.h"

namespace brisvane {

void UUIStart::OnStarted() { StartRoutine(Run()); }

Routine UUIStart::Run() {
  Store::SetText(kSceneNameKey, SceneNameUtil::StartScene);
  co_await Seconds(kTitleSeconds);
  Scenes::Load(SceneNameUtil::LoadingScene);
}

}  // namespace brisvane
