/*
 * Drives the leaderboard panel between two states, waiting and filled, held in
 * needWaitForLadderInfo. FadeIn sends a request, prepares the list once and calls SetRankInfo,
 * which fills the panel if the answer is fresh and otherwise leaves it waiting. PanelUpdate then
 * watches for the answer, fills the panel when it comes and runs the countdown. Row data reaches
 * the cells in two ways: SetRankInfo writes the first rows directly, and OnRowItem writes a cell
 * when the list reuses it. SetBubbleList runs before the animated fades, because it sets the order
 * and delays of the pop cells.
 */
#include "game/panels/rank/ui_rank.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/league/ladder_info.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/item.h"
#include "game/model/managers/rank_mgr.h"
#include "game/model/player_com_data.h"
#include "game/net/net_data.h"
#include "game/panels/crates/ui_crate_info.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {

constexpr float kPopDelay = 0.2f, kPopStep = 0.05f;  // seconds
constexpr float kSpringStrength = 13;
constexpr int kRowsAbovePlayer = 3;

// The row cells are made at run time from the template: a row's first child is its pop cell and
// that one's first child carries the row's card.
Node* PopCellNode(Node& row) { return row.ChildCount() > 0 ? row.Child(0) : nullptr; }

}  // namespace

CfgRow<BoxCfgItem> LeagueCrate(const WorldLdbdRewardCfgItem& league) {
  const int32_t kind = league.m_RewardsItem.m_Type;
  const BoxCfg* boxes = GameData::Instance().ConfigFileMgr().BoxCfg();
  // The test relies on the crate kinds lying side by side in Item::ItemType, from VsBox to ComBox
  // inclusive. A crate kind placed outside that range would count as no crate. An absent box table
  // gives the same empty row, so callers have to test the result before using it.
  if (boxes == nullptr || kind < static_cast<int32_t>(Item::ItemType::VsBox) ||
      kind > static_cast<int32_t>(Item::ItemType::ComBox))
    return {};
  return (*boxes)[league.m_RewardsItem.m_Id];
}

void UIRank::Describe(Class<UIRank>& c) {
  using U = UIRank;
  // Paths and action names are plain strings, so a renamed node or handler has to be changed here
  // as well. ladderCell is a field without a path; Init takes its parent as the list.
  c.Base<PanelBase>()
      .Bind("tLoading", &U::tLoading, "Adapte_S/Container/Loading")
      .Bind("tRankContainer", &U::tRankContainer, "Adapte_S/Container/RankContainer")
      .Bind("labSeasonTimes", &U::labSeasonTimes, "Adapte_S/Container/SeasonTimes")
      .Bind("labTimer", &U::labTimer, "RankContainer/SeasonTime/Timer")
      .Bind("tAwardBtn", &U::tAwardBtn, "RankContainer/RankAward/AwardBtn")
      .Bind("sprAwardIcon", &U::sprAwardIcon, "RankAward/AwardBtn/BtnIcon/BtnIcon")
      .Bind("tAwardNull", &U::tAwardNull, "RankContainer/RankAward/AwardNull")
      .Bind("selfLadder", &U::selfLadder, "RankContainer/You")
      .Bind("scrollView", &U::scrollView, "Adapte_S/Scroll View")
      .Field("ladderCell", &U::ladderCell)
      .Action("OnAwardClick", &U::OnAwardClick)
      .Action("OnSelfClick", &U::OnSelfClick)
      .Action("OnLeagueClick", &U::OnLeagueClick);
}

bool UIRank::IsFresh() {
  return Game_NetData().Event_CCGetLeaderboardResponse.Real_NetDataState() == NetDataState::SUCCESS;
}

MyWrapContent* UIRank::List() const { return wrapContent.Get(); }

// Player index 10 gives row 7; index 2 gives -1, which is raised to 0.
int UIRank::JumpRow(int playerIndex) { return std::max(0, playerIndex - kRowsAbovePlayer); }

// FadeIn calls this at every showing; the flag keeps the cells from being collected, and the row
// handler from being added, a second time.
void UIRank::Init() {
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  Node* parent = ladderCell->Parent();
  wrapContent = parent->GetComponent<MyWrapContent>();
  // More than two children means that the row cells are already there, so the template is not
  // copied again.
  if (parent->ChildCount() <= 2) TemplateCells::Of(*parent).Fill(kRows);
  for (int k = 0; k < parent->ChildCount(); ++k) {
    Node* cell = PopCellNode(*parent->Child(k));
    if (cell == nullptr) continue;
    Ref<BubbleCell> pop = cell->GetComponent<BubbleCell>();
    // A recycled row keeps its size when it is shown again.
    if (pop) pop->UseEnableFollow = false;
    rowCells.push_back(pop);
    // An empty Ref is stored as well, so ladders and rowCells stay parallel; whoever reads them
    // has to check for null.
    ladders.push_back(cell->ChildCount() > 0 ? cell->Child(0)->GetComponent<LadderInfo>()
                                             : Ref<LadderInfo>());
  }
  if (bubbleMgr)
    for (const Ref<BubbleCell>& pop : rowCells)
      if (pop) bubbleMgr->bubbleList.push_back(pop);
  wrapContent->onInitializeItem.Add(this, &UIRank::OnRowItem);
  // The list has no rows to show until SetRankInfo sets maxIndex. Row calls made by this reset do
  // nothing, as needWaitForLadderInfo starts out true.
  wrapContent->minIndex = 0;
  wrapContent->maxIndex = 0;
  wrapContent->Reset();
  ScrollToTop();
}

void UIRank::ScrollToTop() {
  // The list's own reset lays its first row at the top of the view.
  scrollView->StopMoving();
  wrapContent->WrapContent();
}

void UIRank::UpdateAfterStart() {
  // One above the panel's own depth, so that the scrolled rows are drawn over its background.
  if (Ref<UIPanel> panel = scrollView->GetComponent<UIPanel>()) panel->SetDepth(Depth() + 1);
}

void UIRank::OnRowItem(Node* cell, int /*place*/, int row) {
  if (needWaitForLadderInfo || cell == nullptr) return;
  const std::vector<UserItem::WorldLeaderboardItem>& items =
      Game_PlayerComData().WorldLeaderboardItems();
  // The list may ask for a row that the current leaderboard does not have; the cell then keeps
  // what it showed.
  if (row < 0 || row >= static_cast<int>(items.size())) return;
  Node* pop = PopCellNode(*cell);
  if (pop == nullptr || pop->ChildCount() == 0) return;
  if (Ref<LadderInfo> ladder = pop->Child(0)->GetComponent<LadderInfo>())
    ladder->SetLadderInfo(&items[row]);
}

// Returns early while the answer is not fresh, with scrolling off and only the title rewritten.
// The wait flag has to be set before SetSeasonTitle, which reads it, and before the list is reset,
// since OnRowItem ignores rows while it is true.
void UIRank::SetRankInfo() {
  const bool fresh = IsFresh();
  scrollView->SetEnabled(fresh);
  needWaitForLadderInfo = !fresh;
  SetSeasonTitle();
  if (!fresh) return;
  PlayerComData& com = Game_PlayerComData();
  const UserItem::LocallLeaderboardState& league = com.LocelLeaderboardState();

  const WorldLdbdRewardCfg* leagues = Game_ConfigFileMgr().WorldLdbdRewardCfg();
  CfgRow<WorldLdbdRewardCfgItem> award;
  // A negative world rank is never looked up: award and crate stay empty, and the AwardNull mark
  // takes the button's place.
  if (league.m_SelfWorldRank >= 0 && leagues != nullptr)
    award = leagues->IndexOfRank(league.m_SelfWorldRank);
  CfgRow<BoxCfgItem> crate = award ? LeagueCrate(*award) : CfgRow<BoxCfgItem>();
  if (crate) sprAwardIcon->SetSpriteName(TextureUtil::GetTextureName(crate->m_IconId));
  tAwardBtn->SetActive(static_cast<bool>(crate));
  tAwardNull->SetActive(!crate);

  const std::vector<UserItem::WorldLeaderboardItem>& items = com.WorldLeaderboardItems();
  // Bounded by three counts, as the leaderboard may hold fewer than nine items and the list may
  // have fewer cells.
  for (int i = 0;
       i < kRows && i < static_cast<int>(items.size()) && i < static_cast<int>(ladders.size()); ++i)
    if (ladders[i]) ladders[i]->SetLadderInfo(&items[i]);
  selfLadder->SetLadderInfo(&com.SelfLeaderboardItem());
  wrapContent->maxIndex = static_cast<int>(items.size());
  wrapContent->Reset();
  ScrollToTop();

  // Recorded only once fresh data is on show, and before the notices are updated, so that they can
  // already take the new value into account.
  Mgr::RankMgr::Instance().SetLastlookedRank(league.m_CurSeasonTimes, league.m_SelfWorldRank);
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUINotify();
}

// The stored season count starts at zero, so a value of 4 is shown as 5. Dashes stand in for the
// number while the panel waits.
void UIRank::SetSeasonTitle() {
  const std::string title = LanguageUtil::GetValue("Title_Rank");
  labSeasonTimes->SetText(
      needWaitForLadderInfo
          ? title + " ---"
          : title + " " +
                std::to_string(Game_PlayerComData().LocelLeaderboardState().RealSeasonTimes() + 1));
}

void UIRank::UpdateLanguage() {
  if (isInit) SetSeasonTitle();
}

void UIRank::PanelUpdate() {
  // The answer has come since the last frame: the loading mark gives way to the content, and the
  // rows get their delays before the fade starts.
  if (needWaitForLadderInfo && IsFresh()) {
    BubbleTools::SetActive(tLoading.Get(), false);
    BubbleTools::SetActive(tRankContainer.Get(), true);
    SetRankInfo();
    SetBubbleList(true);
    if (bubbleMgr) bubbleMgr->FadeIn(1);
  }
  if (!IsFresh()) return;
  const int64_t remaining = Game_PlayerComData().LocelLeaderboardState().m_SeasonEndTime -
                            TimeUtil::CurrentTimeMills_Server();
  // Less than one whole second left counts as the end of the season. Setting the flag makes the
  // block above fill the panel again once the data is fresh.
  if (remaining < 1000) {
    needWaitForLadderInfo = true;
    Mgr::RankMgr::Instance().SendMsg_Froce();
    return;
  }
  const int64_t seconds = remaining / 1000;
  // Runs every frame but writes the label only when the whole second changes: 90,500 ms and 90,100
  // ms both give 90. The initial -1 can't match, as at least one second remains here, so the first
  // pass writes.
  if (seconds == lastSeasonTime) return;
  lastSeasonTime = seconds;
  labTimer->SetText(TimeUtil::GetTimeString_dhm(static_cast<double>(seconds)));
}

// Sorts the pop cells from top to bottom and gives each its delay. The sort is needed because
// recycling moves the rows, so their order in the list stops matching their order on screen.
void UIRank::SetBubbleList(bool fadeIn) {
  if (!bubbleMgr) return;
  std::vector<Ref<BubbleCell>>& cells = bubbleMgr->bubbleList;
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Ref<BubbleCell>& a, const Ref<BubbleCell>& b) {
                     // The cell named Container sorts first. The others follow by their parent's
                     // height, negated so that higher comes earlier: rows at y 0 and -100 get keys
                     // 0 and 100.
                     auto key = [](const Ref<BubbleCell>& cell) {
                       if (!cell) return std::pair{1, 0.0f};
                       const Node& node = cell->GetNode();
                       if (node.Name() == "Container") return std::pair{0, 0.0f};
                       const Node* parent = node.Parent();
                       return std::pair{1, parent != nullptr ? -parent->LocalPosition().y : 0.0f};
                     };
                     return key(a) < key(b);
                   });
  int shown = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    if (i == 0) {
      cells[i]->delayTime = 0;
    } else if (fadeIn) {
      // Entering, the delay follows the place in the list: place 3 waits 0.2 + 3 * 0.05 = 0.35
      // seconds.
      cells[i]->delayTime = kPopDelay + kPopStep * static_cast<float>(i);
    } else {
      // Leaving, only visible cells are counted, so hidden ones leave no gap: if just places 1 and
      // 4 are visible, they wait 0.25 and 0.30 seconds.
      const bool on = !needWaitForLadderInfo && cells[i]->GetNode().ActiveInHierarchy();
      cells[i]->delayTime = on ? kPopDelay + kPopStep * static_cast<float>(++shown) : 0;
    }
  }
}

// Init has to come before SetRankInfo, which uses the cells and the list that Init collects.
float UIRank::FadeIn() {
  Mgr::RankMgr::Instance().SendMsg_Froce();
  Init();
  SetRankInfo();
  SetBubbleList(true);
  BubbleTools::SetActive(tLoading.Get(), needWaitForLadderInfo);
  BubbleTools::SetActive(tRankContainer.Get(), !needWaitForLadderInfo);
  m_IsFadeOut(true);
  if (!bubbleMgr) return FadeInTime;
  // While waiting, only a limited fade is started here; PanelUpdate goes on with FadeIn(1) when
  // the data arrives.
  return (needWaitForLadderInfo ? bubbleMgr->FadeIn(0, 1) : bubbleMgr->FadeIn()) + FadeInTime;
}

float UIRank::FadeOut(bool dontDestroy) {
  scrollView->SetEnabled(false);
  // The flag is false after OnAwardClick: the panel then goes without an animation, its cells are
  // put back by UnFadeOut, and the returned time is 0.
  if (!m_IsFadeOut()) {
    if (bubbleMgr) bubbleMgr->UnFadeOut();
    DestroySelf(dontDestroy ? UnFadeOutTime : 0);
    return 0;
  }
  SetBubbleList(false);
  return PopOut(bubbleMgr.Get(), dontDestroy);
}

void UIRank::OnAwardClick() {
  // Makes the coming FadeOut skip its animation; the next FadeIn sets the flag back to true.
  m_IsFadeOut(false);
  // The crate of the band of the player's world rank.
  UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::Rank);
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UICrateInfo))
    mgr->EnablePanel(UIPanelType::UICrateInfo, UIPanelMode::SubPanel_Cache);
}

void UIRank::OnSelfClick() {
  const int index = UserItem::WorldLeaderboardItem::PalyerLocalIndex;
  // The index is a static of the item type, not a field of this panel. Zero or less makes no jump.
  if (index <= 0) return;
  SpringPanel::Begin(scrollView->GetNode(),
                     wrapContent->getRealIndexShouldSpringPOS(JumpRow(index)), kSpringStrength);
}

void UIRank::OnLeagueClick() {
  Log::Info("OnClick RankLeagueInfo");
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UIRankLeague, UIPanelMode::SubPanel_Cache);
}

}  // namespace brisvane
