/*
 * Finds an arena's scene kind in the arena table and classifies scenes by name. IsGameScene,
 * IsMianUI and IsLoading look at the loaded scene, while IsBattleScene judges the name it is
 * given.
 */
#include "game/frame/base/scene_name_util.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {

SceneNameUtil::SceneType SceneNameUtil::GetSceneTypeByRoomId(int32_t arenaId) {
  const ArenaCfg* arenas = GameData::Instance().ConfigFileMgr().ArenaCfg();
  // A null table yields an empty row, so it ends in the same fallback as an unknown id.
  CfgRow<ArenaCfgItem> arena = arenas != nullptr ? (*arenas)[arenaId] : CfgRow<ArenaCfgItem>();
  if (!arena) {
    Log::Error("not find room id: {}", arenaId);
    return SceneType::SceneStadium;
  }
  return static_cast<SceneType>(arena->m_SceneId);
}

// "MainUI" passes here, though IsBattleScene rejects it.
bool SceneNameUtil::IsGameScene() {
  const std::string& name = Scenes::CurrentName();
  return name != StartScene && name != LoadingScene;
}

bool SceneNameUtil::IsBattleScene(std::string_view sceneName) {
  return !sceneName.empty() && sceneName != StartScene && sceneName != LoadingScene &&
         sceneName != MainUIScene;
}

bool SceneNameUtil::IsMianUI() { return Scenes::CurrentName() == MainUIScene; }

bool SceneNameUtil::IsLoading() { return !IsGameScene(); }

void SceneLayer::SetLayerRecursively(Node* node, int32_t layer) {
  if (node != nullptr) node->SetLayerRecursively(layer);
}

}  // namespace brisvane
