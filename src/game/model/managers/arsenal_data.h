#pragma once
// The saved record of which owned weapon cards the player has looked at, so that the arsenal can
// mark the others as new. Up to 200 item ids are recorded, in the order they were first marked;
// the items of the starting loadout always count as looked at.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/records/rw_data.h"

namespace brisvane::Mgr {

struct WeaponItem_LookState {
  int32_t m_Id = -1;        // -1: a free slot
  int32_t m_LookState = 0;  // non-zero: looked at

  WeaponItem_LookState() = default;
  WeaponItem_LookState(int32_t id, int32_t lookState) : m_Id(id), m_LookState(lookState) {}

  template <class V>
  static void Members(V& v) {
    v.Field("m_Id", &WeaponItem_LookState::m_Id);
    v.Field("m_LookState", &WeaponItem_LookState::m_LookState);
  }
};

class ArsenalData : public RWData {
 public:
  static constexpr int32_t WEAPONITEM_COUNT = 200;
  static inline const std::string prefsKey = "ArsenalData";
  std::vector<WeaponItem_LookState> list_WeaponItem_LookState;
  static constexpr int32_t m_InitialGunId = 1000;
  static constexpr int32_t m_InitialBulletId = 5010;
  static constexpr int32_t m_InitialSightId = 4000;
  static constexpr int32_t m_InitialSupportplateId = 4200;
  static constexpr int32_t m_InitialHandleId = 4400;
  static constexpr int32_t m_InitialMuzzleId = 4600;

  ArsenalData() : list_WeaponItem_LookState(WEAPONITEM_COUNT) {}

  bool GetWeapon_LookState(int32_t id) const;
  // Stores the state in the id's slot or the first free one and saves the record; with every
  // slot taken by other ids nothing changes.
  void SetWeapon_LookState(int32_t id, int32_t state);

  std::string ToJsonString() const override;
  void FromJsonString(std::string_view text) override;

  template <class V>
  static void Members(V& v) {
    v.Static("prefsKey", prefsKey);
    v.Field("list_WeaponItem_LookState", &ArsenalData::list_WeaponItem_LookState);
    v.Static("m_InitialGunId", m_InitialGunId);
    v.Static("m_InitialBulletId", m_InitialBulletId);
    v.Static("m_InitialSightId", m_InitialSightId);
    v.Static("m_InitialSupportplateId", m_InitialSupportplateId);
    v.Static("m_InitialHandleId", m_InitialHandleId);
    v.Static("m_InitialMuzzleId", m_InitialMuzzleId);
  }

 private:
  static constexpr std::array<int32_t, 6> Weapon_Default_IDs = {
      m_InitialGunId,          m_InitialBulletId, m_InitialSightId,
      m_InitialSupportplateId, m_InitialHandleId, m_InitialMuzzleId};
};

}  // namespace brisvane::Mgr
