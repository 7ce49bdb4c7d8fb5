/*
 * Copies server messages field by field into the account, mission, arena and level records. Each
 * copy runs inside Guarded, given a text to go with a failure. The mission constructor and update
 * share Assign, and Compare sorts by the flags and id that Assign fills.
 */
#include "game/model/records/progress_records.h"

#include "game/model/records/guard.h"
#include "game/wire/login.wire.h"
#include "game/wire/match.wire.h"
#include "game/wire/rewards.wire.h"

namespace brisvane::UserItem {

void ThirdAccountItem::UpdateData(const wire::CCThirdAccountItem& item) {
  Guarded("ThirdAccountItem error !!! ", [&] {
    m_Type = item.Type();
    m_SubType = item.SubType();
    m_Id = item.Id();
    m_Token = item.Token();
  });
}

AchStateItem::AchStateItem(const wire::CCAchState& state) {
  Guarded("AchStateItem error!!! ", [&] { Assign(state); });
}

void AchStateItem::UpdateData(const wire::CCAchState& state) {
  Guarded("AchStateItem UpdateData error!!! ", [&] { Assign(state); });
}

void AchStateItem::Assign(const wire::CCAchState& state) {
  m_Id = state.Id();
  m_Progress = state.Progress();
  m_Completed = state.Completed();
  m_Rewarded = state.Rewarded();
  m_State = state.State();
}

// The claimed flag outranks the completed one: mission 7 (completed, unclaimed), mission 3
// (neither) and mission 1 (claimed) sort as 7, 3, 1.
int AchStateItem::Compare(const AchStateItem& a, const AchStateItem& b) {
  if (a.m_Rewarded != b.m_Rewarded) return a.m_Rewarded ? 1 : -1;
  if (a.m_Completed != b.m_Completed) return a.m_Completed ? -1 : 1;
  if (a.m_Id != b.m_Id) return a.m_Id < b.m_Id ? -1 : 1;
  return 0;
}

// Delegates first because the members have no default values; if the copy stopped early they would
// otherwise be indeterminate.
ArenaStateItem::ArenaStateItem(const wire::CCArenaState& state)
    : ArenaStateItem(0, 0, 0, 0, false) {
  Guarded("", [&] { UpdateData(state); });
}

void ArenaStateItem::UpdateData(const wire::CCArenaState& state) {
  Guarded("", [&] {
    m_Id = state.Id();
    m_Cup = state.Cup();
    m_AllCount = state.AllCnt();
    m_WinCount = state.WinCnt();
    m_Unlock = state.Ulck();
  });
}

// Until the message is copied the level counts as open without stars (0), not as locked (-1).
SingleLevelItem::SingleLevelItem(const wire::CCLevelItemData& level) : SingleLevelItem(0, 0) {
  Guarded("LevelItem error!!! ", [&] {
    m_LevelId = level.LevelId();
    m_StarCnt = level.StarCnt();
  });
}

void SingleLevelItem::UpdateData(const wire::CCLevelItemData& level) {
  Guarded("LevelItem UpdateData error!!! ", [&] {
    m_LevelId = level.LevelId();
    m_StarCnt = level.StarCnt();
  });
}

}  // namespace brisvane::UserItem
