/*
 * Fills the reward records from server messages. The winner crate, free-crate cycle, login bonus
 * and single reward copy directly, so an exception there reaches the caller, while the video,
 * incentive and account-link records copy inside Guarded. The account-link record is the one that
 * tests whether its field is present.
 */
#include "game/model/records/reward_records.h"

#include "game/model/records/guard.h"
#include "game/wire/login.wire.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/rewards.wire.h"

namespace brisvane::UserItem {

void AccWinStatusItem::UpdateData(const wire::CCAccWinStatus& status) {
  m_Active = status.Active();
  m_Progress = status.Progress();
  m_RefreshTime = status.RefreshTime();
}

void CycleTimeRewardStatusItem::UpdateData(const wire::CCCycleTimeRewardStatus& status) {
  m_OwnCnt = status.OwnCnt();
  m_RefreshTime = status.RefreshTime();
}

void DailyLoginRewardStatusItem::UpdateData(const wire::CCDailyLoginRewardStatus& status) {
  // Replaces the earlier tiers instead of adding to them; both calls must refer to the same
  // container for the range to be valid.
  m_Tiers.assign(status.TiersList().begin(), status.TiersList().end());
  m_WeekCount = status.WeekCnt();
  m_NthDay = status.NthDay();
  m_Rewarded = status.Rewarded();
}

// Starts from a default record and UpdateData skips m_IsNewCard, so the copy of a new card reads
// false; plain assignment would carry the mark over.
RewardItem RewardItem::Copy() const {
  RewardItem copy;
  copy.UpdateData(*this);
  return copy;
}

void RewardItem::UpdateData(const RewardItem& other) {
  m_State = other.m_State;
  m_ComItem = other.m_ComItem;
  m_RepComItem = other.m_RepComItem;
}

// Stores both items whatever the state; m_WantComItem() chooses at read time, so a replacement
// stored with state 0 is not returned.
void RewardItem::UpdateData(const wire::CCRewardItem& reward) {
  m_State = reward.State();
  m_ComItem.UpdateData(reward.Item());
  m_RepComItem.UpdateData(reward.RepItem());
}

void VideoRewardItem::UpdateData(const wire::CCVideoRewardItem& item) {
  Guarded("CCVideoRewardItem is error !!! ", [&] {
    m_Type = item.Type();
    m_WatchedCnt = item.WatchedCnt();
  });
}

IncentiveRewardItem::IncentiveRewardItem(const wire::CCIncentiveRewardItem& item) {
  Guarded("IncentiveRewardItem CCIncentiveRewardItem error !!! ", [&] {
    m_Type = item.Type();
    m_WatchedCnt = item.WatchedCnt();
    m_TimeResetCd = item.TimeResetCd();
  });
}

void IncentiveRewardItem::UpdateData(const wire::CCIncentiveRewardItem& item) {
  Guarded("IncentiveRewardItem UpdateData CCIncentiveRewardItem error !!! ", [&] {
    m_Type = item.Type();
    m_WatchedCnt = item.WatchedCnt();
    m_TimeResetCd = item.TimeResetCd();
  });
}

LinkThirdRewardStatus::LinkThirdRewardStatus(const wire::CCLinkThirdRewardStatus& status) {
  Guarded("LinkThirdRewardStatus is error !!! ", [&] {
    if (status.HasFbRewardState()) m_FbRewardState = status.FbRewardState();
  });
}

void LinkThirdRewardStatus::UpdateData(const wire::CCLinkThirdRewardStatus& status) {
  Guarded("CCLinkThirdRewardStatus UpdateData is error !!! ", [&] {
    // Without the field the earlier state stays, whereas the constructor falls back to 0.
    if (status.HasFbRewardState()) m_FbRewardState = status.FbRewardState();
  });
}

}  // namespace brisvane::UserItem
