#pragma once
// The root of the game's data, made on first use and kept for the life of the process. It owns
// the saved records, the player's records, the network-data ledger, the game state, the
// interaction blackboard and the table registry, and holds an online match's scene data. Reloading
// a saved record replaces it, so everything reaches these objects through Instance() at the
// moment of use and keeps no pointer to a saved record.

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace brisvane {

class ConfigFileDataMgr;
class GameStateMgr;
class InteractData;
class NetData;
class OfflineData;
class PlayerAssetData;
class PlayerComData;
class PlayerData;
class SettingData;
class PlaySceneData;  // the battle scene data of a match

BRISVANE_ENUM(EuCameraState, eu_ready_state = 0, eu_gaming_state = 1, eu_over_state = 2,
              eu_playing_ui_anim = 3, eu_display_end_ui = 4)

class GameData {
 public:
  // The root; the first call builds it and stores it only once the build has finished.
  static GameData& Instance();
  // Makes sure the root exists.
  static void Load() { Instance(); }

  brisvane::PlayerData& PlayerData() { return *playerData; }
  brisvane::PlayerAssetData& PlayerAssetData() { return *playerAssetData; }
  brisvane::PlayerComData& PlayerComData() { return *playerComData; }
  brisvane::NetData& NetData() { return *netData; }
  // None outside an online match.
  brisvane::PlaySceneData* PlaySceneData() { return playSceneData.get(); }
  brisvane::SettingData& SettingData() { return *settingData; }
  brisvane::InteractData& InteractData() { return *interactData; }
  ConfigFileDataMgr& ConfigFileMgr() { return *configFileMgr; }
  GameStateMgr& GameStateManager() { return *stateMgr; }
  brisvane::OfflineData& OfflineData() { return *offlineData; }

  EuCameraState g_euGameState() const { return m_euState; }
  void SetG_euGameState(EuCameraState state) { m_euState = state; }

  // Writes the settings, the player record and the single-player progress, then flushes.
  void Save();
  // Reloads the three saved records and hands the loadout to the game state.
  void LoadAfterSave();
  // Reloads the player record alone.
  void Player_Role_LoadAfterSave();
  // Resets the interaction state and the network-data ledger; the saved records stay.
  void ReloadGame();
  void InitPlayerLookInfo();

  // Fired after the sound-effect and the music volumes change.
  Event<> onChangeSoundVolume;
  Event<> onChangeMusicVolume;

  // The battle's scene data; the online match and recovery handlers replace it.
  std::shared_ptr<brisvane::PlaySceneData> playSceneData;

  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;
  ~GameData();

 private:
  GameData();

  std::unique_ptr<brisvane::PlayerData> playerData;
  std::unique_ptr<brisvane::PlayerAssetData> playerAssetData;
  std::unique_ptr<brisvane::PlayerComData> playerComData;
  std::unique_ptr<brisvane::NetData> netData;
  std::unique_ptr<brisvane::SettingData> settingData;
  std::unique_ptr<brisvane::InteractData> interactData;
  std::unique_ptr<ConfigFileDataMgr> configFileMgr;
  std::unique_ptr<GameStateMgr> stateMgr;
  std::unique_ptr<brisvane::OfflineData> offlineData;
  EuCameraState m_euState = EuCameraState::eu_ready_state;

  static std::unique_ptr<GameData> g_Instance;
  static GameData* building_;
};

}  // namespace brisvane
