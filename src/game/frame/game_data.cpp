/*
 * Builds, saves and reloads the root object that owns the game's records. Instance() creates it on
 * demand, and the constructor makes the parts in an order that later parts rely on. Saving and
 * loading use the same three keys, while the other records live only in memory.
 */
#include "game/frame/game_data.h"

#include "engine/core/store.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/singleton_registry.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/records/setting_data.h"
#include "game/model/interact_data.h"
#include "game/model/offline_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/net/net_data.h"

namespace brisvane {

std::unique_ptr<GameData> GameData::g_Instance;

// Set only while the constructor runs, so that a nested Instance() call can find the unfinished
// root.
GameData* GameData::building_ = nullptr;

GameData& GameData::Instance() {
  if (!g_Instance) {
    // A record built while the root is built (a default role looked up in the tables) sees the
    // root under construction, with its empty table registry, rather than starting another one.
    if (building_ != nullptr) return *building_;
    // The constructor is private, so make_unique cannot call it. If it throws, g_Instance stays
    // empty and the next call tries again.
    std::unique_ptr<GameData> root(new GameData());
    g_Instance = std::move(root);
    SingletonRegistry::Made([] { g_Instance.reset(); });
  }
  return *g_Instance;
}

GameData::GameData() {
  building_ = this;
  // Its destructor clears building_ even when a load throws, so no pointer to a destroyed root
  // remains.
  struct Built {
    ~Built() { building_ = nullptr; }
  } built;
  // The registry stays empty until a loader fills it, so making it first changes nothing else.
  configFileMgr = std::make_unique<ConfigFileDataMgr>();
  settingData = RWData::Load<brisvane::SettingData>(SettingData::prefsKey);
  playerData = RWData::Load<brisvane::PlayerData>(PlayerData::prefsKey);
  offlineData = RWData::Load<brisvane::OfflineData>(OfflineData::prefsKey);
  playerAssetData = std::make_unique<brisvane::PlayerAssetData>();
  playerComData = std::make_unique<brisvane::PlayerComData>();
  netData = std::make_unique<brisvane::NetData>();
  // Takes the player record's pointer, so that record must be loaded by now.
  stateMgr = std::make_unique<GameStateMgr>(playerData.get());
  interactData = std::make_unique<brisvane::InteractData>();
}

// Defined here because destroying the owned parts needs their full types, which the header only
// declares.
GameData::~GameData() = default;

void GameData::Save() {
  settingData->Save(SettingData::prefsKey);
  playerData->Save(PlayerData::prefsKey);
  offlineData->Save(OfflineData::prefsKey);
  Store::Flush();
}

// Changes not yet saved are lost, and references to the three old records dangle afterwards.
void GameData::LoadAfterSave() {
  settingData = RWData::Load<brisvane::SettingData>(SettingData::prefsKey);
  playerData = RWData::Load<brisvane::PlayerData>(PlayerData::prefsKey);
  offlineData = RWData::Load<brisvane::OfflineData>(OfflineData::prefsKey);
  // Must follow the reload, so that the loadout comes from the new record.
  stateMgr->SetPlayerEquippedData(playerData->m_EquippedWeaponItem());
}

// Unlike LoadAfterSave, this leaves the game state's loadout as it was.
void GameData::Player_Role_LoadAfterSave() {
  playerData = RWData::Load<brisvane::PlayerData>(PlayerData::prefsKey);
}

void GameData::ReloadGame() {
  interactData->ResetState();
  netData->ResetState();
}

// Copies the look from the current player record, so after a reload it has to be called again to
// pass on a changed role or skin.
void GameData::InitPlayerLookInfo() {
  stateMgr->SetPlayerRoleInfo(static_cast<int32_t>(playerData->roleid_face_head()),
                              static_cast<int32_t>(playerData->roleskinid_cloth()));
}

}  // namespace brisvane
