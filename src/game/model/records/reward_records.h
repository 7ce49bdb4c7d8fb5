#pragma once
// The player's reward states: the winner crate, the free-crate cycle, the daily-login bonus, one
// reward of a crate, purchase or bonus, the video and video-incentive counts, the reward for
// linking an outside account, and an owned avatar.

#include <cstdint>
#include <vector>

#include "game/frame/base/singleton_registry.h"
#include "game/model/records/user_items.h"

namespace brisvane::wire {
class CCAccWinStatus;
class CCCycleTimeRewardStatus;
class CCDailyLoginRewardStatus;
class CCRewardItem;
class CCVideoRewardItem;
class CCIncentiveRewardItem;
class CCLinkThirdRewardStatus;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

struct AccWinStatusItem {
  bool m_Active = false;
  int32_t m_Progress = 0;  // wins counted toward the crate
  int64_t m_RefreshTime = 0;

  AccWinStatusItem() = default;
  AccWinStatusItem(bool active, int32_t progress, int32_t refreshTime)
      : m_Active(active), m_Progress(progress), m_RefreshTime(refreshTime) {}
  explicit AccWinStatusItem(const wire::CCAccWinStatus& status) { UpdateData(status); }
  void UpdateData(const wire::CCAccWinStatus& status);
};

struct CycleTimeRewardStatusItem {
  int32_t m_OwnCnt = 0;       // free crates held
  int64_t m_RefreshTime = 0;  // when the next one comes, ms

  CycleTimeRewardStatusItem() = default;
  CycleTimeRewardStatusItem(int32_t ownCnt, int32_t refreshTime)
      : m_OwnCnt(ownCnt), m_RefreshTime(refreshTime) {}
  explicit CycleTimeRewardStatusItem(const wire::CCCycleTimeRewardStatus& status) {
    UpdateData(status);
  }
  void UpdateData(const wire::CCCycleTimeRewardStatus& status);
};

struct DailyLoginRewardStatusItem {
  std::vector<int32_t> m_Tiers;
  int32_t m_WeekCount = 1;
  int32_t m_NthDay = 1;  // day within the week
  bool m_Rewarded = false;

  DailyLoginRewardStatusItem() = default;
  explicit DailyLoginRewardStatusItem(const wire::CCDailyLoginRewardStatus& status) {
    UpdateData(status);
  }
  void UpdateData(const DailyLoginRewardStatusItem& other) { *this = other; }
  void UpdateData(const wire::CCDailyLoginRewardStatus& status);
};

// One reward. When the server replaced the item won (state Item_Replace_Yes), the replacement is
// what counts.
class RewardItem {
 public:
  bool m_IsNewCard = false;  // a card the player did not hold; judged only from a message

  RewardItem() = default;
  // Judges the new-card mark from the player's assets.
  explicit RewardItem(const wire::CCRewardItem& reward);
  // The state and both items, without the new-card mark.
  RewardItem Copy() const;
  // Both leave the new-card mark as it was.
  void UpdateData(const RewardItem& other);
  void UpdateData(const wire::CCRewardItem& reward);

  const ComItem& m_WantComItem() const { return m_State != 0 ? m_RepComItem : m_ComItem; }
  int32_t State() const { return m_State; }

 private:
  int32_t m_State = 0;  // State::ReplaceState
  ComItem m_ComItem;
  ComItem m_RepComItem;
};

struct VideoRewardItem {
  int32_t m_Type = 1;  // Item::ItemId::Video
  int32_t m_WatchedCnt = 0;
  static inline RunValue<int32_t> AllWatchedCnt{0};

  VideoRewardItem() = default;
  VideoRewardItem(int32_t type, int32_t watchedCnt) : m_Type(type), m_WatchedCnt(watchedCnt) {}
  explicit VideoRewardItem(const wire::CCVideoRewardItem& item) { UpdateData(item); }
  void UpdateData(const VideoRewardItem& other) { *this = other; }
  void UpdateData(const wire::CCVideoRewardItem& item);
};

struct IncentiveRewardItem {
  int32_t m_Type = 0;  // Item::ItemId::VideoIncentive
  int32_t m_WatchedCnt = 0;
  int64_t m_TimeResetCd = 0;  // when the count resets, ms
  static inline RunValue<int32_t> AllWatchedCnt{0};

  IncentiveRewardItem() = default;
  explicit IncentiveRewardItem(const wire::CCIncentiveRewardItem& item);
  void UpdateData(const IncentiveRewardItem& other) { *this = other; }
  void UpdateData(const wire::CCIncentiveRewardItem& item);
};

struct LinkThirdRewardStatus {
  int32_t m_FbRewardState = 0;  // State::LinkRewardState

  LinkThirdRewardStatus() = default;
  explicit LinkThirdRewardStatus(int32_t state) : m_FbRewardState(state) {}
  explicit LinkThirdRewardStatus(const wire::CCLinkThirdRewardStatus& status);
  void UpdateData(const LinkThirdRewardStatus& other) { *this = other; }
  void UpdateData(const wire::CCLinkThirdRewardStatus& status);
};

struct AvatarItem {
  int32_t m_Id;
  int32_t m_Unlock;  // 1 when owned
  AvatarItem(int32_t id, int32_t unlock) : m_Id(id), m_Unlock(unlock) {}
};

}  // namespace brisvane::UserItem
