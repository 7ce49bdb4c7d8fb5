/*
 * Holds the match-wide state and turns changes to it into events. Loadouts of both players pass
 * through one copy routine, and their role ids through one table check. The magazine count is
 * derived on demand from the player's loadout, the gun table and the owned gun's level, then kept
 * until the equipped gun's id differs from the one it was loaded for. Role checks and magazine
 * loads reach the config tables through GameData; while a table is null, the values that depend on
 * it stay as they were.
 */
#include "game/frame/game_state_mgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/dev/debugger_util.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"
#include "game/model/records/user_base_item.h"
#include "game/model/records/user_items.h"
#include "game/wire/player_data.wire.h"

namespace brisvane {

GameStateMgr::GameStateMgr() = default;

GameStateMgr::GameStateMgr(PlayerData* playerData) {
  // No listener can be registered yet, so the event fired by this copy reaches nobody.
  if (playerData != nullptr) SetPlayerEquippedData(playerData->m_EquippedWeaponItem());
}

// Defaulted here because the header only forward-declares UserWeaponItem, and unique_ptr needs the
// complete type to delete it.
GameStateMgr::~GameStateMgr() = default;

void GameStateMgr::SetGameMode(State::GameMode mode) {
  curGameMode = mode;
  // Overwrites any earlier SetRoomType, so a differing room type must be set after the mode.
  roomType = static_cast<int32_t>(mode);
}

void GameStateMgr::SetArenaId(int32_t id) {
  arenaId = id;
  OnChangeArenaId.Fire(id);
}

void GameStateMgr::SetG_euMatchState(State::MatchState state) {
  Log::Info("Match Set State {}  {}", EnumName(state), TimeUtil::GameTimeSeconds());
  matchState = state;
}

void GameStateMgr::CopyInto(std::unique_ptr<UserItem::UserWeaponItem>& own,
                            const UserItem::UserWeaponItem& loadout, Event<>& listeners) {
  try {
    if (own) {
      // An item already held is updated in place, so its address survives loadout changes.
      own->UpdateData(loadout);
    } else {
      own = std::make_unique<UserItem::UserWeaponItem>(loadout.Copy());
    }
  } catch (const std::exception& failure) {
    DebuggerUtil::LogException(failure);
    return;
  }
  // Outside the try block, so an exception thrown by a listener is not caught here.
  listeners.Fire();
}

void GameStateMgr::SetPlayerEquippedData(const UserItem::UserWeaponItem& loadout) {
  CopyInto(m_iEquippedWeapon, loadout, OnChangeEquippedId);
}

void GameStateMgr::SetPlayerEquippedData(const wire::CCEquippedWeapon& loadout) {
  SetPlayerEquippedData(UserItem::UserWeaponItem(loadout));
}

void GameStateMgr::SetOpponentEquippedData(const UserItem::UserWeaponItem& loadout) {
  CopyInto(m_iOpponentEquippedWeapon, loadout, OnChangeOpponentEquippedId);
}

void GameStateMgr::SetOpponentEquippedData(const wire::CCEquippedWeapon& loadout) {
  SetOpponentEquippedData(UserItem::UserWeaponItem(loadout));
}

void GameStateMgr::TakeRole(int32_t roleId, int32_t roleSkinId, int32_t& role, int32_t& skin) {
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  // The two ids are checked independently: from 10001/20001, a known role with an unknown skin
  // changes the role and leaves skin 20001.
  if (tables.RoleCfg() != nullptr && tables.RoleCfg()->Dict().ContainsKey(roleId)) role = roleId;
  if (tables.RoleSkinCfg() != nullptr && tables.RoleSkinCfg()->Dict().ContainsKey(roleSkinId))
    skin = roleSkinId;
}

void GameStateMgr::SetPlayerRoleInfo(int32_t roleId, int32_t roleSkinId) {
  TakeRole(roleId, roleSkinId, m_iPlayerRoleId, m_iPlayerRoleSkinId);
}

void GameStateMgr::SetPlayerRoleInfo(const UserItem::UserBaseItem* baseItem) {
  if (baseItem == nullptr) {
    Log::Error("GameStateMgr SetPlayerRoleInfo userBaseItem is null !!!");
    return;
  }
  SetPlayerRoleInfo(baseItem->m_RoleId, baseItem->m_RoleSkinId);
}

void GameStateMgr::SetPlayerRoleInfo(const wire::CCBaseData* baseData) {
  if (baseData == nullptr) Log::Error("GameStateMgr SetPlayerRoleInfo ccBaseData is null !!!");
}

void GameStateMgr::SetOpponentRoleInfo(int32_t roleId, int32_t roleSkinId) {
  TakeRole(roleId, roleSkinId, m_iOpponentRoleId, m_iOpponentRoleSkinId);
}

void GameStateMgr::SetOpponentRoleInfo(const UserItem::UserBaseItem* baseItem) {
  if (baseItem == nullptr) {
    Log::Error("GameStateMgr SetOpponentRoleInfo userBaseItem is null !!!");
    return;
  }
  SetOpponentRoleInfo(baseItem->m_RoleId, baseItem->m_RoleSkinId);
}

void GameStateMgr::SetOpponentRoleInfo(const wire::CCBaseData* baseData) {
  if (baseData == nullptr) Log::Error("GameStateMgr SetOpponentRoleInfo ccBaseData is null !!!");
}

void GameStateMgr::ReloadPlayerMagazineSize() {
  if (!m_iEquippedWeapon) return;
  const GunCfg* guns = GameData::Instance().ConfigFileMgr().GunCfg();
  if (guns == nullptr) return;
  CfgRow<GunCfgItem> row = (*guns)[m_iEquippedWeapon->m_Gun.m_Id];
  // A gun without a row, or with no magazine listed, has no magazine to load: an empty list is
  // treated as the missing row it stands for.
  if (!row || row->MagazineList.empty()) return;
  UserItem::WeaponItem owned = GameData::Instance().PlayerAssetData().GetGunInfoItem(row->m_Id);
  const auto& sizes = row->MagazineList;
  // With three sizes, level 5 gives index 2 and level -1 gives 0. The empty-list check above keeps
  // the upper bound from being -1, which std::clamp does not allow.
  int32_t level = std::clamp<int32_t>(owned.m_Lv, 0, static_cast<int32_t>(sizes.size()) - 1);
  // Id and size change together after every check, so an early return keeps the previous pair.
  playerGunId = row->m_Id;
  playerGunMagazineSize = sizes[static_cast<size_t>(level)];
}

int32_t GameStateMgr::GetPlayerMagazineSize() {
  // The same gun keeps its spent count; a new level of it counts only after a direct
  // ReloadPlayerMagazineSize call.
  if (!m_iEquippedWeapon || playerGunId != m_iEquippedWeapon->m_Gun.m_Id)
    ReloadPlayerMagazineSize();
  return playerGunMagazineSize;
}

bool GameStateMgr::ConsumPlayerMagazineSize(int32_t count) {
  if (!m_iEquippedWeapon || playerGunId != m_iEquippedWeapon->m_Gun.m_Id)
    ReloadPlayerMagazineSize();
  playerGunMagazineSize -= count;
  // Taking 1 from 3 leaves 2 and returns true; taking 1 from 1 returns false.
  return playerGunMagazineSize > 0;
}

void GameStateMgr::Update() {
  secTimer += Time::UnscaledDeltaTime();
  // The timer starts at 1, so the first frame with positive time fires at once.
  if (secTimer > 1) {
    // The excess is dropped: two 0.6 s frames reach 1.2, fire once and restart from 0. A 3 s frame
    // also fires once.
    secTimer = 0;
    ExecutePerSec.Fire();
  }
}

}  // namespace brisvane
