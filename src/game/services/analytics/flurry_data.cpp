/*
 * Keeps the once-only flags by id and turns them to and from JSON through record_json. A getter
 * returns a copy, so changing it stores nothing. A Record method replaces the whole entry and then
 * saves, so a caller reads the entry first and passes on the flags already set.
 */
#include "game/services/analytics/flurry_data.h"

#include <algorithm>

#include "game/frame/records/record_json.h"

namespace brisvane {
namespace {

template <class E>
E Find(const std::vector<E>& list, int32_t id) {
  const auto it = std::find_if(list.begin(), list.end(), [id](const E& e) { return e.m_Id == id; });
  if (it != list.end()) return *it;
  E fresh;
  fresh.m_Id = id;
  return fresh;
}

// The entry of the id or the first free one; null when the list is full.
template <class E>
E* Slot(std::vector<E>& list, int32_t id) {
  // One scan is enough because entries fill from the front and are never freed: with ids 4, 9, -1,
  // asking for 9 gives the second entry and 7 the third.
  const auto it = std::find_if(list.begin(), list.end(),
                               [id](const E& e) { return e.m_Id == id || e.m_Id < 0; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

std::string FlurryData::ToJsonString() const { return record_json::Write(*this); }

void FlurryData::FromJsonString(std::string_view text) {
  record_json::Read(text, *this);
  // Slot never grows a list, so its length is restored here: 30 stored arenas become 36, the last
  // six free.
  list_Arena_Unlock.resize(MultiModeItemCount);
  list_WeaponItem_Unlock.resize(WeaponItemCount);
  list_Stage_First.resize(StageItemCount);
}

Arena_Unlock FlurryData::GetArenaInfoState(int32_t id) const { return Find(list_Arena_Unlock, id); }
WeaponItem_Unlock FlurryData::GetWeaponState(int32_t id) const {
  return Find(list_WeaponItem_Unlock, id);
}
Stage_First FlurryData::GetStageState(int32_t id) const { return Find(list_Stage_First, id); }

void FlurryData::RecordArenaInfoState(int32_t id, bool unlock, bool fullCup) {
  if (Arena_Unlock* slot = Slot(list_Arena_Unlock, id)) slot->UpdateData(id, unlock, fullCup);
  SaveData();
}

void FlurryData::RecordWeaponState(int32_t id, bool unlock) {
  if (WeaponItem_Unlock* slot = Slot(list_WeaponItem_Unlock, id)) slot->UpdateData(id, unlock);
  SaveData();
}

void FlurryData::RecordStageState(int32_t id, bool firstEnter, bool firstWin) {
  if (Stage_First* slot = Slot(list_Stage_First, id)) slot->UpdateData(id, firstEnter, firstWin);
  SaveData();
}

}  // namespace brisvane
