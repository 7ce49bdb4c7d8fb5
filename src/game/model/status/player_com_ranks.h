#pragma once
// The leaderboard, mission and match-statistics part of the player's server status: the world
// leaderboard states, the ranked rows that the leaderboard screen shows with the player's
// neighbours, the mission states and the ordered list of shown missions, and the multi-match
// statistics. The player status record derives from it; none of these operations broadcasts.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/model/records/leaderboard_records.h"
#include "game/model/records/match_records.h"
#include "game/model/records/progress_records.h"

namespace brisvane::wire {
class CCAchState;
class CCLeaderboardStatus;
class CCGetLeaderboardResponse;
class CCGetAchStatusResponse;
class CCGetAchRewardResponse;
class CCMulMatchInfoResponse;
}  // namespace brisvane::wire

namespace brisvane {

class PlayerComRanks {
 public:
  using AchMap = std::map<int32_t, UserItem::AchStateItem>;
  // MissionNotify::NotifyType
  enum class MissionToast { FirstAppear = 0, Complete_Half = 1, Complete_All = 2 };
  struct ToastChoice {
    UserItem::AchStateItem state;
    MissionToast kind;
  };

  UserItem::LocallLeaderboardState& LocelLeaderboardState() { return User_LocelLeaderboardState; }
  UserItem::WorldLeaderboardStateItem& LWWorldState() { return User_LWWorldState; }
  UserItem::WorldLeaderboardStateItem& CWWorldState() { return User_CWWorldState; }
  UserItem::WorldLeaderboardItem& SelfLeaderboardItem() { return User_SelfLeaderboardItem; }
  std::vector<UserItem::WorldLeaderboardItem>& WorldLeaderboardItems() {
    return User_WorldLeaderboardItems;
  }
  UserItem::LeaderboardBestStateItem& BestRankState() { return User_BestRankState; }
  UserItem::MulMatchInfoItem& MulMatchInfoItem() { return User_MulMatchInfoItem; }
  // Nothing before the first mission message.
  const AchMap* AchStates() const { return User_AchStates ? &*User_AchStates : nullptr; }
  const std::vector<int32_t>* AchIdStates() const {
    return User_ListAchIdStates ? &*User_ListAchIdStates : nullptr;
  }

  // What the leaderboard shows of the player.
  struct Self {
    std::string baseId;     // the base record's id, which finds the player's row
    std::string accountId;  // the id the player's own row carries
    std::string name;
    int64_t billTime = 0;
  };

  void UpdateLeaderboardStatus(const wire::CCLeaderboardStatus& status);
  // The player as the profile record holds it.
  void UpdateLeaderboard(const wire::CCGetLeaderboardResponse& response);
  void UpdateLeaderboard(const wire::CCGetLeaderboardResponse& response, const Self& self);

  UserItem::AchStateItem* GetAchStateItem(int32_t achId);
  int CompareId(int32_t a, int32_t b);
  void AchStateSort();
  void SetAchReward(int32_t achId, int32_t achNextId);
  void UpdateGetAchStatusResponse(const wire::CCGetAchStatusResponse& response);
  void UpdateGetAchRewardResponse(const wire::CCGetAchRewardResponse& response);
  void UpdateMulMatchInfo(const wire::CCMulMatchInfoResponse& info);

  // The one mission toast that a pushed mission message is worth, if any, judged against the
  // states held before it is merged.
  std::optional<ToastChoice> ChooseMissionToast(const wire::CCGetAchStatusResponse& response) const;

 private:
  void ApplyStatus(const wire::CCLeaderboardStatus& status);
  void MergeAchStates(const std::vector<wire::CCAchState>& states);

  UserItem::LocallLeaderboardState User_LocelLeaderboardState;
  UserItem::WorldLeaderboardStateItem User_LWWorldState;
  UserItem::WorldLeaderboardStateItem User_CWWorldState;
  UserItem::WorldLeaderboardItem User_SelfLeaderboardItem;
  std::vector<UserItem::WorldLeaderboardItem> User_WorldLeaderboardItems;
  UserItem::LeaderboardBestStateItem User_BestRankState;
  UserItem::MulMatchInfoItem User_MulMatchInfoItem;
  std::optional<AchMap> User_AchStates;
  std::optional<std::vector<int32_t>> User_ListAchIdStates;
};

}  // namespace brisvane
