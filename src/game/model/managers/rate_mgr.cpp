/*
 * Decides when the rate prompt may appear and saves the counts behind that decision. A finished
 * match reaches OnCompleteGame, which feeds one of two counters in RateData depending on whether
 * the prompt was shown before, and CanRateShow reads the same counters. RateData's setters save at
 * once, while the result of the last match lives only in RateMgr and starts as false.
 */
#include "game/model/managers/rate_mgr.h"

#include "game/frame/records/record_json.h"
#include "game/frame/time/time_util.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/single/tutorial_info_mgr.h"

namespace brisvane::Mgr {
namespace {

int64_t Now() { return TimeUtil::CurrentTimeSeconds(); }

// The times are kept in seconds but CheckNewDay is given ticks, hence the scaling.
bool DifferentDays(int64_t a, int64_t b) {
  return TimeUtil::CheckNewDay(static_cast<int64_t>(a * TimeUtil::Seconds2Tick),
                               static_cast<int64_t>(b * TimeUtil::Seconds2Tick));
}

}  // namespace

std::string RateData::ToJsonString() const { return record_json::Write(*this); }
void RateData::FromJsonString(std::string_view text) { record_json::Read(text, *this); }

void RateData::SetIsRateShowedState(bool state) {
  m_IsRateShowedState = state;
  m_RateShowedTime = Now();
  SaveData();
}

void RateData::AddMatchWins(int32_t count) {
  m_MatchWins += count;
  SaveData();
}

void RateData::AddPopTimes(int32_t count) {
  m_PopTimesCount += count;
  SaveData();
}

void RateData::AddSingleDayMatchTimes(int32_t /*count*/) {
  ++m_SingleDayMatchTimes;
  m_SingleDayTime = Now();
  SaveData();
}

void RateData::CheckSingleDayUpdate() {
  if (DifferentDays(Now(), m_SingleDayTime)) ResetSingleDayMatchTimes();
}

void RateData::ResetSingleDayMatchTimes() {
  m_SingleDayTime = Now();
  m_SingleDayNotReallyState = false;
  SaveData();
}

void RateData::SetSingleDayNotReallyState(bool state) {
  m_SingleDayNotReallyState = state;
  SaveData();
}

void RateData::SetCompleteRateState(bool state) {
  m_CompleteRateState = state;
  SaveData();
}

// Compares with the day last stamped by a counted match or by the check at start-up, not with the
// present moment.
bool RateData::IsSingleDay_Dif_RateShowed() const {
  return DifferentDays(m_SingleDayTime, m_RateShowedTime);
}

void RateData::ResetData() {
  m_IsRateShowedState = false;
  m_MatchWins = 0;
  SaveData();
}

RateMgr::RateMgr() : m_RateData(RWData::Load<RateData>(RateData::prefsKey)) {
  m_RateData->CheckSingleDayUpdate();
  ArenaMgr::Instance().RegisterOnCompleteGameListener(this, &RateMgr::OnCompleteGame);
}

// For the first prompt 3 wins and a won last match are enough. Once it was shown, 10 counted
// matches, a different day and an unset m_SingleDayNotReallyState are needed as well. After a
// restart the answer stays false until a match is won.
bool RateMgr::CanRateShow() const {
  const RateData& data = *m_RateData;
  if (data.m_CompleteRateState || data.m_PopTimesCount >= Max_PopTimes_Count) return false;
  if (!data.m_IsRateShowedState) return recentMatchState && data.m_MatchWins >= Aim_MatchWins;
  return recentMatchState && data.m_SingleDayMatchTimes >= Aim_SingleDayMatchTimes &&
         data.IsSingleDay_Dif_RateShowed() && !data.m_SingleDayNotReallyState;
}

void RateMgr::SetAddPopTimes() { m_RateData->AddPopTimes(1); }
void RateMgr::SetCompleteRateState() { m_RateData->SetCompleteRateState(true); }
void RateMgr::SetSingleDayNotReallyState() { m_RateData->SetSingleDayNotReallyState(true); }

void RateMgr::OnCompleteGame(int32_t /*arenaId*/, bool /*isAI*/, bool isWin) {
  if (m_RateData->m_CompleteRateState) return;
  if (m_RateData->m_IsRateShowedState) {
    recentMatchState = isWin;
    m_RateData->AddSingleDayMatchTimes(1);
    return;
  }
  // Before the first prompt, matches during the tutorial count for nothing and leave
  // recentMatchState as it was.
  if (TutorialInfoMgr::GetTutorialStep() != TutorialStep::tutorial_none) return;
  recentMatchState = isWin;
  if (isWin) m_RateData->AddMatchWins(1);
}

}  // namespace brisvane::Mgr
