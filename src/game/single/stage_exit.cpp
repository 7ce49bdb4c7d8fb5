/*
 * Turns a stage id into a scene name and changes scenes by way of the loading scene.
 */
#include "game/single/stage_exit.h"

#include "engine/core/store.h"
#include "engine/scene/scene.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"

namespace brisvane {

std::string StageSceneName(int32_t stageId) {
  const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg();
  // Checked first because the row is dereferenced below.
  if (stages == nullptr || !stages->Dict().ContainsKey(stageId)) return "";
  return EnumName(static_cast<SceneNameUtil::SceneType>((*stages)[stageId]->m_Scene));
}

void LoadThroughLoading(std::string_view sceneName) {
  // Stored before the load, so the loading scene finds its destination.
  Store::SetText(kSceneNameKey, sceneName);
  Scenes::Load(SceneNameUtil::LoadingScene);
}

}  // namespace brisvane
