/*
 * Applies server messages to the stored player status and passes the results on to managers and
 * windows. The status handlers update a record in place or create it on first sight, and log
 * exceptions raised on the way. Arena tiers, cups and watch totals are static members of the
 * record types, so all readers share one value. Opening a crate takes two steps:
 * currentOpenBoxItem in CrateOpenMgr names the crate, then the rewards are filed under it.
 */
#include "game/model/player_com_data.h"
#include "game/config/config_file_data_mgr.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/managers/pop_window_mgr.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/model/item.h"
#include "game/net/net_data.h"
#include "game/panels/notify/ui_notify.h"
#include "game/panels/store/ui_cash_and_gem.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/messages.wire.h"

namespace brisvane {

PlayerComData::PlayerComData() = default;
PlayerComData::~PlayerComData() = default;

void PlayerComData::UpdateUI() { NetData::UpdateUI(); }

// Outside ArenaState::Normal the caller gets an unlocked copy, so the stored m_Unlock keeps its
// own value.
UserItem::ArenaStateItem* PlayerComData::GetArenaStateItem(int32_t arenaId) {
  auto it = User_ArenaStates.find(arenaId);
  if (it == User_ArenaStates.end()) {
    Log::Error("ArenaStateItem ID {} error!!!", arenaId);
    return nullptr;
  }
  if (GameSetting::ARENA_STATE() != GameSetting::ArenaState::Normal) {
    // One static copy serves all calls: the next call in this mode overwrites it, and changes made
    // to it do not reach User_ArenaStates.
    static std::optional<UserItem::ArenaStateItem> unlocked;
    unlocked = it->second;
    unlocked->m_Unlock = true;
    return &*unlocked;
  }
  return &it->second;
}

// Before the first UpdateIncentiveRewardItem the map does not exist, which ends in the same logged
// null as an unknown kind.
UserItem::IncentiveRewardItem* PlayerComData::GetIncentiveRewardItem(int32_t videoIncentive) {
  if (User_IncentiveRewardItems) {
    auto it = User_IncentiveRewardItems->find(videoIncentive);
    if (it != User_IncentiveRewardItems->end()) return &it->second;
  }
  Log::Error(" Item.ItemId.VideoIncentive {} Non-Existent",
             EnumName(static_cast<Item::ItemId::VideoIncentive>(videoIncentive)));
  return nullptr;
}

UserItem::VideoRewardItem PlayerComData::GetVideoRewardItem(int32_t video) {
  if (User_VideoRewardItems) {
    auto it = User_VideoRewardItems->find(video);
    if (it != User_VideoRewardItems->end()) return it->second;
  }
  return UserItem::VideoRewardItem(video, 0);
}

void PlayerComData::WatchedVideo(int32_t video) {
  UserItem::VideoRewardItem::AllWatchedCnt += 1;
  if (!User_VideoRewardItems) User_VideoRewardItems.emplace();
  // try_emplace takes the key, then the constructor arguments, and leaves an existing entry alone,
  // so a first watch goes from 0 to 1 and a later one from, say, 3 to 4.
  auto [it, added] = User_VideoRewardItems->try_emplace(video, video, 0);
  it->second.m_WatchedCnt += 1;
}

// Recomputes tiers and cups from the unlocked arenas in the message. Two arenas of room type 0
// with tiers 2 and 4 and cups 30 and 50 give roundArenalTier 4 and roundArenalCup 80. Room type 1
// feeds the timing pair, and other types count in neither.
void PlayerComData::UpdateArenaStatus(const wire::CCArenaStatus& status) {
  try {
    UserItem::ArenaStateItem::arenaTier = status.Tier();
    // The loop below takes maxima and adds up cups, so these must restart at 0 or the cups would
    // grow with each message.
    UserItem::ArenaStateItem::roundArenalTier = 0;
    UserItem::ArenaStateItem::timingArenalTier = 0;
    UserItem::ArenaStateItem::roundArenalCup = 0;
    UserItem::ArenaStateItem::timingArenalCup = 0;
    for (const wire::CCArenaState& state : status.StatesList()) {
      auto it = User_ArenaStates.find(state.Id());
      if (it != User_ArenaStates.end()) {
        it->second.UpdateData(state);
      } else {
        it = User_ArenaStates.insert_or_assign(state.Id(), UserItem::ArenaStateItem(state)).first;
      }
      const UserItem::ArenaStateItem& item = it->second;
      // A locked arena is stored but adds no tier or cups.
      if (!item.m_Unlock) continue;
      const ArenaCfg* arenas = GameData::Instance().ConfigFileMgr().ArenaCfg();
      // Ends in the catch below: later arenas are not processed and OnRefreshArenaState is
      // skipped, but the UI is still refreshed.
      if (arenas == nullptr) throw MissingRow("ArenaCfg is not loaded");
      CfgRow<ArenaCfgItem> row = (*arenas)[item.m_Id];
      if (row->m_RoomType == 0) {
        UserItem::ArenaStateItem::roundArenalTier =
            std::max<int32_t>(UserItem::ArenaStateItem::roundArenalTier, row->m_Tier);
        UserItem::ArenaStateItem::roundArenalCup += item.m_Cup;
      } else if (row->m_RoomType == 1) {
        UserItem::ArenaStateItem::timingArenalTier =
            std::max<int32_t>(UserItem::ArenaStateItem::timingArenalTier, row->m_Tier);
        UserItem::ArenaStateItem::timingArenalCup += item.m_Cup;
      }
    }
    Mgr::ArenaMgr::Instance().OnRefreshArenaState();
  } catch (const std::exception& failure) {
    Log::Error("UpdateArenaStatus error!!!{}", failure.what());
  }
  UpdateUI();
}

namespace {

// Creates the record from the first message and updates the same object afterwards, so pointers
// from the accessors stay valid. If construction throws, the member stays null. The UI is
// refreshed in either case.
template <class Item, class Message>
void Keep(std::unique_ptr<Item>& member, const Message& message, std::string_view failureText) {
  try {
    if (member) {
      member->UpdateData(message);
    } else {
      member = std::make_unique<Item>(message);
    }
  } catch (const std::exception& failure) {
    Log::Error("{}{}", failureText, failure.what());
  }
  PlayerComData::UpdateUI();
}

template <class Response>
std::vector<UserItem::RewardItem> Rewards(const Response& response) {
  std::vector<UserItem::RewardItem> rewards;
  for (const wire::CCRewardItem& reward : response.RitemsList()) rewards.emplace_back(reward);
  return rewards;
}

}  // namespace

void PlayerComData::UpdateAccWinStatus(const wire::CCAccWinStatus& status) {
  Keep(User_AccWinStatus, status, "PlayerComData UpdateAccWinStatus is error !!! ");
}

void PlayerComData::UpdateCycleTimeRewardStatus(const wire::CCCycleTimeRewardStatus& status) {
  Keep(User_CycleTimeRewardStatus, status,
       "PlayerComData UpdateCycleTimeRewardStatus is error !!! ");
}

void PlayerComData::UpdateDailyLoginRewardStatus(const wire::CCDailyLoginRewardStatus& status) {
  Keep(User_DailyLoginRewardStatus, status,
       "PlayerComData UpdateDailyLoginRewardStatus is error !!! ");
}

// The rewards are filed under currentOpenBoxItem, so it must be set before this runs;
// UpdateGetCycleTimeRewardResponse and UpdateGetAccWinRewardResponse set it for their crates.
void PlayerComData::UpdateOpenBoxResponse(const wire::CCOpenBoxResponse& response) {
  Mgr::CrateOpenMgr& crates = Mgr::CrateOpenMgr::Instance();
  crates.AddCrateOpenItem(crates.currentOpenBoxItem,
                          std::make_shared<std::vector<UserItem::RewardItem>>(Rewards(response)));
  crates.UpdateUICrateOpen();
}

void PlayerComData::UpdateHandleTimeBoxResponse(const wire::CCHandleTimeBoxResponse& response) {
  // A response without its crate has nothing to open.
  if (response.OpType() == 0 || !response.HasTimeBoxItem()) return;
  // This response names its own crate, unlike the one in UpdateOpenBoxResponse, so the item is
  // built here with count 1 and also becomes the current one.
  UserItem::ComItem crate(static_cast<int32_t>(Item::ItemType::VsBox), response.TimeBoxItem().Id(),
                          1);
  Mgr::CrateOpenMgr& crates = Mgr::CrateOpenMgr::Instance();
  crates.currentOpenBoxItem = crate;
  crates.AddCrateOpenItem(crate,
                          std::make_shared<std::vector<UserItem::RewardItem>>(Rewards(response)));
  crates.UpdateUICrateOpen();
}

// Takes nothing from the message: the crate is the FreeBoxCfg row for arenaTier, which
// UpdateArenaStatus sets. This only picks the crate and adds no rewards. Without a table or row,
// currentOpenBoxItem keeps its earlier value.
void PlayerComData::UpdateGetCycleTimeRewardResponse(const wire::CCGetCycleTimeRewardResponse&) {
  const FreeBoxCfg* boxes = GameData::Instance().ConfigFileMgr().FreeBoxCfg();
  CfgRow<FreeBoxCfgItem> row =
      boxes ? boxes->IndexOfTier(UserItem::ArenaStateItem::arenaTier) : CfgRow<FreeBoxCfgItem>();
  // Without a crate of the player's tier there is no crate to open.
  if (row) {
    Mgr::CrateOpenMgr::Instance().currentOpenBoxItem =
        UserItem::ComItem(static_cast<int32_t>(Item::ItemType::FreeBox), row->m_Id, 1);
  }
}

// Follows the same steps as UpdateGetCycleTimeRewardResponse, with the AccWinBoxCfg table and the
// AccWinBox item type.
void PlayerComData::UpdateGetAccWinRewardResponse(const wire::CCGetAccWinRewardResponse&) {
  const AccWinBoxCfg* boxes = GameData::Instance().ConfigFileMgr().AccWinBoxCfg();
  CfgRow<AccWinBoxCfgItem> row =
      boxes ? boxes->IndexOfTier(UserItem::ArenaStateItem::arenaTier) : CfgRow<AccWinBoxCfgItem>();
  if (row) {
    Mgr::CrateOpenMgr::Instance().currentOpenBoxItem =
        UserItem::ComItem(static_cast<int32_t>(Item::ItemType::AccWinBox), row->m_Id, 1);
  }
}

void PlayerComData::UpdateIncentiveRewardItem(
    const std::vector<wire::CCIncentiveRewardItem>& items) {
  try {
    if (!User_IncentiveRewardItems) User_IncentiveRewardItems.emplace();
    // The total is summed anew from this list: kinds watched 2 and 3 times give 5. A kind absent
    // from the list keeps its entry but is not in the total.
    UserItem::IncentiveRewardItem::AllWatchedCnt = 0;
    for (const wire::CCIncentiveRewardItem& item : items) {
      UserItem::IncentiveRewardItem::AllWatchedCnt += item.WatchedCnt();
      auto it = User_IncentiveRewardItems->find(item.Type());
      if (it != User_IncentiveRewardItems->end()) {
        it->second.UpdateData(item);
      } else {
        User_IncentiveRewardItems->insert_or_assign(item.Type(),
                                                    UserItem::IncentiveRewardItem(item));
      }
    }
  } catch (const std::exception& failure) {
    Log::Error("PlayerComData UpdateIncentiveRewardItem error !!! {}", failure.what());
  }
}

void PlayerComData::UpdateVideoRewardStatus(const wire::CCVideoRewardStatus& status) {
  try {
    if (!User_VideoRewardItems) User_VideoRewardItems.emplace();
    // Here the total comes from the message, not from a sum; without one, the count kept by
    // WatchedVideo stands.
    if (status.HasWatchedCnt()) UserItem::VideoRewardItem::AllWatchedCnt = status.WatchedCnt();
    for (const wire::CCVideoRewardItem& item : status.ItemsStateList()) {
      auto it = User_VideoRewardItems->find(item.Type());
      if (it != User_VideoRewardItems->end()) {
        it->second.UpdateData(item);
      } else {
        User_VideoRewardItems->insert_or_assign(item.Type(), UserItem::VideoRewardItem(item));
      }
    }
  } catch (const std::exception& failure) {
    Log::Error("PlayerComData UpdateVideoRewardStatus is error !!! {}", failure.what());
  }
}

// Keeps the full list and a second one for the reward window, then decides whether to open that
// window. A null list leaves both as they were, while an empty one clears them and opens nothing.
void PlayerComData::UpdateRewardItem(const std::vector<wire::CCRewardItem>* rewardItems) {
  if (rewardItems == nullptr) {
    Log::Error("UpdateRewardItem rewardItems is null !!!");
    return;
  }
  if (!User_Other_RewardItems) User_Other_RewardItems.emplace();
  if (!User_Other_Show_RewardItems) User_Other_Show_RewardItems.emplace();
  User_Other_RewardItems->clear();
  User_Other_Show_RewardItems->clear();
  for (const wire::CCRewardItem& reward : *rewardItems)
    User_Other_RewardItems->emplace_back().UpdateData(reward);

  bool wanted = false;
  if (User_Other_RewardItems->size() == 1) {
    const UserItem::RewardItem& reward = User_Other_RewardItems->front();
    const UserItem::ComItem& item = reward.m_WantComItem();
    // A lone currency reward gets the particle effect instead of the window and stays out of the
    // show list. Item id 0 uses the coin icon, any other the cash icon.
    if (Item::IsItemCurrency(item.m_Type, item.m_Id)) {
      // The amount flies from where it was bought to its counter on the currency bar.
      if (UINotify* notify = UINotify::Instance())
        notify->EnableCurrenryParticle(
            item.m_Id, item.m_Num, notify->m_TOriginCurrenryParticle.Get(),
            item.m_Id == 0 ? UICashAndGem::m_TCoinIcon() : UICashAndGem::m_TCashIcon());
    } else if (!Item::IsItemBox(item.m_Type, -1) && Item::IsItemShow(item.m_Type, item.m_Id)) {
      // A lone crate never gets here, so it opens no window.
      User_Other_Show_RewardItems->push_back(reward);
      wanted = true;
    }
  } else {
    // Among several rewards, showable crates are listed but cannot open the window by themselves:
    // a crate with another showable item opens it and lists both, two crates do not.
    for (const UserItem::RewardItem& reward : *User_Other_RewardItems) {
      const UserItem::ComItem& item = reward.m_WantComItem();
      if (!Item::IsItemShow(item.m_Type, item.m_Id)) continue;
      User_Other_Show_RewardItems->push_back(reward);
      if (!Item::IsItemBox(item.m_Type, -1)) wanted = true;
    }
  }
  if (wanted && !User_Other_Show_RewardItems->empty()) {
    // Only a scene with a panel manager can show the reward window.
    if (UIMgr::Instance() != nullptr) {
      Mgr::CrateOpenMgr::Instance().SetIsGetRewardWindowState(true);
      Mgr::PopWindowMgr::Instance().Go_GetReward();
    }
  }
}

}  // namespace brisvane
