/*
 * Keeps a timed crate slot in step with the server and works out its time left, its price and its
 * state from the crate's table row and the server clock. An update merges the fields that are
 * present, then looks up the row that the time and price calculations rest on.
 */
#include "game/model/records/crate_records.h"

#include <algorithm>
#include <cmath>

#include "engine/core/convert.h"
#include "game/frame/base/state.h"
#include "game/frame/time/time_util.h"
#include "game/model/records/guard.h"
#include "game/model/tables.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::UserItem {

void TimeBoxItem::UpdateData(const wire::CCTimeBoxItem& item) {
  Guarded("CCTimeBoxItem error!!! ", [&] {
    if (item.HasType()) m_Type = item.Type();
    if (item.HasId()) m_Id = item.Id();
    if (item.HasOt()) m_OpenTime = item.Ot();
    if (item.HasState()) m_State = item.State();
    if (item.HasLocId()) m_LocId = item.LocId();
    // Comes after the id and state are taken, because it reads both. An emptied slot skips the
    // lookup and keeps the row it had.
    if (m_State != static_cast<int32_t>(State::BoxTimeState::Box_None)) {
      const brisvane::BoxCfg* boxes = Tables().BoxCfg();
      if (boxes) m_BoxInfo = (*boxes)[m_Id];
    }
  });
}

int64_t TimeBoxItem::m_RemindTime() const {
  return Duration() + m_OpenTime - TimeUtil::CurrentTimeMills_Server();
}

int32_t TimeBoxItem::m_ImmediatelyOpenCost() const {
  if (!m_BoxInfo) return 0;
  int64_t price = m_BoxInfo->m_ImmediatelyOpenCostItem.m_Num;
  switch (static_cast<State::BoxTimeState>(m_State)) {
    case State::BoxTimeState::Box_UnOpen: return std::max(0, static_cast<int32_t>(price));
    case State::BoxTimeState::Box_Opening: {
      // Both times round up to whole minutes: with 20.5 of 60 minutes left and a price of 60, the
      // cost is 21 / 60 * 60 = 21.
      float minutesLeft = std::ceil(static_cast<float>(m_RemindTime()) / 60000.0f);
      float minutesAll = std::ceil(static_cast<float>(Duration()) / 60000.0f);
      // Also keeps a crate without a duration from dividing by zero.
      if (minutesLeft <= 0 || minutesAll <= 0) return 0;
      float cost = minutesLeft / minutesAll * static_cast<float>(price);
      return std::max(0, SaturateToInt(RoundHalfEven(cost)));
    }
    default: return 0;
  }
}

// Not a plain getter: it stores Box_CanOpen in the slot, so later reads of m_State see the change
// too.
int32_t TimeBoxItem::m_StateLoc() {
  if (m_State == static_cast<int32_t>(State::BoxTimeState::Box_Opening) && m_RemindTime() <= 0) {
    m_State = static_cast<int32_t>(State::BoxTimeState::Box_CanOpen);
  }
  return m_State;
}

ComBoxItem::ComBoxItem(const wire::CCComBoxItem& item) {
  Guarded("CCComBoxItem error!!! ", [&] {
    if (item.HasType()) m_Type = item.Type();
    if (item.HasId()) m_Id = item.Id();
    if (item.HasNum()) m_Num = item.Num();
  });
}

}  // namespace brisvane::UserItem
