#pragma once
// The leaderboards: one shown row, the player's state in one week, the best rank, and the season
// as the client keeps it.

#include <cstdint>
#include <string>

#include "game/frame/base/singleton_registry.h"

namespace brisvane::wire {
class CCWorldLeaderboardItem;
class CCWorldLeaderboardState;
class CCLeaderboardBestState;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

class WorldLeaderboardItem {
 public:
  std::string m_Id;
  std::string m_Name;
  int32_t m_RegionId = 0;
  int32_t m_Lv = 0;
  int32_t m_AvatarId = 0;
  int64_t m_Score = 0;
  std::string m_SocialId;
  int64_t m_LastBillTime = 0;
  int32_t m_Rank = 0;          // 1 after every conversion, until the list's owner sets it
  bool m_MissingData = false;  // the row stands for a gap in the list

  static inline RunValue<int64_t> SeasonEndTime{-1};
  static inline RunValue<int32_t> PalyerLocalIndex{-1};  // the player's own row in the shown list
  static inline RunValue<int32_t> SelftWorldRank{-1};
  static inline RunValue<std::string> PalyerId;  // the player's own id, for the order

  WorldLeaderboardItem() = default;
  explicit WorldLeaderboardItem(const wire::CCWorldLeaderboardItem& item);
  void UpdateData(const WorldLeaderboardItem& other) { *this = other; }
  void UpdateData(const wire::CCWorldLeaderboardItem& item);
  void UpdateData(const std::string& id, const std::string& name, int32_t regionId, int32_t lv,
                  int32_t avatarId, int64_t score, const std::string& socialId, int64_t billTime);
  void SetRank(int32_t rank) { m_Rank = rank; }
  void SetMissingData(bool missing) { m_MissingData = missing; }
  std::string GetRealSocialId() const;
  bool IsBindFackbook() const;

  // -1, 0 or 1 for an ascending sort: higher score first; on a tie the player's own row, then by
  // name, letters compared without case first.
  static int Compare(const WorldLeaderboardItem& a, const WorldLeaderboardItem& b);

 private:
  void Assign(const wire::CCWorldLeaderboardItem& item);
};

struct WorldLeaderboardStateItem {
  int32_t m_WeekId = 0;
  int32_t m_Rank = 0;
  bool m_IsValid = false;
  int64_t m_Score = 0;
  int64_t m_UserCount = 0;
  bool m_ScoreSaved = false;
  bool m_IsRewarded = false;
  bool m_IsResultShown = false;

  WorldLeaderboardStateItem() = default;
  explicit WorldLeaderboardStateItem(const wire::CCWorldLeaderboardState& state);
  void UpdateData(const WorldLeaderboardStateItem& other) { *this = other; }
  void UpdateData(const wire::CCWorldLeaderboardState& state);

 private:
  void Assign(const wire::CCWorldLeaderboardState& state);
};

struct LeaderboardBestStateItem {
  int32_t m_WeekId = 0;
  int32_t m_Rank = 0;

  LeaderboardBestStateItem() = default;
  LeaderboardBestStateItem(int32_t weekId, int32_t rank) : m_WeekId(weekId), m_Rank(rank) {}
  explicit LeaderboardBestStateItem(const wire::CCLeaderboardBestState& state);
  void UpdateData(const LeaderboardBestStateItem& other) { *this = other; }
  void UpdateData(const wire::CCLeaderboardBestState& state);
};

struct LocallLeaderboardState {
  int64_t m_SeasonEndTime = -1;
  int64_t m_SelfWorldRank = -1;
  int64_t m_CurSeasonTimes = -1;  // the current week
  int64_t m_ReleaseWeekId = -1;

  // Weeks since release, never negative.
  int64_t RealSeasonTimes() const;
};

}  // namespace brisvane::UserItem
