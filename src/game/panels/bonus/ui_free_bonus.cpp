/*
 * Shows a frame with two tabs, a calendar of daily login rewards and a list of video gifts, with
 * FREE_BONUS_MODE picking the page on screen. The frame enters first and its page a little later;
 * on leaving, the page goes first and the frame follows. Each page builds its cells once, in an
 * Init run by whichever call comes first, and refreshes them in UpdateVal. A daily claim goes out
 * as a request or through a video, after StoreMgr has been told that one is under way.
 */
#include "game/panels/bonus/ui_free_bonus.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/mission/card_daily_bonus.h"
#include "game/cards/mission/card_video_reward.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/reward_rows.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_com_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/panels/notify/ui_notify.h"
#include "game/services/platform.h"
#include "game/services/video/video_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/node_util.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {

namespace {

using Icon = TextColorUtil::IconColorType;

constexpr float kPageDelay = 0.2f;    // seconds after the frame starts its pop-in
constexpr float kPanelMargin = 0.4f;  // seconds the entrance holds the queue past the frame's
constexpr float kOtherPageOut = 0.1f;
constexpr float kCellDelay = 0.3f;
constexpr float kDayDelayStep = 0.03f;
constexpr float kGiftDelayStep = 0.05f;
constexpr int kPageDepthOver = 2;

// Staggers the bubbles by their index: with a step of 0.03 the first waits 0.3 s and the fifth
// 0.42 s. An empty entry is skipped but still takes up its turn.
void SetDelays(BubbleMgr* mgr, float step) {
  if (mgr == nullptr) return;
  for (size_t i = 0; i < mgr->bubbleList.size(); ++i)
    if (mgr->bubbleList[i])
      mgr->bubbleList[i]->delayTime = kCellDelay + step * static_cast<float>(i);
}

float PagePopOut(PanelBase& page, BubbleMgr* mgr, float step) {
  if (!page.m_IsFadeOut() || mgr == nullptr) return 0;
  SetDelays(mgr, step);
  return mgr->FadeOut();
}

}  // namespace

// The panel.

void UIFreeBonus::Describe(Class<UIFreeBonus>& c) {
  using U = UIFreeBonus;
  c.Base<PanelBase>()
      .Bind("dailyBonus", &U::dailyBonus, "Adapte_S/Container/UIDailyBonus")
      .Bind("freeGift", &U::freeGift, "Adapte_S/Container/UIFreeGift")
      .Bind("tTab1Selected", &U::tTab1Selected, "FreeBonus Tab/Tab 1/TabIcon/TabIcon 1")
      .Bind("tTab1Unselected", &U::tTab1Unselected, "FreeBonus Tab/Tab 1/TabIcon/TabIcon 2")
      .Bind("tTab2Selected", &U::tTab2Selected, "FreeBonus Tab/Tab 2/TabIcon/TabIcon 1")
      .Bind("tTab2Unselected", &U::tTab2Unselected, "FreeBonus Tab/Tab 2/TabIcon/TabIcon 2")
      .Action("OnClickTabDailyBonus", &U::OnClickTabDailyBonus)
      .Action("OnClickTabFreeGift", &U::OnClickTabFreeGift);
}

// Depths go up in steps of two: a panel at 10 puts its pages at 12 and the gifts' scroll view at
// 14, so the page's depth has to be set before the scroll view's is derived from it. The mode is
// forced, as the pages have yet to be matched to it.
void UIFreeBonus::UpdateAfterStart() {
  const int depth = Depth() + kPageDepthOver;
  dailyBonus->Depth(depth);
  freeGift->Depth(depth);
  freeGift->UpdatePanelDepth(freeGift->Depth() + kPageDepthOver);
  SetFreeBonusMode(FREE_BONUS_MODE, true);
}

// A repeated mode is ignored once one has been shown. A forced call leaves the page's entrance to
// FadeIn, while an unforced switch shows the page at once. A mode with no page is stored, but
// pages and tabs stay as they were.
void UIFreeBonus::SetFreeBonusMode(FreeBonusMode mode, bool force) {
  if (!force && modeShown_ && mode == FREE_BONUS_MODE) return;
  FREE_BONUS_MODE = mode;
  modeShown_ = true;
  const bool gifts = mode == FreeBonusMode::FreeGift;
  if (mode != FreeBonusMode::DailyBonus && !gifts) return;
  dailyBonus->GetNode().SetActive(!gifts);
  freeGift->GetNode().SetActive(gifts);
  if (!force) {
    if (gifts)
      freeGift->ShowAtOnce();
    else
      dailyBonus->ShowAtOnce();
  }
  tTab1Selected->SetActive(!gifts);
  tTab1Unselected->SetActive(gifts);
  tTab2Selected->SetActive(gifts);
  tTab2Unselected->SetActive(!gifts);
}

PanelBase* UIFreeBonus::CurrentPage() const {
  switch (FREE_BONUS_MODE) {
    case FreeBonusMode::DailyBonus: return dailyBonus.Get();
    case FreeBonusMode::FreeGift: return freeGift.Get();
    default: return nullptr;
  }
}

float UIFreeBonus::FadeIn() {
  m_IsFadeOut(true);
  if (!bubbleMgr) bubbleMgr = GetComponent<BubbleMgr>();
  // The page is looked up when the delay ends, so a tab changed within the 0.2 s gives the
  // entrance to the page then chosen.
  After(kPageDelay, [this] {
    if (PanelBase* page = CurrentPage()) page->FadeIn();
  });
  return PopIn(bubbleMgr.Get()) + kPanelMargin;
}

// The total is the page's time plus FadeOutTime, since the frame starts to leave only when the
// page is done. With dontDestroy that time reaches DestroySelf negated, while the caller still
// gets it positive.
float UIFreeBonus::FadeOut(bool dontDestroy) {
  if (!m_IsFadeOut()) {
    DestroySelf(dontDestroy ? UnFadeOutTime : 0);
    return 0;
  }
  PanelBase* page = CurrentPage();
  // Set because PagePopOut would otherwise play nothing and give 0, and the frame would start to
  // leave with the page still up.
  if (page != nullptr) page->m_IsFadeOut(true);
  const float pageTime = page != nullptr ? page->FadeOut(dontDestroy) : kOtherPageOut;
  After(pageTime, [this] {
    if (bubbleMgr) bubbleMgr->FadeOut();
  });
  const float t = pageTime + FadeOutTime;
  DestroySelf(dontDestroy ? -t : t);
  return t;
}

void UIFreeBonus::UpdateVal() {
  dailyBonus->UpdateVal();
  freeGift->UpdateVal();
}

void UIFreeBonus::UpdateLanguage() {
  if (dailyBonus) dailyBonus->UpdateLanguage();
}

// The calendar.

void UIDailyBonus::Describe(Class<UIDailyBonus>& c) {
  using U = UIDailyBonus;
  c.Base<PanelBase>()
      .Bind("tDays", &U::tDays, "Container/DailyBonus")
      .Bind("tBtnClaim", &U::tBtnClaim, "Container/Cell 21/BtnClaim")
      .Bind("tBtnAdDouble", &U::tBtnAdDouble, "Container/Cell 22/BtnAdDouble")
      .Bind("sprAdDoubleAd", &U::sprAdDoubleAd, "Container/Cell 22/BtnAdDouble/BtnIcon/Ad")
      .Action("OnClickClaim", &U::OnClickClaim)
      .Action("OnClickDouble", &U::OnClickDouble);
}

// Callers read DailyLoginRewardStatus without a null test once this holds, so both conditions are
// needed: the request succeeded and the record is there.
bool UIDailyBonus::StatusFresh() {
  return Game_NetData().State_CCDailyLoginRewardStatus == NetDataState::SUCCESS &&
         Game_PlayerComData().DailyLoginRewardStatus() != nullptr;
}

// m_NthDay counts from zero and indexes m_Tiers, while the calendar's days count from one: 4 reads
// the fifth tier and makes today 5. An index outside m_Tiers, or no status or calendar, gives an
// empty row.
CfgRow<DailyLoginRewardCfgItem> UIDailyBonus::TodayRow() {
  const UserItem::DailyLoginRewardStatusItem* status =
      Game_PlayerComData().DailyLoginRewardStatus();
  const DailyLoginRewardCfg* calendar = Game_ConfigFileMgr().DailyLoginRewardCfg();
  if (status == nullptr || calendar == nullptr || status->m_NthDay < 0 ||
      static_cast<size_t>(status->m_NthDay) >= status->m_Tiers.size())
    return {};
  // The week rule is the day cells' own, so that the doubled claim is the reward shown for today.
  const int32_t today = status->m_NthDay + 1;
  return calendar->IndexOfDayAndTier(CardDailyBonus::CalendarDay(today, status->m_WeekCount),
                                     status->m_Tiers[status->m_NthDay]);
}

// UpdateVal, FadeIn and ShowAtOnce call this, as the order in which they come isn't fixed. Child n
// - 1 has to be named after n, so the first is "Cell 1"; one that is misnamed or has no card is
// logged and left out.
void UIDailyBonus::Init() {
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  for (int n = 1; n <= tDays->ChildCount(); ++n) {
    Node* cell = tDays->Child(n - 1);
    Ref<CardDailyBonus> card = cell != nullptr && cell->Name() == "Cell " + std::to_string(n)
                                   ? cell->GetComponentInChildren<CardDailyBonus>(true)
                                   : Ref<CardDailyBonus>();
    if (!card) {
      Log::Error("CardDailyBonus id = {} error!!!", n);
      continue;
    }
    card->SetDailyBonusIndex(n);
    list_CardDailyBonus.push_back(card);
  }
}

void UIDailyBonus::UpdateVal() {
  Init();
  if (!StatusFresh()) return;
  SetDailyBonusInfo();
  for (const Ref<CardDailyBonus>& day : list_CardDailyBonus)
    if (day) day->UpdateVal();
}

// Both buttons go grey once today is claimed; the doubling one also needs an ad ready. The status
// is read unchecked, so UpdateVal tests StatusFresh first.
void UIDailyBonus::SetDailyBonusInfo() {
  const bool claimed = Game_PlayerComData().DailyLoginRewardStatus()->m_Rewarded;
  WidgetUtil::SetButtonActive(tBtnClaim.Get(), !claimed, Icon::Yellow, Icon::Yellow_Gray);
  const bool video = !claimed && Platform::IsQuarnAdsReady();
  WidgetUtil::SetButtonActive(tBtnAdDouble.Get(), video, Icon::Blue, Icon::Blue_Gray);
  sprAdDoubleAd->SetColor(video ? Color::White() : Color::Black());
}

// Makes today's cell the origin of the currency particles. m_NthDay 0 is the first card; a day
// past the list, or no UINotify, leaves the origin as it was.
void UIDailyBonus::FlyFromToday() {
  const int32_t today = Game_PlayerComData().DailyLoginRewardStatus()->m_NthDay;
  if (today < 0 || static_cast<size_t>(today) >= list_CardDailyBonus.size()) return;
  if (UINotify* notify = UINotify::Instance(); notify != nullptr && list_CardDailyBonus[today])
    notify->m_TOriginCurrenryParticle = Ref<Node>(&list_CardDailyBonus[today]->GetNode());
}

void UIDailyBonus::OnClickClaim() {
  // Before a fresh status the calendar shows nothing of today; nothing may be claimed yet.
  if (!StatusFresh() || Game_PlayerComData().DailyLoginRewardStatus()->m_Rewarded) return;
  // Raised before the request is sent, so that it is already up when the reply comes.
  Mgr::StoreMgr::Instance().SetIsDailyLoginRewarding(true);
  m_NetMgr().SendGetDailyLoginRewardRequest();
  FlyFromToday();
}

void UIDailyBonus::OnClickDouble() {
  if (!StatusFresh() || Game_PlayerComData().DailyLoginRewardStatus()->m_Rewarded) return;
  CfgRow<DailyLoginRewardCfgItem> row = TodayRow();
  // Tested before the flag is raised, so a day without a row doesn't leave a claim marked as
  // running.
  if (!row) return;
  Mgr::StoreMgr::Instance().SetIsDailyLoginRewarding(true);
  Mgr::VideoMgr::Instance().ShowQuarnAds(Item::ItemId::VideoIncentive::DailyBonus,
                                         row->m_VideoIncentiveId, -1, -1, 1);
  FlyFromToday();
}

float UIDailyBonus::FadeIn() {
  Init();
  SetDelays(bubbleMgr.Get(), kDayDelayStep);
  return PopIn(bubbleMgr.Get());
}

float UIDailyBonus::FadeOut(bool /*dontDestroy*/) {
  return PagePopOut(*this, bubbleMgr.Get(), kDayDelayStep);
}

void UIDailyBonus::ShowAtOnce() {
  Init();
  if (bubbleMgr) bubbleMgr->UnFadeIn();
}

void UIDailyBonus::OnEscapeKeyPressed() {
  if (UIMgr* mgr = UIMgr::Instance();
      mgr != nullptr && mgr->TopSubPanelType() == UIPanelType::UIFreeBonus)
    mgr->DisablePanel(UIPanelType::UIFreeBonus, false);
}

// The free gifts.

void UIFreeGift::Describe(Class<UIFreeGift>& c) {
  using U = UIFreeGift;
  c.Base<PanelBase>()
      .Bind("tGrid", &U::tGrid, "Container/Scroll View/Grid")
      .Field("scrollPanel", &U::scrollPanel);
}

// Each copied cell's bubble is added to the manager's list here, before SetDelays walks that list
// in FadeIn.
void UIFreeGift::Init() {
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  for (Node* gift : TemplateCells::Of(*tGrid).Fill(kGifts)) {
    // The gift cells are copies made at run time of the template "0".
    Ref<CardVideoReward> card = NodeUtil::Under<CardVideoReward>(*gift, "Cell/CardVideoReward");
    Ref<BubbleCell> cell = NodeUtil::Under<BubbleCell>(*gift, "Cell");
    if (card) list_CardVideoRewards.push_back(card);
    if (cell && bubbleMgr) bubbleMgr->bubbleList.push_back(cell);
  }
}

// The loop indexes the cards up to kGifts, so a short list ends the update first. Gift i takes the
// row of type i at the player's arena tier; without the table the card is given an empty row.
void UIFreeGift::UpdateVal() {
  Init();
  if (list_CardVideoRewards.size() < kGifts) {
    Log::Error("list_CardVideoRewards is error");
    return;
  }
  const VideoRewardCfg* gifts = Game_ConfigFileMgr().VideoRewardCfg();
  for (int i = 0; i < kGifts; ++i) {
    CfgRow<VideoRewardCfgItem> row = gifts != nullptr
                                         ? gifts->IndexOfTypeAndTier(i, PlayerComData::ArenaTier())
                                         : CfgRow<VideoRewardCfgItem>();
    list_CardVideoRewards[i]->SetVideoRewardInfo(row.Get());
  }
}

float UIFreeGift::FadeIn() {
  Init();
  SetDelays(bubbleMgr.Get(), kGiftDelayStep);
  return PopIn(bubbleMgr.Get());
}

float UIFreeGift::FadeOut(bool /*dontDestroy*/) {
  return PagePopOut(*this, bubbleMgr.Get(), kGiftDelayStep);
}

void UIFreeGift::ShowAtOnce() {
  Init();
  if (bubbleMgr) bubbleMgr->UnFadeIn();
}

void UIFreeGift::UpdatePanelDepth(int depth) {
  if (scrollPanel) scrollPanel->SetDepth(depth);
}

}  // namespace brisvane
