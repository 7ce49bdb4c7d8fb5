/*
 * Shows every league of the reward table in a recycled list, with a second page for the rules.
 * UIRankLeague owns the choice of page and the fades, while RL_League builds its cells and fills
 * them as the list asks for rows. On each showing FadeIn prepares the list, then sets the mode,
 * then collects the pop cells; that order matters because SetBubbleList reads both the mode and
 * the cells.
 */
#include "game/panels/rank/ui_rank_league.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/cards/league/card_league_info.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/game_data.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/tabs/tab_double_mode.h"

namespace brisvane {

namespace {

constexpr float kPopDelay = 0.2f, kPopStep = 0.05f;  // seconds

}  // namespace

// ---- RL_League

void RL_League::Describe(Class<RL_League>& c) {
  c.Bind("scrollView", &RL_League::scrollView, "Scroll View");
}

void RL_League::InitGenerateLeagueInfo() {
  // Gathered while still empty, so a table that was absent at one showing is tried again at the
  // next. The rows are plain pointers into the table, which has to outlive them.
  if (rows.empty())
    if (const WorldLdbdRewardCfg* leagues =
            GameData::Instance().ConfigFileMgr().WorldLdbdRewardCfg())
      for (const auto& [id, row] : leagues->Dict()) rows.push_back(row.get());
  Node& grid = *scrollView->GetNode().Child(0);
  if (!wrapContent) {
    // Once: the cells are recycled over every league for the rest of the panel's life.
    ++generated;
    wrapContent = grid.GetComponent<MyWrapContent>();
    for (Node* cell : TemplateCells::Of(grid).Fill(kCells)) {
      Ref<Node> pop = cell->Find("Cell");  // made at run time, from the grid's first
      Ref<Node> card = cell->Find("Cell/CardLeagueInfo");  // made at run time too
      // Empty Refs are kept, so popCells and leagueCells stay parallel; users of the cells check
      // for null.
      popCells.push_back(pop ? pop->GetComponent<BubbleCell>() : Ref<BubbleCell>());
      leagueCells.push_back(card ? card->GetComponent<CardLeagueInfo>() : Ref<CardLeagueInfo>());
    }
    wrapContent->onInitializeItem.Add(this, &RL_League::OnItem);
  }
  wrapContent->minIndex = 0;
  wrapContent->maxIndex = static_cast<int>(rows.size());
  // The list's own reset lays its first row at the top of the view.
  scrollView->StopMoving();
  // Runs after the handler and the row range are set, so that the cells are filled through OnItem.
  wrapContent->Reset();
}

void RL_League::Refresh() {
  // Does nothing before the first InitGenerateLeagueInfo, so a language change may come earlier.
  if (wrapContent) wrapContent->RefreshChildData();
}

void RL_League::OnItem(Node* cell, int /*place*/, int row) {
  if (cell == nullptr || row < 0 || row >= static_cast<int>(rows.size())) return;
  // The cell was made at run time, a copy of the grid's first.
  if (Ref<Node> card = cell->Find("Cell/CardLeagueInfo"))
    if (Ref<CardLeagueInfo> league = card->GetComponent<CardLeagueInfo>())
      league->SetLeagueInfo(rows[row]);
}

// ---- RL_Rules

void RL_Rules::Describe(Class<RL_Rules>& c) {
  c.Bind("labRules", &RL_Rules::labRules, "RulesInfo");
}

void RL_Rules::UpdateLanguage() { LanguageUtil::SetText(labRules.Get(), "Info_Rank_League_Rules"); }

// ---- UIRankLeague

void UIRankLeague::Describe(Class<UIRankLeague>& c) {
  using U = UIRankLeague;
  c.Base<PanelBase>()
      .Bind("tab", &U::tab, "Adapte_S/Container/RankLeague Tab")
      .Bind("rlLeague", &U::rlLeague, "Adapte_S/Container/RL_League")
      .Bind("rlRules", &U::rlRules, "Adapte_S/Container/RL_Rules");
}

RL_League& UIRankLeague::League() { return *rlLeague; }

void UIRankLeague::Init() {
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  tab->Do_OnClickTab1(this, &UIRankLeague::OnTab1, true);
  tab->Do_OnClickTab2(this, &UIRankLeague::OnTab2, true);
}

void UIRankLeague::OnTab1(ButtonBase* /*button*/) {
  SetRankLeagueMode(RankLeagueMode::League, false);
}
void UIRankLeague::OnTab2(ButtonBase* /*button*/) {
  SetRankLeagueMode(RankLeagueMode::Rules, false);
}

// Forced, because FadeIn has already set the mode to League and an unforced call would return
// without switching the pages.
void UIRankLeague::UpdateAfterStart() { SetRankLeagueMode(RankLeagueMode::League, true); }

void UIRankLeague::SetRankLeagueMode(RankLeagueMode mode, bool force) {
  // A tap on the open tab changes nothing; force applies the mode even when it is already set.
  if (mode == RANK_LEAGUE_MODE && !force) return;
  RANK_LEAGUE_MODE = mode;
  const bool league = mode == RankLeagueMode::League;
  tab->SetTabDoubleMode(league ? TabDoubleMode::En_TabDoubleMode::TabMode1
                               : TabDoubleMode::En_TabDoubleMode::TabMode2);
  rlLeague->GetNode().SetActive(league);
  rlRules->GetNode().SetActive(!league);
  // Coming back by a tab, the cells are shown without the entrance. They may have been left out of
  // the last fade, which takes them only in League mode. A forced call leaves them to FadeIn.
  if (league && !force)
    for (const Ref<BubbleCell>& cell : rlLeague->Cells())
      if (cell) cell->StartUnFadeIn();
}

void UIRankLeague::SetBubbleList() {
  if (!bubbleMgr) return;
  std::vector<Ref<BubbleCell>>& cells = bubbleMgr->bubbleList;
  // Keeps just the first entry, the panel's own, so that repeated calls don't add the league cells
  // twice.
  cells.resize(std::min<size_t>(cells.size(), 1));
  if (RANK_LEAGUE_MODE == RankLeagueMode::League)
    for (const Ref<BubbleCell>& cell : rlLeague->Cells())
      if (cell) cells.push_back(cell);
  // The first entry stays in front and the rest go from top to bottom, since recycling changes
  // which cell is highest. With an empty list the sort starts at begin() itself, not past the end.
  // The comparison needs no null check, as only non-null cells were added.
  std::stable_sort(cells.begin() + (cells.empty() ? 0 : 1), cells.end(),
                   [](const Ref<BubbleCell>& a, const Ref<BubbleCell>& b) {
                     auto y = [](const Ref<BubbleCell>& c) {
                       const Node* parent = c->GetNode().Parent();
                       return parent != nullptr ? parent->LocalPosition().y : 0.0f;
                     };
                     return y(a) > y(b);
                   });
  // The first entry starts at once; the third cell after it waits 0.2 + 3 * 0.05 = 0.35 seconds.
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) cells[i]->delayTime = i == 0 ? 0 : kPopDelay + kPopStep * static_cast<float>(i);
}

float UIRankLeague::FadeIn() {
  Init();
  rlLeague->InitGenerateLeagueInfo();
  // Every showing starts on the list; a panel shown before shows its list page again.
  if (isStart)
    SetRankLeagueMode(RankLeagueMode::League, true);
  else
    RANK_LEAGUE_MODE = RankLeagueMode::League;
  // Comes after the mode is set, so the league cells are included at every showing.
  SetBubbleList();
  m_IsFadeOut(true);
  return bubbleMgr ? bubbleMgr->FadeIn() : 0;
}

float UIRankLeague::FadeOut(bool dontDestroy) {
  // The page or the scroll position may have changed since the fade in, so the cells are collected
  // and sorted again, but only if the fade is going to play.
  if (m_IsFadeOut()) SetBubbleList();
  return PopOut(bubbleMgr.Get(), dontDestroy);
}

void UIRankLeague::UpdateLanguage() {
  tab->UpdateLanguage("BT_Tab_Leauge", "BT_Tab_Rules");
  rlRules->UpdateLanguage();
  rlLeague->Refresh();
}

}  // namespace brisvane
