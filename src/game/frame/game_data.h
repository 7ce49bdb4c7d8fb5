#pragma once
// The root of the game's data, made on first use and kept for the life of the process. It owns
// the saved records, the player's records, the game state and the table registry; everything
// reaches them through Instance() at the moment of use, since reloading a record replaces it.

#include <memory>

#include "game/config/config_file_data_mgr.h"

namespace brisvane {

class GameData {
 public:
  // The root; the first call builds it and stores it only once the build has finished.
  static GameData& Instance();
  // Makes sure the root exists.
  static void Load() { Instance(); }

  ConfigFileDataMgr& ConfigFileMgr() { return *configFileMgr; }

  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

 private:
  GameData();

  // TODO(PlayerData): playerData, loaded from the store under "PlayerData".
  // TODO(PlayerAssetData): playerAssetData, in memory only.
  // TODO(PlayerComData): playerComData, in memory only.
  // TODO(NetData): netData, the tracker of server-data states.
  // TODO(PlaySceneData): playSceneData, set by the online match handlers.
  // TODO(SettingData): settingData, loaded from the store under "SettingData".
  // TODO(InteractData): interactData, the cross-screen blackboard.
  std::unique_ptr<ConfigFileDataMgr> configFileMgr;
  // TODO(GameStateMgr): stateMgr, built from the player record's loadout.
  // TODO(OfflineData): offlineData, loaded from the store under "OfflineData".

  static std::unique_ptr<GameData> g_Instance;
};

}  // namespace brisvane
