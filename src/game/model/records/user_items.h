#pragma once
// The item triple of the player's records, one owned or equipped item (gun, part, bullet, role or
// armour) and the loadout of nine such items. A new loadout is the starting one of a new player.

#include <cstdint>

namespace brisvane::wire {
class CCItem;
class CCWeaponItem;
class CCEquippedWeapon;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

// Type (Item::ItemType), id within the type, count.
struct ComItem {
  int32_t m_Type = 0;
  int32_t m_Id = 0;
  int64_t m_Num = 0;

  ComItem() = default;
  ComItem(int32_t type, int32_t id, int32_t num) : m_Type(type), m_Id(id), m_Num(num) {}
  explicit ComItem(const wire::CCItem& item);
  void UpdateData(int32_t type, int32_t id, int32_t num) { *this = ComItem(type, id, num); }
  void UpdateData(const ComItem& other) { *this = other; }
  void UpdateData(const wire::CCItem& item);
  bool operator==(const ComItem&) const = default;
};

struct WeaponItem {
  int32_t m_Id = 0;
  int32_t m_Lv = 0;      // from 0
  int32_t m_Num = 0;     // cards held, or bullets held
  int32_t m_Unlock = 0;  // 1 when owned

  WeaponItem() = default;
  WeaponItem(int32_t id, int32_t lv, int32_t num, int32_t unlock)
      : m_Id(id), m_Lv(lv), m_Num(num), m_Unlock(unlock) {}
  // Copies the fields present and marks the item owned.
  explicit WeaponItem(const wire::CCWeaponItem& item);
  void UpdateData(const WeaponItem& other) { *this = other; }
  // Copies every field, an absent one as 0, and marks the item owned.
  void UpdateData(const wire::CCWeaponItem& item);
  void UdpateData(int32_t id, int32_t lv, int32_t num, int32_t unlock) {
    *this = WeaponItem(id, lv, num, unlock);
  }
  void Reset() { *this = WeaponItem(); }
  bool operator==(const WeaponItem&) const = default;

  template <class V>
  static void Members(V& v) {
    v.Field("m_Id", &WeaponItem::m_Id);
    v.Field("m_Lv", &WeaponItem::m_Lv);
    v.Field("m_Num", &WeaponItem::m_Num);
    v.Field("m_Unlock", &WeaponItem::m_Unlock);
  }
};

class UserWeaponItem {
 public:
  static constexpr int32_t m_InitialGunId = 1000;
  static constexpr int32_t m_InitialBulletId = 5010;
  static constexpr int32_t m_InitialSightId = 4000;
  static constexpr int32_t m_InitialSupportplateId = 4200;
  static constexpr int32_t m_InitialHandleId = 4400;
  static constexpr int32_t m_InitialMuzzleId = 4600;
  static constexpr int32_t m_InitialRoleId = 10001;
  static constexpr int32_t m_InitialArmorId = 50001;

  WeaponItem m_Gun;
  WeaponItem m_Bullet;
  WeaponItem m_Sight;
  WeaponItem m_Supportplate;
  WeaponItem m_Handle;
  WeaponItem m_Muzzle;
  WeaponItem m_Part;  // a second copy of the sight's values
  WeaponItem m_Role;
  WeaponItem m_Armor;

  UserWeaponItem();
  // Each of the six slots made from its nested item (present fields, owned).
  explicit UserWeaponItem(const wire::CCEquippedWeapon& weapon);

  // The loadout's own copy: the six slots and the armour, with the second sight copy and the role
  // starting over.
  UserWeaponItem Copy() const;
  // Copies all nine slots.
  void UpdateData(const UserWeaponItem& other);
  // The six slots take every field of their nested items; the second sight follows the sight;
  // role and armour stay.
  void UpdateData(const wire::CCEquippedWeapon& weapon);
  // The role that the role rules give for an avatar picture.
  void SetRoleId(int32_t avatarId);

  template <class V>
  static void Members(V& v) {
    v.Static("m_InitialGunId", m_InitialGunId);
    v.Static("m_InitialBulletId", m_InitialBulletId);
    v.Static("m_InitialSightId", m_InitialSightId);
    v.Static("m_InitialSupportplateId", m_InitialSupportplateId);
    v.Static("m_InitialHandleId", m_InitialHandleId);
    v.Static("m_InitialMuzzleId", m_InitialMuzzleId);
    v.Static("m_InitialRoleId", m_InitialRoleId);
    v.Static("m_InitialArmorId", m_InitialArmorId);
    v.Field("m_Gun", &UserWeaponItem::m_Gun);
    v.Field("m_Bullet", &UserWeaponItem::m_Bullet);
    v.Field("m_Sight", &UserWeaponItem::m_Sight);
    v.Field("m_Supportplate", &UserWeaponItem::m_Supportplate);
    v.Field("m_Handle", &UserWeaponItem::m_Handle);
    v.Field("m_Muzzle", &UserWeaponItem::m_Muzzle);
    v.Field("m_Part", &UserWeaponItem::m_Part);
    v.Field("m_Role", &UserWeaponItem::m_Role);
    v.Field("m_Armor", &UserWeaponItem::m_Armor);
  }
};

}  // namespace brisvane::UserItem
