/*
 * Draws three kinds of crate card, each as a small state machine. SetCrateState works out a state
 * from the player's data and sets the look to suit; OnFrame and the clicks then act on the state
 * last drawn. The free and winner cards keep a copy of their status, while the slot card looks its
 * box up again by local id. OnFrame rewrites a countdown label when its value changes, and the
 * free and slot cards call SetCrateState from there when their time or state moves on. Clicks send
 * requests or open information, and leave the state to a later SetCrateState.
 */
#include "game/cards/crates/card_crate.h"

#include <algorithm>
#include <string>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/records/crate_records.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/panels/crates/ui_crate_info.h"
#include "game/panels/notify/ui_notify.h"
#include "game/services/sound_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/button_base.h"
#include "game/ui/tweens/tween_loop_helper.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {

using BoxTimeState = State::BoxTimeState;

// The server's clock in seconds. The refresh times in the records are in milliseconds, so they are
// divided by 1000 before being compared with this.
int64_t NowSeconds() { return TimeUtil::CurrentTimeSeconds_Server(); }

// The node must be bound; null is not checked here.
void ShowNode(const Ref<Node>& node, bool on) { node->SetActive(on); }

}  // namespace

// The shared look.

void CardCrate::Describe(Class<CardCrate>& c) {
  c.Base<CardItem>()
      .Field("availableColor", &CardCrate::availableColor)
      .Field("unavailableColor", &CardCrate::unavailableColor);
}

// Greys the sprite and stops its wobble. The wobble may be null, the sprite may not.
void CardCrate::SetUnavailable(UISprite* sprite, TweenLoopHelper* wobble) const {
  sprite->SetColor(unavailableColor);
  if (wobble != nullptr) wobble->TweenEnable(false);
}

// The wobble is switched only when its setting differs, so repeated calls do not disturb a running
// tween. That matters because the free card can come through here on every frame.
void CardCrate::SetAvailable(UISprite* sprite, TweenLoopHelper* wobble, bool wobbling) const {
  sprite->SetColor(availableColor);
  if (wobble != nullptr && wobble->TweenEnable() != wobbling) wobble->TweenEnable(wobbling);
}

// Negative times are clamped, so -3 reads the same as 0.
std::string CardCrate::TimeText(int64_t seconds) {
  return TimeUtil::GetTimeString_hms(static_cast<double>(std::max<int64_t>(0, seconds)));
}

// The free supply.

void CardCrateFree::Describe(Class<CardCrateFree>& c) {
  using F = CardCrateFree;
  // A sprite and its wobble are bound to the same path because they are two components of one
  // node.
  c.Base<CardCrate>()
      .Bind("tOpen", &F::tOpen, "Open")
      .Bind("tRemainTime", &F::tRemainTime, "RemainTime")
      .Bind("labRemainTime", &F::labRemainTime, "RemainTime/Time")
      .Bind("labOpenAfter", &F::labOpenAfter, "RemainTime/Caption")
      .Bind("sprBg", &F::sprBg, "FreeSupply")
      .Bind("sprCrateIcon_01", &F::sprCrateIcon_01, "FreeSupply/FreeCrate1")
      .Bind("sprCrateIcon_02", &F::sprCrateIcon_02, "FreeSupply/FreeCrate2")
      .Bind("tweenLoopHelper_01", &F::tweenLoopHelper_01, "FreeSupply/FreeCrate1")
      .Bind("tweenLoopHelper_02", &F::tweenLoopHelper_02, "FreeSupply/FreeCrate2")
      .Bind("tAnchorReward", &F::tAnchorReward, "Anchor Reward")
      .Action("OnClickCrateFreeSupply", &F::OnClickCrateFreeSupply);
}

void CardCrateFree::UpdateLanguage() {
  LanguageUtil::SetText(labOpenAfter.Get(), "Topic_Free_Open_After");
}

// Gives 0 when there is no status. The division drops the fraction: 90500 ms becomes 90 seconds.
int64_t CardCrateFree::RefreshSeconds() const {
  return User_CycleTimeRewardStatus ? User_CycleTimeRewardStatus->m_RefreshTime / 1000 : 0;
}

void CardCrateFree::AskForFreshStatus() {
  if (Mgr::CrateOpenMgr::Exists()) Mgr::CrateOpenMgr::Instance().SendRefreshCycleTimeMsg();
}

// Takes a new copy of the status and picks the state. No status means Loading. With no crate
// owned, a refresh at 100 and a clock at 40 gives Waitting, while a clock at 100 or later gives
// CanOpen and asks the server for a new status. With a crate owned the card can be opened at once.
void CardCrateFree::SetCrateState() {
  const UserItem::CycleTimeRewardStatusItem* status = Game_PlayerComData().CycleTimeRewardStatus();
  User_CycleTimeRewardStatus.reset();
  if (status != nullptr) User_CycleTimeRewardStatus = *status;
  const int64_t refresh = RefreshSeconds();
  const int64_t now = NowSeconds();
  if (status == nullptr) {
    Free_Supply_State = FreeSupplyState::Loading;
  } else if (status->m_OwnCnt < 1) {
    Free_Supply_State = refresh > now ? FreeSupplyState::Waitting : FreeSupplyState::CanOpen;
    if (Free_Supply_State == FreeSupplyState::CanOpen) AskForFreshStatus();
  } else {
    Free_Supply_State = FreeSupplyState::CanOpen;
    // With one crate in hand another may have come due, so a new status is requested once the
    // refresh time is strictly past. With two or more nothing is requested.
    if (status->m_OwnCnt == 1 && refresh - now < 0) AskForFreshStatus();
  }

  if (Free_Supply_State == FreeSupplyState::CanOpen) {
    // CanOpen is chosen only when a status exists, so the pointer is not null here. The second
    // crate lights up only when more than one is owned.
    const bool two = status->m_OwnCnt > 1;
    sprBg->SetColor(availableColor);
    SetAvailable(sprCrateIcon_01.Get(), tweenLoopHelper_01.Get(), true);
    if (two)
      SetAvailable(sprCrateIcon_02.Get(), tweenLoopHelper_02.Get(), true);
    else
      SetUnavailable(sprCrateIcon_02.Get(), tweenLoopHelper_02.Get());
    ShowNode(tOpen, true);
    ShowNode(tRemainTime, false);
    return;
  }
  sprBg->SetColor(unavailableColor);
  SetUnavailable(sprCrateIcon_01.Get(), tweenLoopHelper_01.Get());
  SetUnavailable(sprCrateIcon_02.Get(), tweenLoopHelper_02.Get());
  ShowNode(tOpen, false);
  ShowNode(tRemainTime, true);
  if (Free_Supply_State == FreeSupplyState::Loading) {
    labRemainTime->SetText(std::string(kNoTime));
    // No real countdown equals this value, so the first one after loading is sure to be written to
    // the label.
    lastRemainTime = std::numeric_limits<int64_t>::max();
  }
}

// Without a status the card rests in Loading until SetCrateState is called from elsewhere.
void CardCrateFree::OnFrame() {
  if (!User_CycleTimeRewardStatus) return;
  const int64_t remaining = RefreshSeconds() - NowSeconds();
  if (Free_Supply_State == FreeSupplyState::Waitting) {
    // With a refresh at 100, a clock of 99 writes 1 second, a clock of 100 leaves that text
    // standing, and a clock of 101 makes the remainder negative and has the state worked out
    // again.
    if (remaining != lastRemainTime && remaining >= 1) {
      lastRemainTime = remaining;
      labRemainTime->SetText(TimeText(remaining));
    }
    if (remaining < 0) SetCrateState();
  } else if (Free_Supply_State == FreeSupplyState::CanOpen &&
             User_CycleTimeRewardStatus->m_OwnCnt == 1 && remaining < 0) {
    // Again each frame until the status changes; the manager keeps its requests apart.
    SetCrateState();
  }
}

// A ready crate sends the claim and leaves the look alone. A waiting one shows what the crate may
// hold, in a bubble at the reward anchor.
void CardCrateFree::OnClickCrateFreeSupply() {
  switch (Free_Supply_State) {
    case FreeSupplyState::CanOpen: m_NetMgr().SendGetCycleTimeRewardRequest(); break;
    case FreeSupplyState::Waitting:
      if (UINotify* notify = UINotify::Instance())
        notify->EnableCrateReward(UINotify::CrateRewardType::FreeCrate, tAnchorReward.Get(),
                                  nullptr, UINotify::CrateRewardAdapteMode::AnchorPoint);
      break;
    case FreeSupplyState::Loading: break;
  }
}

// The winner crate.

void CardCrateWinner::Describe(Class<CardCrateWinner>& c) {
  using W = CardCrateWinner;
  c.Base<CardCrate>()
      .Bind("bgSprite", &W::bgSprite, "BackGround")
      .Bind("slider", &W::slider, "BackGround/WinSlider")
      .Bind("winCountLabel", &W::winCountLabel, "BackGround/WinCounts")
      .Bind("crateSprite", &W::crateSprite, "BackGround/Crate/Crate")
      .Bind("tweenLoopHelper", &W::tweenLoopHelper, "BackGround/Crate/Crate")
      .Bind("tTimeLabel", &W::tTimeLabel, "TimeLabel")
      .Bind("timeLabel", &W::timeLabel, "TimeLabel/Time")
      .Bind("timeCaption", &W::timeCaption, "TimeLabel/Label")
      .Bind("tSelected", &W::tSelected, "Selected")
      .Bind("tAnchorReward", &W::tAnchorReward, "Anchor Reward")
      .Action("OnCardClick", &W::OnCardClick);
}

void CardCrateWinner::Init() {
  LanguageUtil::SetText(timeCaption.Get(), "Topic_Winner_Refrash_In");
}

// Works out the state in a fixed order: missing data first, then an inactive status, then the
// count. An inactive status therefore waits for its refresh even if its progress already reaches
// the target.
void CardCrateWinner::SetCrateState() {
  NetDataState fresh = Game_NetData().Event_CCAccWinStatus.Real_NetDataState();
  // A request goes out unless one is running or has succeeded. The method does not wait for the
  // answer: it draws from the status at hand.
  if (fresh != NetDataState::SUCCESS && fresh != NetDataState::RUNNING)
    m_NetMgr().SendGetAccWinRewardStatusRequest();

  const UserItem::AccWinStatusItem* status = Game_PlayerComData().AccWinStatus();
  User_AccWinStatus.reset();
  if (status != nullptr) User_AccWinStatus = *status;
  const brisvane::AccWinRewardCfg* targets = Game_ConfigFileMgr().AccWinRewardCfg();
  // The target depends on the player's arena tier, so the same progress can be complete in one
  // tier and short in another.
  CfgRow<AccWinRewardCfgItem> target = targets != nullptr
                                           ? targets->IndexOfTier(PlayerComData::ArenaTier())
                                           : CfgRow<AccWinRewardCfgItem>();
  // Without a target to count toward there is nothing to show but the waiting look.
  if (status == nullptr || !target || target->m_TargetNum <= 0)
    Acc_Win_State = AccWinState::Loading;
  else if (!status->m_Active)
    Acc_Win_State = AccWinState::RefreshWaitting;
  else if (status->m_Progress >= target->m_TargetNum)
    Acc_Win_State = AccWinState::CanOpen;
  else
    Acc_Win_State = AccWinState::Collecting;

  const bool canOpen = Acc_Win_State == AccWinState::CanOpen;
  if (Acc_Win_State == AccWinState::Loading || Acc_Win_State == AccWinState::RefreshWaitting) {
    SetUnavailable(crateSprite.Get(), tweenLoopHelper.Get());
    bgSprite->SetColor(unavailableColor);
    winCountLabel->SetEnabled(false);
    ShowNode(tTimeLabel, true);
    slider->SetValue(0);
    // When waiting for a refresh the time label is left to OnFrame, which has a real time to count
    // down.
    if (Acc_Win_State == AccWinState::Loading) {
      timeLabel->SetText(std::string(kNoTime));
      lastReminTime = std::numeric_limits<int64_t>::max();
    }
  } else {
    // The wobble runs only for a crate that can be opened; while wins are being collected the
    // crate is lit but still.
    SetAvailable(crateSprite.Get(), tweenLoopHelper.Get(), canOpen);
    bgSprite->SetColor(availableColor);
    winCountLabel->SetEnabled(true);
    ShowNode(tTimeLabel, false);
    // The goal is above 0 here, since anything less became Loading, so the division below is
    // sound. With a goal of 10, progress 4 gives "4/10" and a slider at 0.4, and progress 12 gives
    // "10/10" and a full slider.
    const int32_t goal = target->m_TargetNum;
    winCountLabel->SetText(std::to_string(std::min(goal, status->m_Progress)) + "/" +
                           std::to_string(goal));
    slider->SetValue(
        std::min(1.0f, static_cast<float>(status->m_Progress) / static_cast<float>(goal)));
  }
  ShowNode(tSelected, canOpen);
}

// The countdown runs only while waiting for a refresh. Unlike the free card, this one does not
// call SetCrateState when the time is up.
void CardCrateWinner::OnFrame() {
  if (Acc_Win_State != AccWinState::RefreshWaitting || !User_AccWinStatus) return;
  // Past the refresh the count rests at 0 until the page refreshes the card.
  const int64_t remaining =
      std::max<int64_t>(0, User_AccWinStatus->m_RefreshTime / 1000 - NowSeconds());
  // The label is rebuilt once per second rather than once per frame.
  if (remaining == lastReminTime) return;
  timeLabel->SetText(TimeText(remaining));
  lastReminTime = remaining;
}

// Clicks while loading or waiting for the refresh do nothing.
void CardCrateWinner::OnCardClick() {
  if (Acc_Win_State == AccWinState::CanOpen) {
    m_NetMgr().SendGetAccWinRewardRequest();
  } else if (Acc_Win_State == AccWinState::Collecting) {
    if (UINotify* notify = UINotify::Instance())
      notify->EnableCrateReward(UINotify::CrateRewardType::AccWinCrate, tAnchorReward.Get(),
                                nullptr, UINotify::CrateRewardAdapteMode::AnchorPoint);
  }
}

// A match-crate slot.

const std::array<std::string, 5> CardCrateVs::m_QualityCrateName = {
    "UI_stageBG5", "UI_stageBG1", "UI_stageBG2", "UI_stageBG3", "UI_stageBG4"};
// Indexed by the same quality index as the container names above, so both arrays need their
// entries in the same order. Entries 0 and 2 share one title plate.
const std::array<std::string, 5> CardCrateVs::m_QualityCrateTitleName = {
    "UI_stageBG2title", "UI_stageBG1title", "UI_stageBG2title", "UI_stageBG3title",
    "UI_stageBG4title"};

void CardCrateVs::Describe(Class<CardCrateVs>& c) {
  using V = CardCrateVs;
  // The goods icon is a child of BoxFly, so moving that node carries the icon along during the
  // fly-in.
  c.Base<CardCrate>()
      .Bind("tNameFloor", &V::tNameFloor, "NameFloor")
      .Bind("sprNameFloor", &V::sprNameFloor, "NameFloor")
      .Bind("labName", &V::labName, "NameFloor/Name")
      .Bind("sprGoodsIcon", &V::sprGoodsIcon, "BoxFly/GoodsIcon")
      .Bind("tweenLoopHelperGoodsIcon", &V::tweenLoopHelperGoodsIcon, "BoxFly/GoodsIcon")
      .Bind("sprQualityFloor", &V::sprQualityFloor, "Container")
      .Bind("tLocked", &V::tLocked, "Locked")
      .Bind("tUnlock", &V::tUnlock, "Unlock")
      .Bind("tSelected", &V::tSelected, "Selected")
      .Bind("tOpenImm", &V::tOpenImm, "OpenImm")
      .Bind("labRemainTime", &V::labRemainTime, "OpenImm/TimeRemain/TimeLabel")
      .Bind("labOpenImmMoneyNum", &V::labOpenImmMoneyNum, "OpenImm/BtnIcon/MoneyNum")
      .Bind("tOpenNow", &V::tOpenNow, "OpenNow")
      .Bind("tBoxFly", &V::tBoxFly, "BoxFly")
      .Bind("flyCell", &V::flyCell, "BoxFly")
      .Action("OnCrateBtnClick", &V::OnCrateBtnClick);
}

void CardCrateVs::Init() {
  // The touch area is a label component on the card itself. If it is missing the error is logged
  // once and the later uses skip it.
  boxCollider = GetComponent<UILabel>();
  if (!boxCollider) Log::Error("CardCrateVs {}: the card has no touch area", GetNode().Path());
  tweenLoopHelperGoodsIcon->TweenEnable(false);
}

void CardCrateVs::SetCrateState(int32_t localId) {
  // Calls during a flight are dropped, along with the local id they bring. FlyIn calls this method
  // when it ends, using the id stored before the flight.
  if (isBoxFlying) return;
  crateLocalId = localId;
  UserItem::TimeBoxItem* box = Game_PlayerAssetData().GetTimeBoxs(localId);
  // A crate the tables do not know has nothing to show: the slot reads as empty.
  Box_Time_State = box != nullptr && box->m_BoxInfo ? static_cast<BoxTimeState>(box->m_StateLoc())
                                                    : BoxTimeState::Box_None;
  if (Box_Time_State != BoxTimeState::Box_None) {
    Mgr::BoxMgr& boxes = Mgr::BoxMgr::Instance();
    // A newly won crate is first drawn as an empty slot and then flown in. The flag is cleared
    // straight away, so the call at the end of the flight draws the crate instead of starting
    // another flight. The box info is stored here because FlyIn needs it for the picture.
    if (boxes.GetVsBoxNew(box->m_LocId)) {
      Box_Time_State = BoxTimeState::Box_None;
      boxes.ResetVsBoxNew(box->m_LocId);
      m_VsBoxInfo = box->m_BoxInfo;
      StartRoutine(FlyIn(kFlyDelay));
    }
  }
  const bool filled = Box_Time_State != BoxTimeState::Box_None;
  ShowNode(tNameFloor, filled);
  sprGoodsIcon->SetEnabled(filled);
  if (boxCollider) boxCollider->SetEnabled(filled);
  // A filled slot implies that both the box and its info are present, so neither is checked again.
  if (filled) {
    m_VsBoxInfo = box->m_BoxInfo;
    const size_t q = static_cast<size_t>(QualityIndex(m_VsBoxInfo->m_Quality));
    LanguageUtil::SetText(labName.Get(), m_VsBoxInfo->m_Name);
    sprQualityFloor->SetSpriteName(m_QualityCrateName[q]);
    if (const PictureCfg* pictures = Game_ConfigFileMgr().PictureCfg())
      if (CfgRow<PictureCfgItem> picture = (*pictures)[m_VsBoxInfo->m_IconId])
        sprGoodsIcon->SetSpriteName(picture->m_Name);
    sprNameFloor->SetSpriteName(m_QualityCrateTitleName[q]);
  } else {
    sprQualityFloor->SetSpriteName(m_QualityCrateNoneName);
  }
  ShowMarkers();
}

// Sets every marker from the current state, so nothing is left over from the previous one. An
// unopened crate shows Locked while another crate is being opened and Unlock when none is. An
// empty slot shows no marker.
void CardCrateVs::ShowMarkers() {
  const bool locked = Box_Time_State == BoxTimeState::Box_UnOpen;
  const bool opening = Box_Time_State == BoxTimeState::Box_Opening;
  const bool ready = Box_Time_State == BoxTimeState::Box_CanOpen;
  const bool another = Game_PlayerAssetData().IsBoxTimeOpening();
  ShowNode(tLocked, locked && another);
  ShowNode(tUnlock, locked && !another);
  ShowNode(tOpenImm, opening);
  ShowNode(tSelected, opening);
  ShowNode(tOpenNow, ready);
  tweenLoopHelperGoodsIcon->TweenEnable(ready);
  // Forgets the last shown time and cost, so that the next opening writes both labels on its first
  // frame.
  if (!opening) {
    lastRemainTime = std::numeric_limits<int64_t>::max();
    lastImmediatelyOpenCost = -1;
  }
}

void CardCrateVs::OnFrame() {
  if (Box_Time_State != BoxTimeState::Box_Opening || isBoxFlying) return;
  UserItem::TimeBoxItem* box = Game_PlayerAssetData().GetTimeBoxs(crateLocalId);
  // The box can vanish while it is counting down; SetCrateState then redraws the slot as empty.
  if (box == nullptr || !box->m_BoxInfo) {
    SetCrateState(crateLocalId);
    return;
  }
  // Under a second left the label keeps what it showed: the slot turns ready a moment later.
  const int64_t left = box->m_RemindTime();
  // The time left is in milliseconds: 65400 shows as 65 seconds.
  if (left >= 1000) {
    const int64_t seconds = left / 1000;
    if (seconds != lastRemainTime) {
      labRemainTime->SetText(TimeText(seconds));
      lastRemainTime = seconds;
    }
  }
  // Compared separately from the time, because the cost need not change every second.
  const int32_t cost = box->m_ImmediatelyOpenCost();
  if (cost != lastImmediatelyOpenCost) {
    lastImmediatelyOpenCost = cost;
    labOpenImmMoneyNum->SetText(std::to_string(cost));
  }
  // The box's live state is compared with the one last drawn, which is how the slot notices by
  // itself that the opening has finished.
  if (static_cast<BoxTimeState>(box->m_StateLoc()) != Box_Time_State) SetCrateState(crateLocalId);
}

// Plays the arrival of a new crate in three steps: wait, fly, then draw the slot. The flying flag
// is held throughout, which keeps SetCrateState and OnFrame from touching the slot meanwhile.
Routine CardCrateVs::FlyIn(float delay) {
  isBoxFlying = true;
  co_await Seconds(delay);
  // Raised so that the icon draws above its neighbours in flight, and lowered by the same amount
  // afterwards.
  sprGoodsIcon->SetDepth(sprGoodsIcon->Depth() + kFlyDepthRaise);
  if (m_VsBoxInfo)
    if (const PictureCfg* pictures = Game_ConfigFileMgr().PictureCfg())
      if (CfgRow<PictureCfgItem> picture = (*pictures)[m_VsBoxInfo->m_IconId])
        sprGoodsIcon->SetSpriteName(picture->m_Name);
  // SetCrateState disabled the icon when it drew the slot as empty.
  sprGoodsIcon->SetEnabled(true);
  // Without a page the crate rises from its own slot.
  Node* start = iCratePage != nullptr ? iCratePage->GetCrateFlyStartPosition() : nullptr;
  // The start is converted from world space into the card's own space. When the card itself is the
  // start this gives the origin, so the crate begins kFlyDrop straight below it.
  glm::vec3 from =
      GetNode().InverseTransformPoint((start != nullptr ? *start : GetNode()).Position());
  from.y -= kFlyDrop;
  // Set before the cell is activated, so that the flight begins at this point.
  flyCell->from = from;
  BubbleTools::SetActive(tBoxFly.Get(), true, true, false);
  SoundMgr::Instance().Sound_Crate().PlayFall();
  co_await Seconds(flyCell->duration + flyCell->delayTimeIn);
  // Must be cleared before SetCrateState, which returns at once while the flag is set.
  isBoxFlying = false;
  sprGoodsIcon->SetDepth(sprGoodsIcon->Depth() - kFlyDepthRaise);
  SetCrateState(crateLocalId);
}

// An empty slot returns early, so the crate manager at the bottom never hears of it. A ready crate
// sends its open request, and any other state opens the information panel.
void CardCrateVs::OnCrateBtnClick() {
  ButtonBase* button = GetComponent<ButtonBase>().Get();
  switch (Box_Time_State) {
    case BoxTimeState::Box_None: Log::Info("Crate is null !!!"); return;
    case BoxTimeState::Box_CanOpen:
      m_NetMgr().SendHandleTimeBoxRequest(static_cast<int32_t>(Item::ItemType::VsBox),
                                          m_VsBoxInfo->m_Id, 1, 1, crateLocalId);
      break;
    default:
      // The local id and the mode are set before the panel is enabled, so it opens on this crate.
      Game_InteractData().SetCurrentBoxTimeLocalId(crateLocalId);
      UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::BoxTime);
      if (UIMgr* mgr = UIMgr::Instance())
        mgr->EnablePanel(UIPanelType::UICrateInfo, UIPanelMode::SubPanel_Cache);
      break;
  }
  // Reached for ready crates as well as for those that opened the panel; the state passed along
  // tells the manager which case it was.
  if (Mgr::CrateOpenMgr::Exists())
    Mgr::CrateOpenMgr::Instance().To_OnClickCrateVs(button, crateLocalId,
                                                    static_cast<int32_t>(Box_Time_State));
}

}  // namespace brisvane
