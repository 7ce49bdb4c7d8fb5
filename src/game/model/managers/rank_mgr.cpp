/*
 * Keeps the league rank the player last looked at and compares it with the current world rank.
 * Queries depend on the shared leaderboard event: unless its state is SUCCESS they return a
 * neutral value, and the caller has to ask again later. The looked rank belongs to one season, so
 * a change of season clears it in memory and in the store.
 */
#include "game/model/managers/rank_mgr.h"

#include <string>

#include "engine/core/convert.h"
#include "engine/core/store.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/player_com_data.h"
#include "game/net/net_data.h"
#include "game/net/tavrin_net_work.h"

namespace brisvane::Mgr {
namespace {

// A stored rank that is missing or is not a number counts as none.
int64_t ReadStored(std::string_view key) { return TryParseInt64(Store::GetText(key)).value_or(-1); }

NetDataStateEvent& LeaderboardEvent() {
  return GameData::Instance().NetData().Event_CCGetLeaderboardResponse;
}

UserItem::LocallLeaderboardState& League() {
  return GameData::Instance().PlayerComData().LocelLeaderboardState();
}

}  // namespace

RankMgr::RankMgr()
    : lastSeasonTime(ReadStored(lastSeasonTime_Key)),
      lastLookedRank(ReadStored(lastLookedRank_Key)) {
  ArenaMgr::Instance().RegisterOnCompleteGameListener(this, &RankMgr::OnCompleteGame);
}

void RankMgr::SetLastlookedRank(int64_t season, int64_t rank) {
  lastSeasonTime = season;
  lastLookedRank = rank;
  Store::SetText(lastLookedRank_Key, std::to_string(rank));
  Store::SetText(lastSeasonTime_Key, std::to_string(season));
}

bool RankMgr::Fresh() { return LeaderboardEvent().Real_NetDataState() == NetDataState::SUCCESS; }
bool RankMgr::Running() { return LeaderboardEvent().Real_NetDataState() == NetDataState::RUNNING; }

void RankMgr::Request() {
  LeaderboardEvent().Handle_Request();
  TavrinNetWork::NetMgr().SendGetLeaderboardRequest();
}

void RankMgr::RequestAfterSeasonEnd() {
  if (League().m_SeasonEndTime < TimeUtil::CurrentTimeMills_Server() && !Running()) Request();
}

void RankMgr::SendMsg() {
  if (!Fresh() && !Running()) Request();
  RequestAfterSeasonEnd();
}

void RankMgr::SendMsg_Froce() {
  // Unlike SendMsg this asks even after SUCCESS; only a running request holds it back.
  if (!Running()) Request();
  RequestAfterSeasonEnd();
}

// The call may itself send a request. A result of -1 means either no answer yet or no rank looked
// at this season.
int64_t RankMgr::GetLastLookedRank() {
  SendMsg();
  if (!Fresh()) return -1;
  if (lastSeasonTime != League().m_CurSeasonTimes) SetLastlookedRank(League().m_CurSeasonTimes, -1);
  return lastLookedRank;
}

// Negative means a climb: from looked rank 50 to 42 gives 42 - 50 = -8. With none looked at, rank
// 42 gives -42; a negative world rank or a missing answer gives 0.
int64_t RankMgr::GetCurrentRankFloat() {
  const int64_t looked = GetLastLookedRank();
  if (!Fresh()) return 0;
  const int64_t rank = League().m_SelfWorldRank;
  if (rank < 0) return 0;
  if (looked < 0) return -rank;
  return rank - looked;
}

void RankMgr::OnCompleteGame(int32_t /*arenaId*/, bool /*isAI*/, bool /*isWin*/) {
  SendMsg_Froce();
}

}  // namespace brisvane::Mgr
