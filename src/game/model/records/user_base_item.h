#pragma once
// The base record of a player (the local player, an opponent or a mail sender). A new base record
// is the starting profile of a new player.

#include <cstdint>
#include <string>

#include "game/model/records/account_records.h"
#include "game/model/records/user_items.h"

namespace brisvane::wire {
class CCBaseData;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

class UserBaseItem {
 public:
  std::string m_Id;  // empty or "-1" for a computer opponent
  std::string m_Name = "Offline_001";
  int64_t m_Coin = 500;
  int64_t m_Gem = 10;
  int32_t m_Lv = 1;
  int64_t m_Cup = 0;
  int64_t m_Exp = 0;
  int32_t m_AvatarId = 0;
  std::string m_SocialId = "nil";
  int32_t m_RegionId = 0;
  int32_t m_Score = 1000;
  UserWeaponItem m_EquippedWeaponItem;
  bool m_SyncAccountFlag = false;
  int32_t m_RoleId = 10001;
  int32_t m_RoleSkinId = 20001;
  int64_t m_FirstBillTime = 0;  // 0: never paid
  int64_t m_BillTime = 0;
  std::string m_InitClientVersion = "nil";

  UserBaseItem();
  // The fields present; without a loadout in the message the record gets the starting one.
  explicit UserBaseItem(const wire::CCBaseData& data);

  // The record's own copy: every member, the loadout by its copy rule with the role set again.
  UserBaseItem Copy() const;
  void UpdateData(const UserBaseItem& other);
  // The fields present; a loadout in the message updates the one held.
  void UpdateData(const wire::CCBaseData& data);

  bool IsAI() const { return m_Id.empty() || m_Id == aiId; }
  bool IsBindFackbook() const { return IsLinkSet(m_SocialId); }
  bool IsBill() const { return m_FirstBillTime != nilBillTime; }
  std::string GetRealSocialId() const { return RealSocialId(m_SocialId); }
  // The name to show. A computer opponent gets a made-up name, kept stable through the two names
  // the caller remembers (its stored name and the name shown for it), which this updates.
  std::string GetRealName(std::string& usingName, std::string& usingRobotName) const;

  template <class V>
  static void Members(V& v) {
    v.Field("m_Id", &UserBaseItem::m_Id);
    v.Field("m_Name", &UserBaseItem::m_Name);
    v.Field("m_Coin", &UserBaseItem::m_Coin);
    v.Field("m_Gem", &UserBaseItem::m_Gem);
    v.Field("m_Lv", &UserBaseItem::m_Lv);
    v.Field("m_Cup", &UserBaseItem::m_Cup);
    v.Field("m_Exp", &UserBaseItem::m_Exp);
    v.Field("m_AvatarId", &UserBaseItem::m_AvatarId);
    v.Field("m_SocialId", &UserBaseItem::m_SocialId);
    v.Field("m_RegionId", &UserBaseItem::m_RegionId);
    v.Field("m_Score", &UserBaseItem::m_Score);
    v.Field("m_EquippedWeaponItem", &UserBaseItem::m_EquippedWeaponItem);
    v.Field("m_SyncAccountFlag", &UserBaseItem::m_SyncAccountFlag);
    v.Field("m_RoleId", &UserBaseItem::m_RoleId);
    v.Field("m_RoleSkinId", &UserBaseItem::m_RoleSkinId);
    v.Field("m_FirstBillTime", &UserBaseItem::m_FirstBillTime);
    v.Field("m_BillTime", &UserBaseItem::m_BillTime);
    v.Field("m_InitClientVersion", &UserBaseItem::m_InitClientVersion);
  }

 private:
  static constexpr const char* aiId = "-1";
  static constexpr int64_t nilBillTime = 0;
  // Applies the fields present in the wire order.
  void Apply(const wire::CCBaseData& data, bool makeLoadout);
};

}  // namespace brisvane::UserItem
