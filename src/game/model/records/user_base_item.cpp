/*
 * Builds, copies and updates a player's base record and chooses the name to show for it. Both
 * message paths end in Apply, which writes just the fields the message carries. The loadout's role
 * is not independent data: SetRoleId derives it from m_AvatarId, so it has to run after the avatar
 * is in place.
 */
#include "game/model/records/user_base_item.h"

#include <vector>

#include "engine/core/random.h"
#include "game/model/records/guard.h"
#include "game/model/tables.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::UserItem {

namespace {
// Redraws of a robot name equal to the last one shown, before the repeat is accepted.
constexpr int kRobotNameTries = 16;
}  // namespace

UserBaseItem::UserBaseItem() { m_EquippedWeaponItem.SetRoleId(m_AvatarId); }

UserBaseItem UserBaseItem::Copy() const {
  UserBaseItem copy;
  Guarded("UserBaseItem ferror !!! ", [&] {
    copy = *this;
    // Replaces the loadout that plain assignment already copied, because its own Copy() starts
    // m_Part and m_Role over. The role is then set again from the avatar, but with a sight of 4003
    // the copy has m_Sight 4003 and m_Part 4000.
    copy.m_EquippedWeaponItem = m_EquippedWeaponItem.Copy();
    copy.m_EquippedWeaponItem.SetRoleId(copy.m_AvatarId);
  });
  return copy;
}

UserBaseItem::UserBaseItem(const wire::CCBaseData& data) : UserBaseItem() {
  // Drops the default "nil", so a message without a social id leaves the field empty.
  m_SocialId.clear();
  Apply(data, true);
}

void UserBaseItem::UpdateData(const UserBaseItem& other) {
  Guarded("UserBaseItem UpdateData ferror !!! ", [&] {
    m_Id = other.m_Id;
    m_Name = other.m_Name;
    m_Coin = other.m_Coin;
    m_Gem = other.m_Gem;
    m_Lv = other.m_Lv;
    m_Cup = other.m_Cup;
    m_Exp = other.m_Exp;
    m_AvatarId = other.m_AvatarId;
    m_SocialId = other.m_SocialId;
    m_RegionId = other.m_RegionId;
    m_Score = other.m_Score;
    m_EquippedWeaponItem.UpdateData(other.m_EquippedWeaponItem);
    // Overwrites the role just copied from the other loadout; it relies on m_AvatarId having been
    // assigned above.
    m_EquippedWeaponItem.SetRoleId(m_AvatarId);
    m_SyncAccountFlag = other.m_SyncAccountFlag;
    m_RoleId = other.m_RoleId;
    m_RoleSkinId = other.m_RoleSkinId;
    m_FirstBillTime = other.m_FirstBillTime;
    m_BillTime = other.m_BillTime;
    m_InitClientVersion = other.m_InitClientVersion;
  });
}

void UserBaseItem::UpdateData(const wire::CCBaseData& data) { Apply(data, false); }

// The constructor passes makeLoadout as true and UpdateData as false. A failure midway is logged
// and not passed on, so fields written before it keep their new values.
void UserBaseItem::Apply(const wire::CCBaseData& data, bool makeLoadout) {
  try {
    if (data.HasId()) m_Id = data.Id();
    if (data.HasName()) m_Name = data.Name();
    if (data.HasCoin()) m_Coin = data.Coin();
    if (data.HasGem()) m_Gem = data.Gem();
    if (data.HasCup()) m_Cup = data.Cup();
    if (data.HasExp()) m_Exp = data.Exp();
    if (data.HasLv()) m_Lv = data.Lv();
    if (data.HasAvatarId()) m_AvatarId = data.AvatarId();
    if (data.HasSocialId()) m_SocialId = data.SocialId();
    if (data.HasRegionId()) m_RegionId = data.RegionId();
    if (data.HasScore()) m_Score = data.Score();
    if (data.HasEquippedWeapon()) {
      if (makeLoadout) {
        m_EquippedWeaponItem = UserWeaponItem(data.EquippedWeapon());
      } else {
        m_EquippedWeaponItem.UpdateData(data.EquippedWeapon());
      }
      m_EquippedWeaponItem.SetRoleId(m_AvatarId);
    } else if (makeLoadout) {
      // The starting loadout, for the avatar the message gave.
      m_EquippedWeaponItem.SetRoleId(m_AvatarId);
    }
    if (data.HasSyncAccountFlag()) m_SyncAccountFlag = data.SyncAccountFlag();
    if (data.HasRoleId()) m_RoleId = data.RoleId();
    if (data.HasRoleSkinId()) m_RoleSkinId = data.RoleSkinId();
    if (data.HasFirstBillTime()) m_FirstBillTime = data.FirstBillTime();
    if (data.HasBillTime()) m_BillTime = data.BillTime();
    if (data.HasInitClientVersion()) m_InitClientVersion = data.InitClientVersion();
  } catch (const std::exception& failure) {
    Log::Error(makeLoadout ? "CCBaseData error !!!" : "CCBaseData error !!! ");
    Log::Error(failure.what());
  }
}

// A real player returns before the remembered pair is touched. For a computer opponent, the same
// stored name as last time gives back the remembered name, and a different one draws a new name.
std::string UserBaseItem::GetRealName(std::string& usingName, std::string& usingRobotName) const {
  if (!IsAI()) return m_Name;
  if (m_Name == usingName) return usingRobotName;
  Random& random = Random::Game();
  std::string name;
  const RobotNameCfg* robots = Tables().RobotNameCfg();
  // The non-empty check also protects the draw below, which indexes into rows.
  if (random.Value() >= 0.5f && robots && !robots->Dict().empty()) {
    std::vector<const RobotNameCfgItem*> rows;
    for (const auto& [id, row] : robots->Dict()) rows.push_back(row.get());
    auto draw = [&] { return rows[random.Range(0, static_cast<int32_t>(rows.size()))]->m_Name; };
    name = draw();
    // The first draw counts as try 1, so at most 15 redraws follow. With a single row a redraw
    // could not change anything, so the loop is skipped.
    for (int tries = 1; name == usingRobotName && rows.size() > 1 && tries < kRobotNameTries;
         ++tries) {
      name = draw();
    }
  } else {
    name = "guest" + std::to_string(random.Range(1000000, 9999999));
  }
  // The pair is written last because the loop above still compares against the previous robot
  // name.
  usingName = m_Name;
  usingRobotName = name;
  return name;
}

}  // namespace brisvane::UserItem
