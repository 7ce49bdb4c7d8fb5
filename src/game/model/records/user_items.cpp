/*
 * Turns item messages into item records and maintains the nine-slot loadout. A loadout starts from
 * fixed ids, a message then replaces six slots, and SetRoleId takes the role from RoleMgr. Copy()
 * does not carry the role over, so its caller has to set the role again.
 */
#include "game/model/records/user_items.h"

#include "game/model/managers/role_mgr.h"
#include "game/model/records/guard.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::UserItem {

ComItem::ComItem(const wire::CCItem& item) { UpdateData(item); }

void ComItem::UpdateData(const wire::CCItem& item) {
  m_Type = item.Type();
  m_Id = item.Id();
  m_Num = item.Num();
}

WeaponItem::WeaponItem(const wire::CCWeaponItem& item) {
  Guarded("CCWeaponItem error!!! ", [&] {
    if (item.HasId()) m_Id = item.Id();
    if (item.HasLv()) m_Lv = item.Lv();
    if (item.HasNum()) m_Num = item.Num();
    // Appearing in a message is what marks an item owned; as the last step, it is not reached if a
    // read above throws.
    m_Unlock = 1;
  });
}

void WeaponItem::UpdateData(const wire::CCWeaponItem& item) {
  m_Id = item.Id();
  m_Lv = item.Lv();
  m_Num = item.Num();
  m_Unlock = 1;
}

// m_Part copies m_Sight, so m_Sight must stay declared before it: members are initialised in
// declaration order.
UserWeaponItem::UserWeaponItem()
    : m_Gun(m_InitialGunId, 0, 0, 0),
      m_Bullet(m_InitialBulletId, 0, 0, 0),
      m_Sight(m_InitialSightId, 0, 0, 0),
      m_Supportplate(m_InitialSupportplateId, 0, 0, 0),
      m_Handle(m_InitialHandleId, 0, 0, 0),
      m_Muzzle(m_InitialMuzzleId, 0, 0, 0),
      m_Part(m_Sight),
      m_Role(m_InitialRoleId, 0, 0, 0),
      m_Armor(m_InitialArmorId, 0, 0, 0) {}

UserWeaponItem UserWeaponItem::Copy() const {
  UserWeaponItem copy;
  copy.m_Gun = m_Gun;
  copy.m_Bullet = m_Bullet;
  copy.m_Sight = m_Sight;
  copy.m_Supportplate = m_Supportplate;
  copy.m_Handle = m_Handle;
  copy.m_Muzzle = m_Muzzle;
  copy.m_Armor = m_Armor;
  return copy;
}

// Role, armour and m_Part keep their starting values from the delegated constructor, so a sight of
// 4003 leaves m_Part at 4000 until an update.
UserWeaponItem::UserWeaponItem(const wire::CCEquippedWeapon& weapon) : UserWeaponItem() {
  m_Gun = WeaponItem(weapon.Gun());
  m_Sight = WeaponItem(weapon.Sight());
  m_Supportplate = WeaponItem(weapon.SupportPlate());
  m_Handle = WeaponItem(weapon.Handle());
  m_Muzzle = WeaponItem(weapon.Muzzle());
  m_Bullet = WeaponItem(weapon.Bullet());
}

void UserWeaponItem::UpdateData(const UserWeaponItem& other) {
  m_Gun = other.m_Gun;
  m_Bullet = other.m_Bullet;
  m_Sight = other.m_Sight;
  m_Supportplate = other.m_Supportplate;
  m_Handle = other.m_Handle;
  m_Muzzle = other.m_Muzzle;
  m_Part = other.m_Part;
  m_Role = other.m_Role;
  m_Armor = other.m_Armor;
}

void UserWeaponItem::UpdateData(const wire::CCEquippedWeapon& weapon) {
  m_Gun.UpdateData(weapon.Gun());
  m_Sight.UpdateData(weapon.Sight());
  m_Supportplate.UpdateData(weapon.SupportPlate());
  m_Handle.UpdateData(weapon.Handle());
  m_Muzzle.UpdateData(weapon.Muzzle());
  m_Bullet.UpdateData(weapon.Bullet());
  // Has to follow the sight's update, or it would copy the previous sight.
  m_Part = m_Sight;
}

// Rebuilds the slot, so any level, count or owned mark the role had goes back to 0.
void UserWeaponItem::SetRoleId(int32_t avatarId) {
  m_Role = WeaponItem(Mgr::RoleMgr::Instance().GetRoleIdOfAvatar(avatarId), 0, 0, 0);
}

}  // namespace brisvane::UserItem
