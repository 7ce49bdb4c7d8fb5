/*
 * Rebuilds the whole reminder plan on each SetNotification call and hands it to the device as one
 * string. The planning steps append their entries to that shared string through
 * Interaction_Platform, so it has to be emptied before they run. Times are server milliseconds,
 * and most pass through LimitMinIntervalTime.
 */
#include "game/model/managers/notification_mgr.h"

#include <algorithm>
#include <optional>

#include "engine/core/random.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/records/crate_records.h"
#include "game/model/tables.h"
#include "game/services/platform.h"

namespace brisvane::Mgr {

namespace {

constexpr int64_t kDay = 86400000;
constexpr int64_t kSevenPm = 68400000;
constexpr int64_t kSixMinutes = 360000;
constexpr int32_t kOpening = 2;
constexpr int32_t kReady = 100;

int64_t Now() { return TimeUtil::CurrentTimeMills_Server(); }
int32_t RandomTenth() { return Random::Game().Range(0, 10); }

int32_t CrateText(const UserItem::TimeBoxItem& slot) {
  int32_t quality = slot.m_BoxInfo ? slot.m_BoxInfo->m_Quality : 0;
  // The clamp keeps the index inside the table: quality 7 is read as 4 and gives text 9. A slot
  // without crate info counts as quality 0.
  return NotificationMgr::timeBoxTextIds[std::clamp(quality, 0, 4)];
}

}  // namespace

void NotificationMgr::SetNotification() {
  bool on = Game_SettingData().Notification;
  Platform::SetNotificationStatus(on);
  if (!on) {
    Platform::SetNotificationAlarm("");
    return;
  }
  strNotificationInfo.clear();
  RecallStandard();
  // At most one of these three is planned, with coins before timed crates and the free crate last.
  // When coins are waiting, TimeBox does not run at all.
  if (!FreeCoins() && !TimeBox()) FreeCrate();
  SuperSale();
  RankReward();
  Platform::SetNotificationAlarm(strNotificationInfo);
}

void NotificationMgr::Interaction_Platform(int32_t textId, int64_t time) {
  strNotificationInfo += std::to_string(textId) + "," + std::to_string(time) + "#";
}

// Integer division drops the part of the day: 90000000 / 86400000 is 1, which gives 86400000. No
// time zone is applied.
int64_t NotificationMgr::DayZero(int64_t time) { return time / kDay * kDay; }

int64_t NotificationMgr::LimitMinIntervalTime(int64_t time) {
  // A time already past, or less than five minutes ahead, is moved to five minutes from now.
  int64_t earliest = Now() + Min_Notifice_Interval_Time;
  return time >= earliest ? time : earliest;
}

void NotificationMgr::RecallStandard() {
  // Starts at 1 because entry 0 stands for today, which gets no recall message.
  for (size_t i = 1; i < standardDays.size(); ++i) {
    // A day has 240 steps of six minutes. Day 1 with a random 3 gives step 243, or 24 h 18 min,
    // and the 19 hours added below make it 19:18 on the next day.
    int32_t slot = standardDays[i] * 240 + RandomTenth();
    int64_t time = DayZero(Now()) + static_cast<int64_t>(slot) * kSixMinutes + kSevenPm;
    Interaction_Platform(standardTextIds[i], LimitMinIntervalTime(time));
  }
}

bool NotificationMgr::FreeCoins() {
  if (!StoreMgr::Instance().IsCurrencyNoCollect()) return false;
  Interaction_Platform(freeCoinsTextId, Now() + Min_Notifice_Interval_Time);
  return true;
}

bool NotificationMgr::TimeBox() {
  PlayerAssetData& assets = Game_PlayerAssetData();
  for (int32_t slot = 0; slot < 4; ++slot) {
    UserItem::TimeBoxItem* box = assets.GetTimeBoxs(slot);
    if (!box) continue;
    // A crate whose time has run out is switched to ready here, so planning reminders also changes
    // the slot's state.
    if (box->m_State == kOpening && box->m_RemindTime() < 1) box->m_State = kReady;
    if (box->m_State == kReady) {
      Interaction_Platform(CrateText(*box), Now() + Min_Notifice_Interval_Time);
      return true;
    }
  }
  // Reached only when no slot is ready. The first slot still opening, in slot order, gets the
  // reminder for its finishing time.
  for (int32_t slot = 0; slot < 4; ++slot) {
    UserItem::TimeBoxItem* box = assets.GetTimeBoxs(slot);
    if (!box || box->m_State != kOpening) continue;
    int64_t left = box->m_RemindTime();
    if (left <= 0) {
      box->m_State = kReady;
      continue;
    }
    Interaction_Platform(CrateText(*box), LimitMinIntervalTime(Now() + left));
    return true;
  }
  return false;
}

bool NotificationMgr::FreeCrate() {
  const UserItem::CycleTimeRewardStatusItem* status = Game_PlayerComData().CycleTimeRewardStatus();
  if (!status) return false;
  Interaction_Platform(freeCrateTextId, LimitMinIntervalTime(status->m_RefreshTime));
  return true;
}

bool NotificationMgr::SuperSale() {
  const GiftPkgCfg* packs = Tables().GiftPkgCfg();
  if (!packs) return false;
  std::optional<int64_t> soonest;
  for (const auto& promotion : Game_PlayerComData().StorePromotionItems()) {
    if (promotion->m_Type != 151) continue;
    CfgRow<GiftPkgCfgItem> row = packs->Dict().Find(promotion->m_Id);
    if (!row) continue;
    int64_t time = promotion->m_EndTime + row->m_CD;
    // The smallest sum wins: an end of 5000 with a cool-down of 3000 loses to 7000 with 500, as
    // 7500 comes before 8000. Sums of 0 or less are left out.
    if (time > 0 && (!soonest || time < *soonest)) soonest = time;
  }
  if (!soonest) return false;
  Interaction_Platform(superSaleTextId, LimitMinIntervalTime(*soonest));
  return true;
}

void NotificationMgr::RankReward() {
  const UserItem::LocallLeaderboardState& league = Game_PlayerComData().LocelLeaderboardState();
  // A negative world rank means there is no league result to announce.
  if (league.m_SelfWorldRank < 0) return;
  Interaction_Platform(rankRewardTextId,
                       DayZero(league.m_SeasonEndTime) + RandomTenth() * kSixMinutes + kSevenPm);
}

}  // namespace brisvane::Mgr
