#pragma once
// A timed crate slot (one of four: its crate, when unlocking started and its state) and a common
// crate held. The slot works out what the crate screens show: the time left, the price of opening
// at once, and the state with an expired unlock turned into ready.

#include <cstdint>

#include "game/config/config_file.h"
#include "game/config/rows/reward_rows.h"

namespace brisvane::wire {
class CCTimeBoxItem;
class CCComBoxItem;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

class TimeBoxItem {
 public:
  int32_t m_Type = 0;            // Item::ItemType
  int32_t m_Id = 0;              // crate row
  int64_t m_OpenTime = 0;        // server ms when unlocking started
  int32_t m_State = 0;           // State::BoxTimeState
  int32_t m_LocId = 0;           // slot 0 to 3
  CfgRow<BoxCfgItem> m_BoxInfo;  // the table's row; none until a filled state names the crate

  // The fields present; a state other than Box_None looks the crate's row up again.
  explicit TimeBoxItem(const wire::CCTimeBoxItem& item) { UpdateData(item); }
  void UpdateData(const wire::CCTimeBoxItem& item);

  // ms; negative once the unlock is over. A crate without a row unlocks in no time.
  int64_t m_RemindTime() const;
  // Gems to open now: the full price while locked, a share by whole minutes left while unlocking,
  // else 0; never negative.
  int32_t m_ImmediatelyOpenCost() const;
  // The state, after turning an unlocking slot whose time has run out into Box_CanOpen.
  int32_t m_StateLoc();

 private:
  int64_t Duration() const { return m_BoxInfo ? m_BoxInfo->m_OpenTime : 0; }
};

struct ComBoxItem {
  int32_t m_Type = 0;
  int32_t m_Id = 0;
  int32_t m_Num = 0;

  ComBoxItem(int32_t type, int32_t id, int32_t num) : m_Type(type), m_Id(id), m_Num(num) {}
  explicit ComBoxItem(const wire::CCComBoxItem& item);
};

}  // namespace brisvane::UserItem
