/*
 * Changes the player's base record, equipped items and account, and passes the changes on to the
 * game state, the UI or storage. Server data comes in through UpdatePlayerInfoBaseData and
 * UpdateUserAccount, which log exceptions from the update. The loadout lives inside User_BaseItem,
 * so a base message and EquipWeapon work on the same data.
 */
#include "game/model/player_data.h"

#include <exception>

#include "engine/core/log.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/records/record_json.h"
#include "game/model/managers/role_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/net/net_data.h"
#include "game/net/tavrin_net_work.h"
#include "game/wire/messages.wire.h"

namespace brisvane {

std::string PlayerData::ToJsonString() const { return record_json::Write(*this); }
void PlayerData::FromJsonString(std::string_view text) { record_json::Read(text, *this); }

const UserItem::UserWeaponItem& PlayerData::m_EquippedWeaponItem() const {
  return User_BaseItem.m_EquippedWeaponItem;
}
UserItem::UserWeaponItem& PlayerData::m_EquippedWeaponItem() {
  return User_BaseItem.m_EquippedWeaponItem;
}

// The amount is added, not set: a balance of 100 and an amount of -30 give 70.
void PlayerData::Offline_SetCash(int32_t amount) {
  User_BaseItem.m_Coin += amount;
  SaveNow();
}

void PlayerData::Offline_SetCoin(int32_t amount) {
  User_BaseItem.m_Gem += amount;
  SaveNow();
}

void PlayerData::SetPlayerLook(int32_t roleId, int32_t roleSkinId) {
  User_BaseItem.m_RoleId = roleId;
  User_BaseItem.m_RoleSkinId = roleSkinId;
  GameData::Instance().GameStateManager().SetPlayerRoleInfo(&User_BaseItem);
  SaveNow();
}

// Only alter_name_roleId_skinId changes the record, and an empty name then keeps the old one. Any
// other flag just publishes the record and refreshes the UI. Unlike SetPlayerLook, this does not
// call SaveNow.
void PlayerData::AlterBaseInfoAlter(const std::string& newName, int32_t roleId, int32_t roleSkinId,
                                    State::AlterBaseInfoFlag flag) {
  if (flag == State::AlterBaseInfoFlag::alter_name_roleId_skinId) {
    if (!newName.empty()) User_BaseItem.m_Name = newName;
    User_BaseItem.m_RoleId = roleId;
    User_BaseItem.m_RoleSkinId = roleSkinId;
  }
  GameData::Instance().GameStateManager().SetPlayerRoleInfo(&User_BaseItem);
  NetData::UpdateUI();
}

// Types 1 to 6 choose a slot and the look-up that fits it; 2 to 5 all read parts. An id that is
// not owned comes back at level 0 and is still applied to the slot. The count is only logged. An
// unknown type changes no slot, though the loadout is still published.
void PlayerData::EquipWeapon(int32_t itemType, int32_t itemId, int32_t count) {
  Log::Info(" EquipWeapon  type = {} id = {} num = {}", itemType, itemId, count);
  PlayerAssetData& assets = GameData::Instance().PlayerAssetData();
  UserItem::UserWeaponItem& loadout = m_EquippedWeaponItem();
  UserItem::WeaponItem* slot = nullptr;
  UserItem::WeaponItem item;
  switch (itemType) {
    case 1: slot = &loadout.m_Gun, item = assets.GetGunInfoItem(itemId); break;
    case 2: slot = &loadout.m_Sight, item = assets.GetPartInfoItem(itemId); break;
    case 3: slot = &loadout.m_Supportplate, item = assets.GetPartInfoItem(itemId); break;
    case 4: slot = &loadout.m_Handle, item = assets.GetPartInfoItem(itemId); break;
    case 5: slot = &loadout.m_Muzzle, item = assets.GetPartInfoItem(itemId); break;
    case 6: slot = &loadout.m_Bullet, item = assets.GetBulletInfoItem(itemId); break;
    default: break;
  }
  if (slot != nullptr) slot->UpdateData(item);
  GameData::Instance().GameStateManager().SetPlayerEquippedData(loadout);
  NetData::UpdateUI();
}

void PlayerData::UpdatePlayerInfoBaseData(const wire::CCBaseData& baseData) {
  try {
    User_BaseItem.UpdateData(baseData);
    ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
    // A table that is not loaded counts as an unknown id. If either the role or the skin is
    // unknown, both are replaced together.
    bool knownRole =
        tables.RoleCfg() && tables.RoleCfg()->Dict().ContainsKey(User_BaseItem.m_RoleId);
    bool knownSkin = tables.RoleSkinCfg() &&
                     tables.RoleSkinCfg()->Dict().ContainsKey(User_BaseItem.m_RoleSkinId);
    if (!knownRole || !knownSkin) {
      int32_t roleId = 0, skinId = 0;
      Mgr::RoleMgr::Instance().CreateRoleId_RoleSkinId(roleId, skinId);
      std::string currentName = User_BaseItem.m_Name;
      // The local record changes first, then the same name and ids go to the server; without a
      // network object only the local change happens.
      AlterBaseInfoAlter(currentName, roleId, skinId,
                         State::AlterBaseInfoFlag::alter_name_roleId_skinId);
      if (TavrinNetWork::Instance())
        TavrinNetWork::NetMgr().SendUpdateBaseInfoRequest(
            currentName, roleId, skinId,
            static_cast<int32_t>(State::AlterBaseInfoFlag::alter_name_roleId_skinId));
    }
    // Needed even when role and skin were known, because then AlterBaseInfoAlter has not run. The
    // loadout is published only here in either case.
    GameStateMgr& state = GameData::Instance().GameStateManager();
    state.SetPlayerEquippedData(m_EquippedWeaponItem());
    state.SetPlayerRoleInfo(&User_BaseItem);
  } catch (const std::exception& failure) {
    Log::Error("CCBaseData UpdatePlayerInfoBaseData errror !!!{}", failure.what());
  }
  NetData::UpdateUI();
}

void PlayerData::UpdateUserAccount(const wire::CCUserAccount& account) {
  try {
    User_AccountItem.UpdateData(account);
  } catch (const std::exception& failure) {
    Log::Error("PlayerData UpdateUserAccount error !!! {}", failure.what());
  }
  // Runs after a failed update too, so whatever the account then holds is saved.
  GameData::Instance().Save();
  NetData::UpdateUI();
}

}  // namespace brisvane
