#pragma once
// The player's profile, saved on the device: the account record and the base record with name,
// currencies, cups, role, skin and the equipped loadout. It changes locally in this build
// (equipping, renaming, choosing a look, the older single-player screens' currencies); online the
// server's base and account data overwrite it through the network-data ledger.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/frame/base/state.h"
#include "game/frame/records/rw_data.h"
#include "game/model/records/account_records.h"
#include "game/model/records/user_base_item.h"

namespace brisvane {

namespace wire {
class CCBaseData;
class CCUserAccount;
}  // namespace wire

class PlayerData : public RWData {
 public:
  static constexpr std::string_view prefsKey = "PlayerData";

  const UserItem::UserAccountItem& Account() const { return User_AccountItem; }
  UserItem::UserAccountItem& Account() { return User_AccountItem; }
  void SetAccount(UserItem::UserAccountItem account) { User_AccountItem = std::move(account); }
  const UserItem::UserBaseItem& BaseItem() const { return User_BaseItem; }
  UserItem::UserBaseItem& BaseItem() { return User_BaseItem; }
  void SetBaseItem(UserItem::UserBaseItem baseItem) { User_BaseItem = std::move(baseItem); }
  std::string name() const { return User_BaseItem.m_Name; }
  int64_t coin() const { return User_BaseItem.m_Coin; }
  int64_t gem() const { return User_BaseItem.m_Gem; }
  int64_t roleid_face_head() const { return User_BaseItem.m_RoleId; }
  int64_t roleskinid_cloth() const { return User_BaseItem.m_RoleSkinId; }
  int64_t Cup() const { return User_BaseItem.m_Cup; }
  const UserItem::UserWeaponItem& m_EquippedWeaponItem() const;
  UserItem::UserWeaponItem& m_EquippedWeaponItem();

  // The older single-player screens call coins cash and gems coin. Both write the record at once.
  void Offline_SetCash(int32_t amount);
  void Offline_SetCoin(int32_t amount);
  void SetPlayerLook(int32_t roleId, int32_t roleSkinId);
  void AlterBaseInfoAlter(const std::string& name, int32_t roleId, int32_t roleSkinId,
                          State::AlterBaseInfoFlag flag);
  // Puts the owned item (or a locked one at level 0) into the slot of its type.
  void EquipWeapon(int32_t itemType, int32_t itemId, int32_t count);
  void UpdatePlayerInfoBaseData(const wire::CCBaseData& baseData);
  void UpdateUserAccount(const wire::CCUserAccount& account);

  template <class V>
  static void Members(V& v) {
    v.Property("Account", &PlayerData::JsonAccount, &PlayerData::SetAccount);
    v.Property("BaseItem", &PlayerData::JsonBaseItem, &PlayerData::SetBaseItem);
    v.Property("name", &PlayerData::name);
    v.Property("coin", &PlayerData::coin);
    v.Property("gem", &PlayerData::gem);
    v.Property("roleid_face_head", &PlayerData::roleid_face_head);
    v.Property("roleskinid_cloth", &PlayerData::roleskinid_cloth);
    v.Property("Cup", &PlayerData::Cup);
    v.Property("m_EquippedWeaponItem", &PlayerData::JsonLoadout);
    v.Static("prefsKey", std::string(prefsKey));
  }
  std::string ToJsonString() const override;
  void FromJsonString(std::string_view text) override;

 private:
  const UserItem::UserAccountItem& JsonAccount() const { return User_AccountItem; }
  const UserItem::UserBaseItem& JsonBaseItem() const { return User_BaseItem; }
  const UserItem::UserWeaponItem& JsonLoadout() const { return m_EquippedWeaponItem(); }
  // Writes the record under its key without flushing.
  void SaveNow() const { Save(prefsKey); }

  UserItem::UserAccountItem User_AccountItem;
  UserItem::UserBaseItem User_BaseItem;
};

}  // namespace brisvane
