/*
 * Fills the crate dialog and turns its buttons into server requests. UpdateVal runs Mode, which
 * picks the crate row and the buttons by BOXINFO_MODE, then Data, which draws whatever row Mode
 * left in m_BoxCfgInfo; an empty row means nothing to show. While a timed crate is unlocking,
 * PanelUpdate refreshes the countdown and the price and runs Mode again when the box's state
 * changes. The click handlers look their records up anew instead of keeping pointers between
 * calls.
 */
#include "game/panels/crates/ui_crate_info.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/rewards/crate_reward_info.h"
#include "game/cards/weapon/weapon_rules.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/store_rows.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/managers/deal_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/model/records/crate_records.h"
#include "game/model/records/offer_records.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/services/platform.h"
#include "game/services/sound_mgr.h"
#include "game/services/video/video_mgr.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane {

namespace {

using BoxTimeState = State::BoxTimeState;
using OpenType = int32_t;  // 0 start unlocking, 1 open when ready, 2 open now for payment
// Sent as the item type in the timed-box requests, and compared with a box's own type before the
// lesson contents are used.
constexpr int32_t kVsBox = static_cast<int32_t>(Item::ItemType::VsBox);
constexpr int32_t kCurrency = static_cast<int32_t>(Item::ItemType::Currency);
// The one currency id drawn with the diamond icon; the price displays treat other ids as gold.
constexpr int32_t kGem = 1;

void Show(const Ref<Node>& node, bool on) { node->SetActive(on); }

}  // namespace

// Ties the members to objects in the dialog's tree and the handlers to the names its buttons call,
// so these strings must change together with the scene. A path need not start at the root:
// BoxInfoBtn lies under Container, yet Floor is found by BoxInfoBtn/Floor.
void UICrateInfo::Describe(Class<UICrateInfo>& c) {
  using I = UICrateInfo;
  c.Base<UIDialog>()
      .Bind("tBoxInfoBtn", &I::tBoxInfoBtn, "Container/BoxInfoBtn")
      .Bind("tFloor", &I::tFloor, "BoxInfoBtn/Floor")
      .Bind("tBoxInfoData", &I::tBoxInfoData, "Container/BoxInfoData")
      .Bind("tBoxInfoTitle", &I::tBoxInfoTitle, "Container/BoxInfoTitle")
      .Bind("labGoodsName", &I::labGoodsName, "BoxInfoTitle/GoodsName")
      .Bind("labGoodsTier", &I::labGoodsTier, "BoxInfoTitle/GoodsTier")
      .Bind("gCrate", &I::gCrate, "Container/CrateIcon")
      .Bind("sprGoodsIcon", &I::sprGoodsIcon, "CrateIcon/GoodsIcon")
      .Bind("tBtnUnlock", &I::tBtnUnlock, "Buttons/BtnUnlock")
      .Bind("unlockInfo", &I::unlockInfo, "BtnUnlock/BtnIcon/BtnInfo")
      .Bind("tBtnAdFree", &I::tBtnAdFree, "Buttons/BtnAdFree")
      .Bind("adFreeInfo", &I::adFreeInfo, "BtnAdFree/BtnIcon/BtnInfo")
      .Bind("tBtnOpenCash", &I::tBtnOpenCash, "Buttons/BtnOpenCash")
      .Bind("openCashInfo", &I::openCashInfo, "BtnOpenCash/BtnIcon/BtnInfo")
      .Bind("tBtnOpenUseMoney", &I::tBtnOpenUseMoney, "Buttons/BtnOpenUseMoney")
      .Bind("labUseMoneyNum", &I::labUseMoneyNum, "BtnOpenUseMoney/BtnIcon/MoneyNum")
      .Bind("useMoneyGold", &I::useMoneyGold, "BtnOpenUseMoney/BtnIcon/MoneyID/Gold")
      .Bind("useMoneyDiamond", &I::useMoneyDiamond, "BtnOpenUseMoney/BtnIcon/MoneyID/Diamond")
      .Bind("tBtnPurchase", &I::tBtnPurchase, "Buttons/BtnPurchase")
      .Bind("labPurchaseNum", &I::labPurchaseNum, "BtnPurchase/BtnIcon/MoneyNum")
      .Bind("purchaseGold", &I::purchaseGold, "BtnPurchase/BtnIcon/MoneyID/Gold")
      .Bind("purchaseDiamond", &I::purchaseDiamond, "BtnPurchase/BtnIcon/MoneyID/Diamond")
      .Bind("btnGrid", &I::btnGrid, "BoxInfoBtn/Buttons")
      .Bind("tRemainTime", &I::tRemainTime, "BoxInfoBtn/RemainTime")
      .Bind("labRemainTime", &I::labRemainTime, "BoxInfoBtn/RemainTime/RemainTime")
      .Bind("labOpeningTips", &I::labOpeningTips, "BoxInfoBtn/OpeningTips")
      .Bind("crateRewardInfo", &I::crateRewardInfo, "BoxInfoData/CrateRewardInfo")
      .Bind("tutorialMask", &I::tutorialMask, "Adapte_F/TutorialMask")
      .Action("OnUnlockClick", &I::OnUnlockClick)
      .Action("OnAdFreeClick", &I::OnAdFreeClick)
      .Action("OnOpenCashClick", &I::OnOpenCashClick)
      .Action("OnOpenUseMoneyClick", &I::OnOpenUseMoneyClick)
      .Action("OnPurchaseClick", &I::OnPurchaseClick);
}

void UICrateInfo::Init() {
  // Later calls return here, so the reward list is set up once however often the dialog is opened.
  if (isInit) return;
  isInit = true;
  crateRewardInfo->Init();
}

// Looked up by local id at each use, because the box can leave the player's assets while the
// dialog is open. Callers must test for null.
UserItem::TimeBoxItem* UICrateInfo::TimeBox() {
  return Game_PlayerAssetData().GetTimeBoxs(Game_InteractData().CurrentBoxTimeLocalId());
}

std::shared_ptr<const BoxCfgItem> UICrateInfo::LessonCrate(const BoxCfgItem& row) {
  // Just the coin and card fields are replaced. The id, name, picture and opening cost stay those
  // of the given row, so requests made from the lesson crate still carry its real id.
  auto lesson = std::make_shared<BoxCfgItem>(row);
  lesson->m_CoinNumItem = ComItem{kCurrency, 0, 8000};
  // Equal to the amount above, as the card lists below also repeat their counts (2 and 2, 1 and
  // 1), which leaves no spread between the two figures.
  lesson->m_CoinNumRandom = 8000;
  lesson->CardKindList = {ComItem{120, 1, 2}};
  lesson->CardKindRandonList = {2};
  lesson->CardNumList = {ComItem{120, 1, 1}};
  lesson->CardNumRandomList = {1};
  return lesson;
}

void UICrateInfo::UpdateVal() {
  // Mode has to come first: it chooses the row that Data draws.
  Mode();
  Data();
}

// Starts from a blank state and lets the current mode switch on what it needs. The mode helpers
// can therefore return early on a missing record and leave no button or crate from the previous
// showing.
void UICrateInfo::Mode() {
  for (const Ref<Node>* part : {&tBtnUnlock, &tBtnAdFree, &tBtnOpenCash, &tBtnOpenUseMoney,
                                &tBtnPurchase, &tRemainTime, &labOpeningTips})
    Show(*part, false);
  // Rank and Com shrink these two to zero further down, so a later opening in another mode needs
  // the full size back.
  tFloor->SetLocalScale(glm::vec3(1));
  tBoxInfoBtn->SetLocalScale(glm::vec3(1));
  m_BoxCfgInfo = {};
  LAST_BOXTIME_STATE = BoxTimeState::Box_None;
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  const brisvane::BoxCfg* boxes = tables.BoxCfg();
  switch (BOXINFO_MODE) {
    case BoxInfoMode::Purchase: ModePurchase(); break;
    case BoxInfoMode::BoxTime: ModeBoxTime(); break;
    case BoxInfoMode::Rank: {
      // An unranked player has no band, so no crate to show.
      const int64_t rank = Game_PlayerComData().LocelLeaderboardState().m_SelfWorldRank;
      // The leaderboard table maps a rank to its reward band; a missing table gives an empty row,
      // handled like a rank outside the bands.
      CfgRow<WorldLdbdRewardCfgItem> band = tables.WorldLdbdRewardCfg() != nullptr
                                                ? tables.WorldLdbdRewardCfg()->IndexOfRank(rank)
                                                : CfgRow<WorldLdbdRewardCfgItem>();
      // The band's reward item holds the id of the crate in the box table.
      if (band && boxes != nullptr) m_BoxCfgInfo = (*boxes)[band->m_RewardsItem.m_Id];
      tFloor->SetLocalScale(glm::vec3(0));
      break;
    }
    case BoxInfoMode::Com: {
      const std::optional<ComItem>& item = Game_InteractData().M_ConItem_CommonView();
      // The item is optional: with none set, the crate stays empty and Data hides the title,
      // picture and contents.
      if (item && boxes != nullptr) m_BoxCfgInfo = (*boxes)[item->m_Id];
      tFloor->SetLocalScale(glm::vec3(0));
      break;
    }
  }
  // ModeBoxTime offers the video by the player's limits alone; here the button goes again if no ad
  // is ready to play.
  if (tBtnAdFree->ActiveSelf() && !Platform::IsQuarnAdsReady()) Show(tBtnAdFree, false);
  // Runs after the last change to button visibility, so that the grid lays out the final set.
  btnGrid->Reposition();
  // Without buttons the card gives up their band.
  if (BOXINFO_MODE == BoxInfoMode::Rank || BOXINFO_MODE == BoxInfoMode::Com)
    tBoxInfoBtn->SetLocalScale(glm::vec3(0));
  FitCard({}, {tBoxInfoBtn.Get()});
}

// Follows a chain of ids: the user's store box record, its store row, the goods item in that row,
// and the crate row. A break anywhere leaves the dialog without a crate and without the purchase
// button.
void UICrateInfo::ModePurchase() {
  UserItem::StoreSpecialOfferItem* offer =
      Game_PlayerAssetData().GetStoreBoxState(Game_InteractData().Purchase_UserStoreBoxId());
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  if (offer == nullptr || !offer->m_ComItem || tables.StoreBoxCfg() == nullptr) return;
  CfgRow<StoreBoxCfgItem> store = (*tables.StoreBoxCfg())[offer->m_ComItem->m_Id];
  if (!store || tables.BoxCfg() == nullptr) return;
  m_BoxCfgInfo = (*tables.BoxCfg())[store->m_GoodsItem.m_Id];
  if (!m_BoxCfgInfo) return;
  // Shown after the whole chain has resolved, so the button never appears without a crate and a
  // price behind it.
  Show(tBtnPurchase, true);
  const bool gems = store->m_PricesItem.m_Id == kGem;
  Show(purchaseDiamond, gems);
  Show(purchaseGold, !gems);
  labPurchaseNum->SetText(std::to_string(store->m_PricesItem.m_Num));
}

// The amount is passed in because it differs by state: a box being unlocked shows its current
// cost, a waiting one the cost in its row.
void UICrateInfo::ShowCost(const Ref<Node>& button, int32_t currencyId, int64_t amount) {
  Show(button, true);
  Show(useMoneyDiamond, currencyId == kGem);
  Show(useMoneyGold, currencyId != kGem);
  labUseMoneyNum->SetText(std::to_string(amount));
}

void UICrateInfo::ModeBoxTime() {
  UserItem::TimeBoxItem* box = TimeBox();
  if (box == nullptr || !box->m_BoxInfo) return;
  CfgRow<BoxCfgItem> row = box->m_BoxInfo;
  // The lesson contents need the lesson to be running, the crate to have id 1005 and the box to be
  // of the timed kind; otherwise the table's row is shown.
  if (TutorialInfoMgr::IsExecuteBuySpecialOfferTutorial() && row->m_Id == kLessonCrateId &&
      box->m_Type == kVsBox)
    row = CfgRow<BoxCfgItem>(LessonCrate(*row));
  // Must be set before the switch below, since CanWatchVideo reads the video limit id from it.
  m_BoxCfgInfo = row;
  // PanelUpdate compares this with the box's live state to notice that the unlock has moved on.
  LAST_BOXTIME_STATE = static_cast<BoxTimeState>(box->m_StateLoc());
  // Neither sentinel should equal a real reading, so the next PanelUpdate writes both labels
  // afresh.
  lastRemainTime = std::numeric_limits<int64_t>::max();
  lastImmediatelyOpenCost = -1;
  switch (LAST_BOXTIME_STATE) {
    case BoxTimeState::Box_CanOpen: Show(tBtnOpenCash, true); break;
    case BoxTimeState::Box_Opening:
      Show(tRemainTime, true);
      ShowCost(tBtnOpenUseMoney, row->m_ImmediatelyOpenCostItem.m_Id, box->m_ImmediatelyOpenCost());
      Show(tBtnAdFree, CanWatchVideo());
      break;
    case BoxTimeState::Box_UnOpen:
      // While another box is unlocking this one cannot be started: the player gets the full price
      // for opening it now and a tip in place of the unlock button.
      if (Game_PlayerAssetData().IsBoxTimeOpening()) {
        ShowCost(tBtnOpenUseMoney, row->m_ImmediatelyOpenCostItem.m_Id,
                 row->m_ImmediatelyOpenCostItem.m_Num);
        Show(labOpeningTips, true);
      } else {
        Show(tBtnUnlock, true);
      }
      break;
    default: break;
  }
}

bool UICrateInfo::CanWatchVideo() const {
  // Without the player's video record there is no count to hold against the limit.
  const UserItem::IncentiveRewardItem* watched = Game_PlayerComData().GetIncentiveRewardItem(
      static_cast<int32_t>(Item::ItemId::VideoIncentive::ReduceVsTime));
  // The limit comes from the crate's own row, so crates can allow different numbers of videos.
  const brisvane::VideoIncentiveCfg* limits = Game_ConfigFileMgr().VideoIncentiveCfg();
  if (watched == nullptr || limits == nullptr || !m_BoxCfgInfo) return false;
  CfgRow<VideoIncentiveCfgItem> limit = (*limits)[m_BoxCfgInfo->m_VideoIncentiveId];
  // With a limit of 3, counts 0, 1 and 2 pass and 3 does not. The reset time must also have been
  // reached, measured on the server's clock so that the device's clock has no say.
  return limit && watched->m_WatchedCnt < limit->m_LimitCnt &&
         TimeUtil::CurrentTimeMills_Server() >= watched->m_TimeResetCd;
}

void UICrateInfo::Data() {
  // The usual result of a missing record: the three parts are hidden together rather than left
  // with an earlier crate's data.
  if (!m_BoxCfgInfo) {
    Show(tBoxInfoTitle, false);
    Show(gCrate, false);
    crateRewardInfo->GetNode().SetActive(false);
    return;
  }
  Show(tBoxInfoTitle, true);
  Show(gCrate, true);
  crateRewardInfo->GetNode().SetActive(true);
  SetText(&labGoodsName->GetNode(), m_BoxCfgInfo->m_Name);
  // Tiers count from 0 in the table and from 1 on screen, so tier 0 reads as 1.
  labGoodsTier->SetText(
      fmt::format("{} {}", LanguageUtil::GetValue("Topic_Tour"), m_BoxCfgInfo->m_Tier + 1));
  if (const PictureCfg* pictures = Game_ConfigFileMgr().PictureCfg())
    if (CfgRow<PictureCfgItem> picture = (*pictures)[m_BoxCfgInfo->m_IconId])
      sprGoodsIcon->SetSpriteName(picture->m_Name);
  crateRewardInfo->SetCrateRewardInfo(m_BoxCfgInfo.Get());
}

// Costs nothing unless a timed crate is unlocking; in the other modes and states it returns at
// once.
void UICrateInfo::PanelUpdate() {
  if (BOXINFO_MODE != BoxInfoMode::BoxTime || LAST_BOXTIME_STATE != BoxTimeState::Box_Opening)
    return;
  UserItem::TimeBoxItem* box = TimeBox();
  if (box == nullptr || !box->m_BoxInfo) {
    // The box is gone. UpdateVal clears the crate and sets the state to Box_None, so the test at
    // the top stops this branch from running again next frame.
    UpdateVal();
    return;
  }
  // Whole units after dividing by 1000: 65999 gives 65. The label is rewritten when that number
  // changes, not on each frame.
  remainTime = box->m_RemindTime() / 1000;
  if (remainTime != lastRemainTime) {
    lastRemainTime = remainTime;
    // The remaining time can fall below zero before the state changes, so the text is held at
    // zero.
    labRemainTime->SetText(
        TimeUtil::GetTimeString_hms(static_cast<double>(std::max<int64_t>(0, remainTime))));
  }
  const int32_t cost = box->m_ImmediatelyOpenCost();
  if (cost != lastImmediatelyOpenCost) {
    lastImmediatelyOpenCost = cost;
    labUseMoneyNum->SetText(std::to_string(cost));
  }
  // Mode alone is enough: the crate is the same and just the buttons differ. It comes last because
  // it resets the values compared above.
  if (static_cast<BoxTimeState>(box->m_StateLoc()) != LAST_BOXTIME_STATE) Mode();
}

void UICrateInfo::UpdateLanguage() {
  SetText(unlockInfo.Get(), "BT_Unlock");
  SetText(adFreeInfo.Get(), "BT_AdFree");
  SetText(openCashInfo.Get(), "Btn_Open");
  SetText(labOpeningTips.Get(), "Info_Box_Another_Box_Opening");
  crateRewardInfo->UpdateLanguage();
  // The name and tier are translated texts too, so the crate is drawn again if there is one.
  if (m_BoxCfgInfo) Data();
}

// Buttons.

void UICrateInfo::OnUnlockClick() {
  UserItem::TimeBoxItem* box = TimeBox();
  if (box == nullptr || !m_BoxCfgInfo) return;
  // Open type 0 starts the unlock, and the local id says which box is meant. The dialog stays
  // open; the new state reaches its buttons through UpdateVal, as PanelUpdate watches just a box
  // already unlocking.
  m_NetMgr().SendHandleTimeBoxRequest(kVsBox, m_BoxCfgInfo->m_Id, 1, OpenType{0}, box->m_LocId);
}

void UICrateInfo::OnAdFreeClick() {
  UserItem::TimeBoxItem* box = TimeBox();
  if (box == nullptr || !m_BoxCfgInfo) return;
  Mgr::VideoMgr::Instance().ShowQuarnAds(Item::ItemId::VideoIncentive::ReduceVsTime,
                                         m_BoxCfgInfo->m_VideoIncentiveId, kVsBox,
                                         m_BoxCfgInfo->m_Id, 1);
  // Notes which box the video was started for, since the ad call above carries the crate's id but
  // not the box's local id.
  Mgr::BoxMgr::Instance().SetVsBoxAds(box->m_LocId);
}

void UICrateInfo::OnOpenCashClick() {
  UserItem::TimeBoxItem* box = TimeBox();
  if (box == nullptr || !m_BoxCfgInfo) return;
  m_NetMgr().SendHandleTimeBoxRequest(kVsBox, m_BoxCfgInfo->m_Id, 1, OpenType{1}, box->m_LocId);
  OnDisablePanel();
}

void UICrateInfo::OnOpenUseMoneyClick() {
  UserItem::TimeBoxItem* box = TimeBox();
  if (box == nullptr || !m_BoxCfgInfo) return;
  const BoxTimeState state = static_cast<BoxTimeState>(box->m_StateLoc());
  const ComItem& cost = m_BoxCfgInfo->m_ImmediatelyOpenCostItem;
  // The currency comes from the row but the amount from the box, whose cost changes during the
  // unlock, so the check uses the current price.
  const ComItem price{kCurrency, cost.m_Id, box->m_ImmediatelyOpenCost()};
  // A box in another state, or a cost that is not a currency, counts as an error before the
  // balance is looked at. Afford gets the price and both balances; the opening itself is asked for
  // by the request below.
  const State::ConsumeResult result =
      (state == BoxTimeState::Box_UnOpen || state == BoxTimeState::Box_Opening) &&
              cost.m_Type == kCurrency
          ? WeaponRules::Afford(&price, Game_PlayerData().coin(), Game_PlayerData().gem())
          : State::ConsumeResult::Error;
  switch (result) {
    case State::ConsumeResult::OK:
      m_NetMgr().SendHandleTimeBoxRequest(kVsBox, m_BoxCfgInfo->m_Id, 1, OpenType{2}, box->m_LocId);
      OnDisablePanel();
      break;
    case State::ConsumeResult::ShortageDiamond:
    case State::ConsumeResult::ShortageGold:
      // Closes this dialog before the shortage window opens, so the close applies to this one and
      // not to the window that follows.
      OnDisablePanel();
      UICurrencyNotEnough::Show(result, State::PayReasone::pay_reason_open_chest);
      break;
    case State::ConsumeResult::Error:
      Log::Info("Purchase StoreBoxCfgItem {} error!!!", m_BoxCfgInfo->m_Id);
      break;
  }
}

void UICrateInfo::OnPurchaseClick() {
  UserItem::StoreSpecialOfferItem* offer =
      Game_PlayerAssetData().GetStoreBoxState(Game_InteractData().Purchase_UserStoreBoxId());
  const brisvane::StoreBoxCfg* stores = Game_ConfigFileMgr().StoreBoxCfg();
  if (offer == nullptr || !offer->m_ComItem || stores == nullptr) return;
  CfgRow<StoreBoxCfgItem> store = (*stores)[offer->m_ComItem->m_Id];
  if (!store) return;
  const State::ConsumeResult result =
      WeaponRules::Afford(&store->m_PricesItem, Game_PlayerData().coin(), Game_PlayerData().gem());
  switch (result) {
    case State::ConsumeResult::Error:
      Log::Info("Purchase StoreBoxCfgItem {} error!!!", store->m_Id);
      return;
    case State::ConsumeResult::OK:
      // Buys by the store row's id, not by the id of the crate inside it.
      Mgr::DealMgr::PrepareBuyItemRequest(static_cast<int32_t>(Item::ItemType::StoreBox),
                                          store->m_Id, 1);
      OnDisablePanel();
      return;
    // Error and OK are handled above, so what arrives here is a shortage, and the result tells the
    // next window which currency is lacking.
    default:
      Log::Info("Purchase StoreBoxCfgItem {}", EnumName(result));
      OnDisablePanel();
      UICurrencyNotEnough::Show(result, State::PayReasone::pay_reason_buy_chest);
      return;
  }
}

// Showing and leaving.

float UICrateInfo::FadeIn() {
  // Delays are assigned on the first fade only. Cell 0 starts at once, cell 1 after 0.2 + 0.03 =
  // 0.23 seconds, cell 2 after 0.26.
  if (!delaysSet_) {
    delaysSet_ = true;
    if (BubbleMgr* bubbles = Bubbles())
      for (size_t i = 0; i < bubbles->bubbleList.size(); ++i)
        if (bubbles->bubbleList[i])
          bubbles->bubbleList[i]->delayTime =
              i == 0 ? 0 : kCellDelay + kCellStep * static_cast<float>(i);
  }
  const float t = UIDialog::FadeIn();
  StartRoutine(PopCrateIcon());
  return t;
}

Routine UICrateInfo::PopCrateIcon() {
  co_await Seconds(0);
  // The crate is tested after the wait, so an icon with no row behind it stays hidden.
  BubbleTools::SetActive(gCrate.Get(), m_BoxCfgInfo ? true : false);
  SoundMgr::Instance().Sound_Crate().PlayFall();
}

void UICrateInfo::OnEscapeKeyPressed() {
  // The back key is dead during the crate lesson, so the player cannot leave it midway.
  // OnDisablePanel calls the base version directly, so the dialog's own buttons still close it
  // then.
  if (TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_open_box) return;
  PanelBase::OnEscapeKeyPressed();
}

void UICrateInfo::UpdateTutorial() {
  // One button of the crate's step at a time takes touches above the mask.
  if (TutorialInfoMgr::GetTutorialStep() != TutorialStep::tutorial_open_box ||
      TutorialInfoMgr::GetTutorialCrateStep() == TutorialCrateStep::none) {
    Show(tutorialMask, false);
    // A null node puts back whatever was raised before; hiding the mask alone would leave that
    // button at its raised depth.
    lifted_.Set(nullptr, tutorialMask.Get());
    return;
  }
  Node* lifted = nullptr;
  switch (TutorialInfoMgr::GetTutorialCrateStep()) {
    case TutorialCrateStep::unlock: lifted = tBtnUnlock.Get(); break;
    case TutorialCrateStep::immOpen: lifted = tBtnOpenUseMoney.Get(); break;
    case TutorialCrateStep::open: lifted = tBtnOpenCash.Get(); break;
    // An unlisted step leaves the mask and the raised button as they are.
    default: return;
  }
  Show(tutorialMask, true);
  lifted_.Set(lifted, tutorialMask.Get());
}

}  // namespace brisvane
