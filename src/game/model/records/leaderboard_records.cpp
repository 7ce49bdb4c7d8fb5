/*
 * Converts leaderboard messages into rows and week states, and defines the order in which rows are
 * sorted. The row conversions meet in the long UpdateData, which also resets the rank and the gap
 * mark, so the list's owner has to set those after converting. Sorting depends on the shared
 * PalyerId, which must hold the player's id beforehand for the player's own row to win ties.
 */
#include "game/model/records/leaderboard_records.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "game/model/records/account_records.h"
#include "game/model/records/guard.h"
#include "game/wire/social.wire.h"

namespace brisvane::UserItem {

WorldLeaderboardItem::WorldLeaderboardItem(const wire::CCWorldLeaderboardItem& item) {
  Guarded("WorldLeaderboardItem error!!! ", [&] { Assign(item); });
}

void WorldLeaderboardItem::UpdateData(const wire::CCWorldLeaderboardItem& item) {
  Guarded("WorldLeaderboardItem UpdateData error!!! ", [&] { Assign(item); });
}

void WorldLeaderboardItem::Assign(const wire::CCWorldLeaderboardItem& item) {
  UpdateData(item.Id(), item.Name(), item.RegionId(), item.Lv(), item.AvatarId(), item.Score(),
             item.SocialId(), item.BillTime());
}

void WorldLeaderboardItem::UpdateData(const std::string& id, const std::string& name,
                                      int32_t regionId, int32_t lv, int32_t avatarId, int64_t score,
                                      const std::string& socialId, int64_t billTime) {
  m_Id = id;
  m_Name = name;
  m_RegionId = regionId;
  m_Lv = lv;
  m_AvatarId = avatarId;
  m_Score = score;
  m_SocialId = socialId;
  m_LastBillTime = billTime;
  m_Rank = 1;
  m_MissingData = false;
}

std::string WorldLeaderboardItem::GetRealSocialId() const { return RealSocialId(m_SocialId); }
bool WorldLeaderboardItem::IsBindFackbook() const { return IsLinkSet(m_SocialId); }

namespace {

// Compares both ways without case, and falls back to the exact bytes only when neither name is
// less. "anna" comes before "Bob" although 'B' is the smaller byte; "Anna" and "anna" tie at
// first, then 'A' puts "Anna" in front. Only identical names give 0.
int CompareNames(const std::string& a, const std::string& b) {
  // Takes unsigned char because std::tolower is undefined for negative values other than EOF,
  // which bytes of non-ASCII names can be where char is signed.
  auto lower = [](unsigned char c) { return std::tolower(c); };
  bool less = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
  bool greater = std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(),
      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
  if (less != greater) return less ? -1 : 1;
  return a == b ? 0 : a < b ? -1 : 1;
}

}  // namespace

// Two rows of other players with equal score and name give 0, so their order is up to the sort
// used.
int WorldLeaderboardItem::Compare(const WorldLeaderboardItem& a, const WorldLeaderboardItem& b) {
  if (a.m_Score != b.m_Score) return a.m_Score > b.m_Score ? -1 : 1;
  bool ownA = a.m_Id == PalyerId;
  bool ownB = b.m_Id == PalyerId;
  if (ownA != ownB) return ownA ? -1 : 1;
  return CompareNames(a.m_Name, b.m_Name);
}

WorldLeaderboardStateItem::WorldLeaderboardStateItem(const wire::CCWorldLeaderboardState& state) {
  Guarded("WorldLeaderboardStateItem error!! ", [&] { Assign(state); });
}

void WorldLeaderboardStateItem::UpdateData(const wire::CCWorldLeaderboardState& state) {
  Guarded("WorldLeaderboardStateItem UpdateData error!! ", [&] { Assign(state); });
}

void WorldLeaderboardStateItem::Assign(const wire::CCWorldLeaderboardState& state) {
  m_WeekId = state.WeekId();
  m_Rank = state.Rank();
  m_IsValid = state.IsValid();
  m_Score = state.Score();
  m_UserCount = state.UserCnt();
  m_ScoreSaved = state.ScoreSaved();
  m_IsRewarded = state.IsRewarded();
  m_IsResultShown = state.IsResultShown();
}

LeaderboardBestStateItem::LeaderboardBestStateItem(const wire::CCLeaderboardBestState& state) {
  Guarded(
      "LeaderboardBestStateItem error ",
      [&] { *this = LeaderboardBestStateItem(state.WeekId(), state.Rank()); }, GuardLevel::Plain);
}

// Both values are read into a temporary before anything is assigned, so a failed read leaves the
// old pair whole. The failure is logged at info level.
void LeaderboardBestStateItem::UpdateData(const wire::CCLeaderboardBestState& state) {
  Guarded(
      "LeaderboardBestStateItem UpdateData error ",
      [&] { *this = LeaderboardBestStateItem(state.WeekId(), state.Rank()); }, GuardLevel::Plain);
}

int64_t LocallLeaderboardState::RealSeasonTimes() const {
  // The subtraction runs in 64 bits so it cannot overflow before the clamp. Week 120 with release
  // week 100 gives 20, and the two defaults of -1 give 0; with the release week still -1, week 5
  // gives 6.
  int64_t weeks = static_cast<int64_t>(static_cast<int32_t>(m_CurSeasonTimes)) -
                  static_cast<int32_t>(m_ReleaseWeekId);
  return std::clamp<int64_t>(weeks, 0, std::numeric_limits<int32_t>::max());
}

}  // namespace brisvane::UserItem
