#pragma once
// When to ask the player to rate the game: at most twice, the first time after a won match once
// three matches were won, later only on a new day after ten more matches and a won last match,
// and never again once the player has rated. RateData is the saved record of it.

#include <cstdint>
#include <string>

#include "game/frame/base_mgr.h"
#include "game/frame/records/rw_data.h"

namespace brisvane::Mgr {

class RateData : public RWData {
 public:
  static inline const std::string prefsKey = "RateData";
  bool m_CompleteRateState = false;
  bool m_IsRateShowedState = false;
  int32_t m_MatchWins = 0;
  int64_t m_RateShowedTime = 0;  // local seconds
  int32_t m_SingleDayMatchTimes = 0;
  int64_t m_SingleDayTime = 0;  // local seconds
  bool m_SingleDayNotReallyState = false;
  int32_t m_PopTimesCount = 0;

  void SetIsRateShowedState(bool state);
  void SaveData() const { Save(prefsKey); }
  void AddMatchWins(int32_t count);
  void AddPopTimes(int32_t count);
  void AddSingleDayMatchTimes(int32_t count);
  void CheckSingleDayUpdate();
  void ResetSingleDayMatchTimes();
  void SetSingleDayNotReallyState(bool state);
  void SetCompleteRateState(bool state);
  bool IsSingleDay_Dif_RateShowed() const;
  void ResetData();

  std::string ToJsonString() const override;
  void FromJsonString(std::string_view text) override;

  template <class V>
  static void Members(V& v) {
    v.Static("prefsKey", prefsKey);
    v.Field("m_CompleteRateState", &RateData::m_CompleteRateState);
    v.Field("m_IsRateShowedState", &RateData::m_IsRateShowedState);
    v.Field("m_MatchWins", &RateData::m_MatchWins);
    v.Field("m_RateShowedTime", &RateData::m_RateShowedTime);
    v.Field("m_SingleDayMatchTimes", &RateData::m_SingleDayMatchTimes);
    v.Field("m_SingleDayTime", &RateData::m_SingleDayTime);
    v.Field("m_SingleDayNotReallyState", &RateData::m_SingleDayNotReallyState);
    v.Field("m_PopTimesCount", &RateData::m_PopTimesCount);
  }
};

class RateMgr : public BaseMgr<RateMgr> {
 public:
  static constexpr int32_t Aim_SingleDayMatchTimes = 10;
  static constexpr int32_t Aim_MatchWins = 3;
  static constexpr int32_t Max_PopTimes_Count = 2;

  RateMgr();

  bool CanRateShow() const;
  bool GetCompleteRateState() const { return m_RateData->m_CompleteRateState; }
  void SetIsRateShowedState() { m_RateData->SetIsRateShowedState(true); }
  void SetAddPopTimes();
  void SetCompleteRateState();
  void SetSingleDayNotReallyState();
  void OnCompleteGame(int32_t arenaId, bool isAI, bool isWin);
  const RateData& Data() const { return *m_RateData; }

 private:
  bool recentMatchState = false;
  std::unique_ptr<RateData> m_RateData;
};

}  // namespace brisvane::Mgr
