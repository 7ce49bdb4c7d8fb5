#pragma once
// The analytics' once-only flags, saved under "FlurryData": which arenas were unlocked or filled
// their cups, which weapons were unlocked and which stages were first entered or first won. Each
// list has a fixed size; an entry with id -1 is free, and entries are never freed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/records/rw_data.h"

namespace brisvane {

struct Arena_Unlock {
  int32_t m_Id = -1;
  bool m_Unlock = false;
  bool m_FullCup = false;
  Arena_Unlock() = default;
  Arena_Unlock(int32_t id, bool unlock, bool fullCup)
      : m_Id(id), m_Unlock(unlock), m_FullCup(fullCup) {}
  void UpdateData(int32_t id, bool unlock, bool fullCup) {
    *this = Arena_Unlock(id, unlock, fullCup);
  }
  template <class V>
  static void Members(V& v) {
    v.Field("m_Id", &Arena_Unlock::m_Id);
    v.Field("m_Unlock", &Arena_Unlock::m_Unlock);
    v.Field("m_FullCup", &Arena_Unlock::m_FullCup);
  }
};

struct WeaponItem_Unlock {
  int32_t m_Id = -1;
  bool m_Unlock = false;
  WeaponItem_Unlock() = default;
  WeaponItem_Unlock(int32_t id, bool unlock) : m_Id(id), m_Unlock(unlock) {}
  void UpdateData(int32_t id, bool unlock) { *this = WeaponItem_Unlock(id, unlock); }
  template <class V>
  static void Members(V& v) {
    v.Field("m_Id", &WeaponItem_Unlock::m_Id);
    v.Field("m_Unlock", &WeaponItem_Unlock::m_Unlock);
  }
};

struct Stage_First {
  int32_t m_Id = -1;
  bool m_FirstEnter = false;
  bool m_FirstWin = false;
  Stage_First() = default;
  Stage_First(int32_t id, bool firstEnter, bool firstWin)
      : m_Id(id), m_FirstEnter(firstEnter), m_FirstWin(firstWin) {}
  void UpdateData(int32_t id, bool firstEnter, bool firstWin) {
    *this = Stage_First(id, firstEnter, firstWin);
  }
  template <class V>
  static void Members(V& v) {
    v.Field("m_Id", &Stage_First::m_Id);
    v.Field("m_FirstEnter", &Stage_First::m_FirstEnter);
    v.Field("m_FirstWin", &Stage_First::m_FirstWin);
  }
};

class FlurryData : public RWData {
 public:
  static inline const std::string prefsKey = "FlurryData";
  static constexpr size_t MultiModeItemCount = 36;
  static constexpr size_t WeaponItemCount = 166;
  static constexpr size_t StageItemCount = 120;

  std::vector<Arena_Unlock> list_Arena_Unlock = std::vector<Arena_Unlock>(MultiModeItemCount);
  std::vector<WeaponItem_Unlock> list_WeaponItem_Unlock =
      std::vector<WeaponItem_Unlock>(WeaponItemCount);
  std::vector<Stage_First> list_Stage_First = std::vector<Stage_First>(StageItemCount);

  // The entry of the id, or a new one with its flags clear that is not stored.
  Arena_Unlock GetArenaInfoState(int32_t id) const;
  WeaponItem_Unlock GetWeaponState(int32_t id) const;
  Stage_First GetStageState(int32_t id) const;
  // Overwrite the entry of the id, or the first free one, and save; nothing when the list is full.
  void RecordArenaInfoState(int32_t id, bool unlock, bool fullCup);
  void RecordWeaponState(int32_t id, bool unlock);
  void RecordStageState(int32_t id, bool firstEnter, bool firstWin);
  void SaveData() const { Save(prefsKey); }

  std::string ToJsonString() const override;
  // A stored list of another length is cut or filled with free entries to its size.
  void FromJsonString(std::string_view text) override;

  template <class V>
  static void Members(V& v) {
    v.Static("prefsKey", prefsKey);
    v.Field("list_Arena_Unlock", &FlurryData::list_Arena_Unlock);
    v.Field("list_WeaponItem_Unlock", &FlurryData::list_WeaponItem_Unlock);
    v.Field("list_Stage_First", &FlurryData::list_Stage_First);
  }
};

}  // namespace brisvane
