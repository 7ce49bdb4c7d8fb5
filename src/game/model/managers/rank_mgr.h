#pragma once
// The league rank the player last looked at, kept across runs, and the move of the own world rank
// since then; the leaderboard is asked for again after each match and once the season has ended.

#include <cstdint>
#include <string_view>

#include "game/frame/base_mgr.h"

namespace brisvane::Mgr {

class RankMgr : public BaseMgr<RankMgr> {
 public:
  static constexpr std::string_view lastLookedRank_Key = "lastLookedRank_Key";
  static constexpr std::string_view lastSeasonTime_Key = "lastSeasonTime_Key";

  RankMgr();

  void SetLastlookedRank(int64_t season, int64_t rank);
  void SendMsg();
  void SendMsg_Froce();
  int64_t GetLastLookedRank();
  int64_t GetCurrentRankFloat();
  void OnCompleteGame(int32_t arenaId, bool isAI, bool isWin);

  int64_t lastSeasonTime = -1;
  int64_t lastLookedRank = -1;

 private:
  static bool Fresh();
  static bool Running();
  static void Request();
  void RequestAfterSeasonEnd();
};

}  // namespace brisvane::Mgr
