/*
 * Spreads the player's missions over a few reused row objects and copes with data that arrives
 * after the dialog opens. FadeIn runs Init, which builds the rows and sends the request, then
 * tries to fill them. If the data is not there yet, needWaitForNetData stays true and PanelUpdate
 * polls for it each time it runs. After that, the list's onInitializeItem event puts other
 * missions on the rows through SetCardMissionInfo. Rows to be removed wait in queue_Move, which
 * PanelUpdate empties one slide-out at a time.
 */
#include "game/panels/mission/ui_mission.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/cards/mission/card_mission.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/player_com_data.h"
#include "game/net/net_data.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/row_pop_cells.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/util/node_util.h"
#include "game/ui/wrap_content_removal.h"

namespace brisvane {

namespace {

constexpr float kFirstRowDelay = 0.2f;  // seconds after the frame
constexpr float kRowDelayStep = 0.05f;

}  // namespace

void UIMission::Describe(Class<UIMission>& c) {
  using U = UIMission;
  c.Base<PanelBase>()
      .Bind("tLoading", &U::tLoading, "Adapte_S/Container/Loading")
      .Bind("missionWarpConent", &U::missionWarpConent, "Adapte_S/Scroll View/Grid")
      .Bind("scrollPanel", &U::scrollPanel, "Adapte_S/Scroll View");
}

bool UIMission::DataReady() {
  return Game_NetData().Event_CCGetAchStatusResponse.m_NetDataState == NetDataState::SUCCESS;
}

void UIMission::Init() {
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  Node& grid = missionWarpConent->GetNode();
  for (Node* row : TemplateCells::Of(grid).Fill(kRows)) {
    // The rows are copies made at run time of the template row "0".
    Ref<CardMission> card = NodeUtil::Under<CardMission>(*row, "Cell/CardMission");
    Ref<BubbleCell> cell = NodeUtil::Under<BubbleCell>(*row, "Cell");
    // A row that lacks its card or its cell is logged and left out of both lists, so
    // list_CardMissions can be shorter than kRows and an index in it need not be the row's number.
    if (!card || !cell) {
      Log::Error("UIMission: row {} has no card", row->Name());
      continue;
    }
    card->m_UIMission = this;
    list_CardMissions.push_back(card);
    cell->UseEnableFollow = false;
    cells_.push_back(cell);
    if (bubbleMgr) bubbleMgr->bubbleList.push_back(cell);
  }
  missionWarpConent->onInitializeItem.Add(this, &UIMission::SetCardMissionInfo);
  missionWarpConent->SortAlphabetically();
  if (Ref<UIScrollView> scroll = scrollPanel->GetComponent<UIScrollView>()) scroll->ResetPosition();
  // Nothing waits here for an answer; DataReady looks for it later in Game_NetData.
  Mgr::AchMgr::Instance().SendMsg();
}

void UIMission::UpdateAfterStart() { scrollPanel->SetDepth(Depth() + 1); }

void UIMission::SetBubbleSort() {
  if (bubbleMgr) RowPopCells::SortAndDelay(bubbleMgr->bubbleList, kFirstRowDelay, kRowDelayStep);
}

void UIMission::SetMissionInfo() {
  if (!DataReady()) return;
  // Cleared before the positions are reset below, since SetCardMissionInfo turns away every
  // placing while the flag is set. Nothing sets it again, so the wait happens once in the panel's
  // life.
  needWaitForNetData = false;
  PlayerComData& data = Game_PlayerComData();
  data.AchStateSort();
  const std::vector<int32_t>& ids = *data.AchIdStates();
  // The shorter list ends the loop: with 4 ids only the first 4 cards are filled, with 30 ids the
  // cards take the first ones and the rest appear through SetCardMissionInfo. The ids must be
  // sorted before this point.
  for (size_t i = 0; i < list_CardMissions.size() && i < ids.size(); ++i)
    list_CardMissions[i]->SetMissionInfo(ids[i], false);
  missionWarpConent->maxIndex = static_cast<int>(ids.size());
  missionWarpConent->ResetForceChildPositions();
}

void UIMission::SetCardMissionInfo(Node* cell, int /*wrapIndex*/, int realIndex) {
  if (needWaitForNetData || cell == nullptr) return;
  const std::vector<int32_t>* ids = Game_PlayerComData().AchIdStates();
  // A placing outside the list, such as realIndex 5 with 5 ids, leaves the row as it is.
  if (ids == nullptr || realIndex < 0 || realIndex >= static_cast<int>(ids->size())) return;
  // The row objects are copies made at run time of the template row "0".
  if (Ref<CardMission> card = NodeUtil::Under<CardMission>(*cell, "Cell/CardMission"))
    card->SetMissionInfo((*ids)[realIndex], false);
}

float UIMission::FadeIn() {
  Init();
  SetBubbleSort();
  SetMissionInfo();
  BubbleTools::SetActive(tLoading.Get(), needWaitForNetData);
  m_IsFadeOut(true);
  if (!bubbleMgr) return 0;
  return needWaitForNetData ? bubbleMgr->FadeIn(0, startCardItemIndex) : bubbleMgr->FadeIn();
}

void UIMission::PanelUpdate() {
  // The list stays just above the dialog wherever the manager puts the dialog among the others.
  if (scrollPanel->Depth() != Depth() + 1) scrollPanel->SetDepth(Depth() + 1);
  if (needWaitForNetData && DataReady()) {
    BubbleTools::SetActive(tLoading.Get(), false);
    SetMissionInfo();
    if (bubbleMgr) bubbleMgr->FadeIn(startCardItemIndex);
  }
  if (!missionWarpConent->Removeing && !queue_Move.empty()) {
    Log::Info("missionWarpConent");
    Ref<CardMission> card = queue_Move.front();
    // Popped before the test, so an entry whose card has gone is skipped and cannot hold up the
    // queue.
    queue_Move.pop_front();
    if (card) missionWarpConent->Move_RemoveChild(RowPopCells::RowOf(card->GetNode()));
  }
}

void UIMission::DeleteCardMission(CardMission* card) {
  if (card != nullptr) queue_Move.emplace_back(card);
}

void UIMission::UpdateVal() {
  // Before the first fill the cards have no mission to refresh. Later calls neither sort nor hand
  // out ids again; each card refreshes itself.
  if (needWaitForNetData) return;
  const std::vector<int32_t>* ids = Game_PlayerComData().AchIdStates();
  missionWarpConent->maxIndex = ids != nullptr ? static_cast<int>(ids->size()) : 0;
  for (const Ref<CardMission>& card : list_CardMissions)
    if (card) card->UpdateVal();
}

float UIMission::FadeOut(bool dontDestroy) {
  // A panel that has not been through FadeIn has nothing to animate, so it goes without a fade and
  // reports 0 seconds.
  if (!m_IsFadeOut()) {
    DestroySelf(dontDestroy ? UnFadeOutTime : 0);
    return 0;
  }
  SetBubbleSort();
  // While still waiting, the rows hold no missions, so they leave together. This must follow
  // SetBubbleSort, which has just set the staggered delays.
  if (needWaitForNetData && bubbleMgr)
    for (const Ref<BubbleCell>& cell : bubbleMgr->bubbleList)
      if (cell) cell->delayTime = 0;
  const float t = (bubbleMgr ? bubbleMgr->FadeOut() : 0) + FadeOutTime;
  // The sign carries dontDestroy: a fade of 0.5 s is passed as -0.5 when the panel is to be kept,
  // while the caller gets 0.5 either way.
  DestroySelf(dontDestroy ? -t : t);
  return t;
}

}  // namespace brisvane
