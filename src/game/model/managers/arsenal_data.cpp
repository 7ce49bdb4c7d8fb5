/*
 * Answers and records whether a weapon id has been looked at, scanning a short list of slots and
 * saving the record after a state is stored.
 */
#include "game/model/managers/arsenal_data.h"

#include <algorithm>

#include "game/frame/records/record_json.h"

namespace brisvane::Mgr {

bool ArsenalData::GetWeapon_LookState(int32_t id) const {
  if (std::ranges::find(Weapon_Default_IDs, id) != Weapon_Default_IDs.end()) return true;
  for (const WeaponItem_LookState& slot : list_WeaponItem_LookState) {
    if (slot.m_Id == id) return slot.m_LookState != 0;
  }
  return false;
}

void ArsenalData::SetWeapon_LookState(int32_t id, int32_t state) {
  auto slot = std::ranges::find_if(list_WeaponItem_LookState,
                                   [id](const WeaponItem_LookState& s) { return s.m_Id == id; });
  // The id's own slot is preferred to a free one, which keeps one slot per id; a second slot would
  // be hidden, since the lookup stops at the first match.
  if (slot == list_WeaponItem_LookState.end()) {
    slot = std::ranges::find_if(list_WeaponItem_LookState,
                                [](const WeaponItem_LookState& s) { return s.m_Id == -1; });
  }
  if (slot == list_WeaponItem_LookState.end()) return;
  *slot = WeaponItem_LookState(id, state);
  Save(prefsKey);
}

std::string ArsenalData::ToJsonString() const { return record_json::Write(*this); }

void ArsenalData::FromJsonString(std::string_view text) { record_json::Read(text, *this); }

}  // namespace brisvane::Mgr
