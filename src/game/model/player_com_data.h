#pragma once
// The mirror of the player's status on the server, apart from the profile and the assets: arena
// progress, the winner-crate, free-crate and daily-login rewards, the crate being opened and its
// rewards, the last reward list, video counts, and (declared beside these) leaderboards, missions,
// match statistics, mail, promotions, linked-account tokens and another player's profile. In
// memory only; server messages reach it through the network-data ledger.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/records/crate_records.h"
#include "game/model/records/offer_records.h"
#include "game/model/records/progress_records.h"
#include "game/model/records/reward_records.h"
#include "game/model/records/user_items.h"
#include "game/model/status/player_com_mail.h"
#include "game/model/status/player_com_ranks.h"

namespace brisvane {

namespace wire {
class CCAccWinStatus;
class CCArenaStatus;
class CCCycleTimeRewardStatus;
class CCDailyLoginRewardStatus;
class CCGetAccWinRewardResponse;
class CCGetCycleTimeRewardResponse;
class CCHandleTimeBoxResponse;
class CCIncentiveRewardItem;
class CCOpenBoxResponse;
class CCRewardItem;
class CCVideoRewardStatus;
}  // namespace wire

class PlayerComData : public PlayerComRanks, public PlayerComMail {
 public:
  static constexpr int32_t DailyBonusDay() { return 7; }
  static constexpr int32_t MatchFieldCount() { return 9; }
  static constexpr int32_t Magazine() { return 10; }
  static constexpr int64_t Token_Valid_Time() { return 60000; }  // ms

  PlayerComData();
  ~PlayerComData();

  // None before the first message.
  UserItem::AccWinStatusItem* AccWinStatus() { return User_AccWinStatus.get(); }
  UserItem::CycleTimeRewardStatusItem* CycleTimeRewardStatus() {
    return User_CycleTimeRewardStatus.get();
  }
  UserItem::DailyLoginRewardStatusItem* DailyLoginRewardStatus() {
    return User_DailyLoginRewardStatus.get();
  }
  std::vector<UserItem::RewardItem>* Other_Show_RewardItems() {
    return User_Other_Show_RewardItems ? &*User_Other_Show_RewardItems : nullptr;
  }
  static int32_t ArenaTier() { return UserItem::ArenaStateItem::arenaTier; }
  static int32_t RoundArenaTier() { return UserItem::ArenaStateItem::roundArenalTier; }
  static int32_t TimingArenaTier() { return UserItem::ArenaStateItem::timingArenalTier; }
  static int32_t RoundArenaCup() { return UserItem::ArenaStateItem::roundArenalCup; }
  static int32_t TimingArenaCup() { return UserItem::ArenaStateItem::timingArenalCup; }
  static int32_t VideoAllWatchedCnt() { return UserItem::VideoRewardItem::AllWatchedCnt; }
  static int32_t VideoIncentiveAllWatchedCnt() {
    return UserItem::IncentiveRewardItem::AllWatchedCnt;
  }

  // None, logged, for an arena without a state.
  UserItem::ArenaStateItem* GetArenaStateItem(int32_t arenaId);
  UserItem::IncentiveRewardItem* GetIncentiveRewardItem(int32_t videoIncentive);
  // A zero-watch record, not stored, for a kind never watched.
  UserItem::VideoRewardItem GetVideoRewardItem(int32_t video);
  void WatchedVideo(int32_t video);

  void UpdateArenaStatus(const wire::CCArenaStatus& status);
  void UpdateAccWinStatus(const wire::CCAccWinStatus& status);
  void UpdateCycleTimeRewardStatus(const wire::CCCycleTimeRewardStatus& status);
  void UpdateDailyLoginRewardStatus(const wire::CCDailyLoginRewardStatus& status);
  void UpdateOpenBoxResponse(const wire::CCOpenBoxResponse& response);
  void UpdateHandleTimeBoxResponse(const wire::CCHandleTimeBoxResponse& response);
  void UpdateGetCycleTimeRewardResponse(const wire::CCGetCycleTimeRewardResponse& response);
  void UpdateGetAccWinRewardResponse(const wire::CCGetAccWinRewardResponse& response);
  void UpdateIncentiveRewardItem(const std::vector<wire::CCIncentiveRewardItem>& items);
  void UpdateVideoRewardStatus(const wire::CCVideoRewardStatus& status);
  // None logs and stops.
  void UpdateRewardItem(const std::vector<wire::CCRewardItem>* rewardItems);
  static void UpdateUI();

 private:
  std::map<int32_t, UserItem::ArenaStateItem> User_ArenaStates;
  std::unique_ptr<UserItem::AccWinStatusItem> User_AccWinStatus;
  std::unique_ptr<UserItem::CycleTimeRewardStatusItem> User_CycleTimeRewardStatus;
  std::unique_ptr<UserItem::DailyLoginRewardStatusItem> User_DailyLoginRewardStatus;
  std::optional<std::map<int32_t, UserItem::IncentiveRewardItem>> User_IncentiveRewardItems;
  std::optional<std::map<int32_t, UserItem::VideoRewardItem>> User_VideoRewardItems;
  std::optional<std::vector<UserItem::RewardItem>> User_Other_RewardItems;
  std::optional<std::vector<UserItem::RewardItem>> User_Other_Show_RewardItems;
};

}  // namespace brisvane
