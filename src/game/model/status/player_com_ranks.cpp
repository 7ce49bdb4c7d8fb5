/*
 * Turns server messages into the player's leaderboard rows, mission states and match statistics. A
 * leaderboard message first refreshes the world states, then rebuilds the row list: top rows,
 * neighbours and the player, gap rows, and last the player's index. Mission messages merge into
 * one map keyed by id, and a pushed one is first compared with the old map to pick a toast. The
 * separate list of mission ids is filled by AchStateSort and edited by SetAchReward, not by the
 * merge.
 */
#include "game/model/status/player_com_ranks.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/frame/base/scene_name_util.h"
#include "game/model/tables.h"
#include "game/panels/notify/ui_notify.h"
#include "game/wire/rewards.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane {

using UserItem::AchStateItem;
using UserItem::WorldLeaderboardItem;

void PlayerComRanks::ApplyStatus(const wire::CCLeaderboardStatus& status) {
  User_LWWorldState.UpdateData(status.LwWorldState());
  User_CWWorldState.UpdateData(status.CwWorldState());
  User_BestRankState.UpdateData(status.BestState());
  // Must follow the CW update above; taken earlier it would still hold the previous message's
  // week.
  User_LocelLeaderboardState.m_CurSeasonTimes = User_CWWorldState.m_WeekId;
}

void PlayerComRanks::UpdateLeaderboardStatus(const wire::CCLeaderboardStatus& status) {
  try {
    ApplyStatus(status);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
}

// Ranks count from 0. With 3 top rows, a self rank of 50 and two neighbours on either side, the
// list ends up as 0, 1, 2, gap, 48, 49, 50, 51, 52, gap. A std::exception part-way is logged, and
// what was already written stays.
void PlayerComRanks::UpdateLeaderboard(const wire::CCGetLeaderboardResponse& response,
                                       const Self& self) {
  try {
    ApplyStatus(response.Status());
    WorldLeaderboardItem::PalyerId = self.baseId;
    User_LocelLeaderboardState.m_SeasonEndTime = response.EndTime();
    User_LocelLeaderboardState.m_SelfWorldRank = response.SelfWorldRank();
    User_LocelLeaderboardState.m_ReleaseWeekId = response.ReleaseWeekId();

    std::vector<WorldLeaderboardItem>& rows = User_WorldLeaderboardItems;
    rows.clear();
    for (const auto& item : response.WorldItemsList()) rows.emplace_back(item);
    // Stable, so rows that compare equal keep the server's order, and their ranks follow it.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return WorldLeaderboardItem::Compare(a, b) < 0;
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].SetRank(static_cast<int32_t>(i));

    const int64_t worldRank = User_LocelLeaderboardState.m_SelfWorldRank;
    // The score comes from the CW state, so ApplyStatus has to run before this.
    User_SelfLeaderboardItem.UpdateData(self.accountId, self.name, 1, 1, 1,
                                        User_CWWorldState.m_Score, "", self.billTime);
    User_SelfLeaderboardItem.SetRank(static_cast<int32_t>(worldRank));

    const size_t worldCount = rows.size();
    const auto& before = response.SelfBeforeItemsList();
    for (size_t i = 0; i < before.size(); ++i) {
      rows.emplace_back(before[i]).SetRank(static_cast<int32_t>(
          worldRank + static_cast<int64_t>(i) - static_cast<int64_t>(before.size())));
    }
    // A rank inside the top rows adds no second row for the player: with 3 top rows, rank 2 is
    // skipped and rank 3 is appended.
    if (worldRank >= static_cast<int64_t>(worldCount)) rows.push_back(User_SelfLeaderboardItem);
    const auto& after = response.SelfAfterItemsList();
    for (size_t i = 0; i < after.size(); ++i) {
      rows.emplace_back(after[i]).SetRank(
          static_cast<int32_t>(worldRank + static_cast<int64_t>(i) + 1));
    }

    // One gap row where the neighbours' ranks leave the top rows; the first neighbour has no row
    // before it when there are no top rows.
    for (size_t i = std::max<size_t>(worldCount, 1); i < rows.size(); ++i) {
      // A difference of 1 means adjacent ranks: 2 then 3 needs no gap, 2 then 48 does.
      if (rows[i].m_Rank - rows[i - 1].m_Rank > 1) {
        WorldLeaderboardItem gap;
        gap.SetMissingData(true);
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i), gap);
        break;
      }
    }
    // Holds when something follows the top rows; top rows alone get no closing gap.
    if (rows.size() > static_cast<size_t>(response.WorldItemsList().size())) {
      WorldLeaderboardItem gap;
      gap.SetMissingData(true);
      rows.push_back(gap);
    }
    // Searched once both gaps are in, because the insert shifts the rows behind it. It stays -1
    // when no row matches.
    WorldLeaderboardItem::PalyerLocalIndex = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i].m_MissingData && rows[i].m_Id == WorldLeaderboardItem::PalyerId) {
        WorldLeaderboardItem::PalyerLocalIndex = static_cast<int32_t>(i);
        break;
      }
    }
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
}

// The pointer leads into the map, whose nodes stay put when others are added, and a merge updates
// them in place. It lasts until the entry or the map goes. An unknown id is logged and gives null.
AchStateItem* PlayerComRanks::GetAchStateItem(int32_t achId) {
  if (User_AchStates) {
    auto it = User_AchStates->find(achId);
    if (it != User_AchStates->end()) return &it->second;
  }
  Log::Error("GetAchStateItem Id {} Non-Existent", achId);
  return nullptr;
}

// An id with a state sorts before one without, and two unknown ids tie.
int PlayerComRanks::CompareId(int32_t a, int32_t b) {
  const AchStateItem* stateA = GetAchStateItem(a);
  const AchStateItem* stateB = GetAchStateItem(b);
  if (!stateA || !stateB) return stateA ? -1 : stateB ? 1 : 0;
  return AchStateItem::Compare(*stateA, *stateB);
}

// Leaves a list behind even when nothing qualifies. The map runs in ascending id, so the stable
// sort keeps ids that compare equal in that order.
void PlayerComRanks::AchStateSort() {
  if (!User_ListAchIdStates) User_ListAchIdStates.emplace();
  User_ListAchIdStates->clear();
  if (User_AchStates) {
    for (const auto& [id, state] : *User_AchStates) {
      if (state.m_State == 3) User_ListAchIdStates->push_back(id);
    }
  }
  std::stable_sort(User_ListAchIdStates->begin(), User_ListAchIdStates->end(),
                   [this](int32_t a, int32_t b) { return CompareId(a, b) < 0; });
}

// achId ends up last, and a non-negative next id takes its old place: from {4, 7, 9}, (7, 8) gives
// {4, 8, 9, 7} and (7, -1) gives {4, 9, 7}. An id not in the list is appended all the same.
void PlayerComRanks::SetAchReward(int32_t achId, int32_t achNextId) {
  if (!User_ListAchIdStates) User_ListAchIdStates.emplace();
  std::vector<int32_t>& ids = *User_ListAchIdStates;
  if (achNextId < 0) {
    std::erase(ids, achId);
  } else {
    std::replace(ids.begin(), ids.end(), achId, achNextId);
  }
  ids.push_back(achId);
}

// Returns at the first state in message order that is worth a toast. Without the mission table
// nothing is chosen, and a state with no row there is passed over.
std::optional<PlayerComRanks::ToastChoice> PlayerComRanks::ChooseMissionToast(
    const wire::CCGetAchStatusResponse& response) const {
  const AchCfg* missions = Tables().AchCfg();
  if (!missions) return std::nullopt;
  for (const wire::CCAchState& message : response.AchStatesList()) {
    AchStateItem fresh(message);
    CfgRow<AchCfgItem> row = missions->Dict().Find(fresh.m_Id);
    if (!row) continue;
    const AchStateItem* held = nullptr;
    if (User_AchStates) {
      auto it = User_AchStates->find(fresh.m_Id);
      if (it != User_AchStates->end()) held = &it->second;
    }
    if (!held) {
      if (fresh.m_Progress > 0) return ToastChoice{fresh, MissionToast::FirstAppear};
      continue;
    }
    bool started = held->m_Progress < 1 && fresh.m_Progress > 0;
    // A target of 0 counts as reached.
    auto share = [&](int64_t progress) {
      return row->m_Target > 0 ? static_cast<double>(progress) / row->m_Target : 1.0;
    };
    // Fires on crossing the middle: with a target of 10, 4 to 5 does and 5 to 6 does not. With a
    // target of 0 both shares are 1.0, so it cannot fire.
    bool halfWay = share(held->m_Progress) < 0.5 && share(fresh.m_Progress) >= 0.5;
    bool completed = !held->m_Completed && fresh.m_Completed && !fresh.m_Rewarded;
    // The order decides when several hold: a jump from 0 to 6 of 10 is both started and half way,
    // and gives FirstAppear.
    if (started) return ToastChoice{fresh, MissionToast::FirstAppear};
    if (halfWay) return ToastChoice{fresh, MissionToast::Complete_Half};
    if (completed) return ToastChoice{fresh, MissionToast::Complete_All};
  }
  return std::nullopt;
}

// User_AchStates must already exist; both callers create it first. Held missions that the message
// leaves out keep their state.
void PlayerComRanks::MergeAchStates(const std::vector<wire::CCAchState>& states) {
  for (const wire::CCAchState& message : states) {
    auto it = User_AchStates->find(message.Id());
    if (it != User_AchStates->end()) {
      it->second.UpdateData(message);
    } else {
      User_AchStates->emplace(message.Id(), AchStateItem(message));
    }
  }
}

void PlayerComRanks::UpdateGetAchStatusResponse(const wire::CCGetAchStatusResponse& response) {
  if (!User_AchStates) User_AchStates.emplace();
  if (response.ServerPush() && SceneNameUtil::IsGameScene()) {
    std::optional<ToastChoice> toast = ChooseMissionToast(response);
    UINotify* notify = toast ? UINotify::Instance() : nullptr;
    // A toast dropped here does not return if the message is repeated, as the merge below
    // overwrites the state it was judged against.
    if (notify != nullptr && !notify->IsShowingMissionNotify()) {
      notify->EnableMissionNotify(&toast->state, 0, static_cast<float>(toast->state.m_Progress),
                                  static_cast<MissionNotify::NotifyType>(toast->kind));
    }
  }
  MergeAchStates(response.AchStatesList());
}

// Creates the id list as well, so AchIdStates is non-null afterwards, but does not refill or sort
// it.
void PlayerComRanks::UpdateGetAchRewardResponse(const wire::CCGetAchRewardResponse& response) {
  try {
    if (!User_AchStates) User_AchStates.emplace();
    if (!User_ListAchIdStates) User_ListAchIdStates.emplace();
    Log::Info("ccGetAchRewardResponse.AchStatesCount = {}", response.AchStatesList().size());
    MergeAchStates(response.AchStatesList());
  } catch (const std::exception& failure) {
    Log::Error("PlayerComData UpdateGetAchRewardResponse error !!!{}", failure.what());
  }
}

void PlayerComRanks::UpdateMulMatchInfo(const wire::CCMulMatchInfoResponse& info) {
  try {
    Log::Info("ccMulMatchInfoResponse.LastMatchRank = {}", info.LastMatchRank());
    User_MulMatchInfoItem.UpdateData(info);
  } catch (const std::exception& failure) {
    Log::Error("PlayerComData UpdateMulMatchInfo error !!! {}", failure.what());
  }
}

}  // namespace brisvane
