#include "game/frame/game_data.h"

namespace brisvane {

std::unique_ptr<GameData> GameData::g_Instance;

GameData& GameData::Instance() {
  if (!g_Instance) {
    // Nothing built here may use Instance(): the root is stored only after its constructor.
    std::unique_ptr<GameData> root(new GameData());
    g_Instance = std::move(root);
  }
  return *g_Instance;
}

GameData::GameData() {
  // TODO(SettingData): settingData = RWData::Load<SettingData>("SettingData").
  // TODO(PlayerData): playerData = RWData::Load<PlayerData>("PlayerData").
  // TODO(OfflineData): offlineData = RWData::Load<OfflineData>("OfflineData").
  // TODO(PlayerAssetData): playerAssetData = a new PlayerAssetData.
  // TODO(PlayerComData): playerComData = a new PlayerComData.
  // TODO(NetData): netData = a new NetData.
  // TODO(GameStateMgr): stateMgr = a new GameStateMgr given playerData.
  // TODO(InteractData): interactData = a new InteractData.
  configFileMgr = std::make_unique<ConfigFileDataMgr>();
}

}  // namespace brisvane
