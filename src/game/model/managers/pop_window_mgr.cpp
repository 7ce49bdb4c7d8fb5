/*
 * Shows the main menu's pop-ups one after another: naming, rating, rank award, gift pack, daily
 * bonus. Each step first stores itself in currentPopoverStep, then either opens its panel and
 * returns, or calls the next step at once when it has nothing to show. An open panel holds the
 * chain until OnWindowClose or a Complete_ method moves it on, and both do so only if the stored
 * step still matches. A pending recovery or reward panel comes before the chain, which starts when
 * that panel closes.
 */
#include "game/model/managers/pop_window_mgr.h"

#include "game/config/config_file_data_mgr.h"
#include "game/config/prmt_info_util.h"
#include "game/config/rows/store_rows.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/managers/rate_mgr.h"
#include "game/model/player_com_data.h"
#include "game/model/records/offer_records.h"
#include "game/model/tables.h"
#include "game/net/net_data.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/bonus/ui_free_bonus.h"
#include "game/panels/tutorial/tutorial_ctrl.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/panel_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::Mgr {
namespace {

InteractData& Interact() { return GameData::Instance().InteractData(); }
PlayerComData& Status() { return GameData::Instance().PlayerComData(); }

bool NoTutorial() { return TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_none; }

void Open(UIPanelType type, UIPanelMode mode) {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->EnablePanel(type, mode);
}

void OpenUnlessThere(UIPanelType type, UIPanelMode mode) {
  if (UIMgr* mgr = UIMgr::Instance(); mgr && !mgr->IsPanelExist(type)) mgr->EnablePanel(type, mode);
}

}  // namespace

PopWindowMgr::PopWindowMgr() {
  PanelBase::Do_OnWindowClose(this, &PopWindowMgr::OnWindowClose, true);
}

void PopWindowMgr::Arrive_MainMenu() {
  // Counted before the offline check, so returns from offline mode also bring the daily bonus
  // closer, which needs a count of 2.
  ++ArriveMainMenuTims;
  if (Interact().EnterGameMode() == State::EnterGameMode::OfflineMode) return;
  // Recovery goes first. If a reward is pending too, it keeps its flag and waits for a later
  // arrival.
  if (NoTutorial() && recoverPopoverStep == PopoverStep::Recover) {
    currentPopoverStep = PopoverStep::Recover;
    Go_Recover();
  } else if (NoTutorial() && getRewardPopoverStep == PopoverStep::GetReward) {
    currentPopoverStep = PopoverStep::GetReward;
    Go_GetReward();
  } else {
    Init_To_AlterName();
  }
}

void PopWindowMgr::Go_Recover() {
  // The flag is cleared only once the panel has been asked for. In another scene, or without a
  // UIMgr, it stays set and the next arrival tries again. Go_GetReward works the same way but
  // accepts any scene except loading.
  if (SceneNameUtil::IsMianUI() && UIMgr::Instance() != nullptr) {
    Open(UIPanelType::UIRecover, UIPanelMode::SubPanel_Cache);
    recoverPopoverStep = PopoverStep::None;
  } else {
    recoverPopoverStep = PopoverStep::Recover;
  }
}

void PopWindowMgr::Go_GetReward() {
  if (SceneNameUtil::IsLoading() || UIMgr::Instance() == nullptr) {
    getRewardPopoverStep = PopoverStep::GetReward;
  } else {
    Open(UIPanelType::UIGetReward, UIPanelMode::SubPanel_Cache);
    getRewardPopoverStep = PopoverStep::None;
  }
}

void PopWindowMgr::Init_To_AlterName() {
  currentPopoverStep = PopoverStep::AlterName;
  if (TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_alter_name) {
    // Stays set for the rest of this pass, so the daily bonus is not offered right after the
    // naming lesson.
    isTutorialing = true;
    // The naming step runs the lesson; the chain waits for the profile.
    if (Ref<TutorialCtrl> ctrl = TutorialCtrl::Instance()) ctrl->Go_AlterName();
  } else if (NoTutorial()) {
    isTutorialing = false;
    AlterName_To_Rate();
  } else {
    // Any other tutorial step ends the chain, so no pop-up cuts into a lesson.
    currentPopoverStep = PopoverStep::None;
  }
}

void PopWindowMgr::AlterName_To_Rate() {
  currentPopoverStep = PopoverStep::Rate;
  RateMgr& rate = RateMgr::Instance();
  if (rate.GetCompleteRateState() || !rate.CanRateShow()) {
    Rate_To_RankAward();
    return;
  }
  // The showing is recorded when the panel is requested, whatever the player then answers.
  rate.SetIsRateShowedState();
  rate.SetAddPopTimes();
  Open(UIPanelType::UIRate, UIPanelMode::SubPanel_Cache);
}

void PopWindowMgr::Rate_To_RankAward() {
  currentPopoverStep = PopoverStep::RankAward;
  // Without a successful leaderboard answer the rank data cannot be relied on, so the step is
  // passed over.
  if (GameData::Instance().NetData().State_CCLeaderboardStatus != NetDataState::SUCCESS) {
    RankAward_To_GiftPkg();
    return;
  }
  const UserItem::WorldLeaderboardStateItem& lastWeek = Status().LWWorldState();
  // A player without a rank sees the panel once, guarded by the flag set below. With a rank, say
  // 12, it opens on every pass until the reward is marked as taken.
  if (!Interact().IsShowRankAward() && lastWeek.m_Rank < 0 && !lastWeek.m_IsResultShown) {
    Interact().SetIsShowRankAward(true);
    Open(UIPanelType::UIRankAward, UIPanelMode::SubPanel_Cache);
  } else if (lastWeek.m_Rank >= 0 && !lastWeek.m_IsRewarded) {
    Open(UIPanelType::UIRankAward, UIPanelMode::SubPanel_Cache);
  } else {
    RankAward_To_GiftPkg();
  }
}

void PopWindowMgr::RankAward_To_GiftPkg() {
  currentPopoverStep = PopoverStep::GiftPkg;
  PlayerComData::Promotion pack = Status().FindGiftPkgCanPop();
  // Keeps its own copy of the pack; when there is none, null replaces the item of an earlier pass.
  Interact().SetCurrent_PromotionItem(pack ? std::make_unique<UserItem::PromotionItem>(*pack)
                                           : nullptr);
  const GiftPkgCfg* packs = Tables().GiftPkgCfg();
  CfgRow<GiftPkgCfgItem> row =
      pack && packs ? packs->Dict().Find(pack->m_Id) : CfgRow<GiftPkgCfgItem>();
  // A row is looked up only when pack is set, so this check also protects the uses of pack below.
  if (!row || !PrmtInfoUtil::IsPrmtRsReady(row.Get())) {
    GiftPkg_To_DailyBonus();
    return;
  }
  OpenUnlessThere(UIPanelType::UISuperSale, UIPanelMode::SubPanel_NoCache);
  Interact().SetIsloadingPopGiftPkg(true);
  Status().SetGiftPkgShowTime(pack->m_Id);
  Status().UpdatePromotionItem(pack.get());
  // Sent after both updates above, so that a change they make to the pack's show count goes out
  // with it.
  TavrinNetWork::NetMgr().SendUpdatePromotionItemRequest(pack->m_Type, pack->m_Id,
                                                         pack->m_ClientShowCnt);
}

void PopWindowMgr::GiftPkg_To_DailyBonus() {
  currentPopoverStep = PopoverStep::DailyBonus;
  const UserItem::DailyLoginRewardStatusItem* daily = Status().DailyLoginRewardStatus();
  // No status from the server counts as taken: nothing is offered that may not be there.
  const bool taken = daily == nullptr || daily->m_Rewarded;
  // Arrival 1 never offers the bonus and arrival 2 can. The loading flag set below keeps a later
  // pass from offering it again.
  if (isTutorialing || ArriveMainMenuTims < 2 || Interact().IsloadingPopDailyBonus() || taken) {
    currentPopoverStep = PopoverStep::None;
    return;
  }
  // Set before opening, because EnablePanel has no argument that carries the mode.
  UIFreeBonus::FREE_BONUS_MODE = UIFreeBonus::FreeBonusMode::DailyBonus;
  OpenUnlessThere(UIPanelType::UIFreeBonus, UIPanelMode::SubPanel_Cache);
  Interact().SetIsloadingPopDailyBonus(true);
}

// The step check makes late or repeated calls harmless: once the chain is at Rate, another call
// here does nothing, and neither does the close of the profile panel.
void PopWindowMgr::Complete_AlterName() {
  if (currentPopoverStep == PopoverStep::AlterName) AlterName_To_Rate();
}
void PopWindowMgr::Complete_Rate() {
  if (currentPopoverStep == PopoverStep::Rate) Rate_To_RankAward();
}
void PopWindowMgr::Complete_RankAward() {
  if (currentPopoverStep == PopoverStep::RankAward) RankAward_To_GiftPkg();
}
void PopWindowMgr::Complete_GiftPkg() {
  if (currentPopoverStep == PopoverStep::GiftPkg) GiftPkg_To_DailyBonus();
}
void PopWindowMgr::Complete_DailyBonus() {
  if (currentPopoverStep == PopoverStep::DailyBonus) DailyBonus_To_None();
}

void PopWindowMgr::OnWindowClose(UIPanelType type) {
  const PopoverStep step = currentPopoverStep;
  switch (type) {
    case UIPanelType::UIFreeBonus:
    case UIPanelType::UISuperSale:
      // Closing UISuperSale while the step is still GiftPkg changes nothing here; Complete_GiftPkg
      // moves that step on.
      if (step == PopoverStep::DailyBonus) currentPopoverStep = PopoverStep::None;
      break;
    case UIPanelType::UIRecover:
      // After a click on OK the chain is not started from here.
      if (step == PopoverStep::Recover && !Interact().IsClickOk_UIRecover()) Init_To_AlterName();
      break;
    case UIPanelType::UIPlayerProfile:
      if (step == PopoverStep::AlterName) AlterName_To_Rate();
      break;
    case UIPanelType::UIRankAward:
      if (step == PopoverStep::RankAward) RankAward_To_GiftPkg();
      break;
    case UIPanelType::UIGetReward:
      if (step == PopoverStep::GetReward) Init_To_AlterName();
      break;
    case UIPanelType::UIRate:
      // After OK the step stays at Rate, and the chain goes on when UIRateFiveStars closes or
      // Complete_Rate is called.
      if (Interact().IsClickOk_UIRate()) break;
      if (step == PopoverStep::Rate) Rate_To_RankAward();
      break;
    case UIPanelType::UIRateFiveStars:
      if (step == PopoverStep::Rate) Rate_To_RankAward();
      break;
    default: break;
  }
}

}  // namespace brisvane::Mgr
