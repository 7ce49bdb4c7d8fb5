/*
 * Lists the stages in sideways pages, using a few page cells again and again as the list scrolls.
 * Init fills the cells with buttons and hooks OnScroll, which passes a cell its page number; from
 * that the table numbers its buttons and the header shows whether the page's tier is reached. Each
 * button reads its own stars and starts its stage when clicked. FadeIn calls Init, then the pop-in
 * and the scroll to the current stage both wait for the end of the frame. Stages count from 1,
 * pages from 0.
 */
#include "game/panels/levels/ui_level_select.h"

#include <algorithm>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/records/game_setting.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/offline_data.h"
#include "game/single/game_manager.h"
#include "game/single/stage_exit.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/lists/center_on.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/util/node_util.h"

namespace brisvane {

namespace {

constexpr int kButtonsPerPage = UILevelSelect::kPageSize;
constexpr int kColumns = 4;
constexpr glm::vec2 kSpacing{10, 16};
constexpr glm::vec3 kTablePlace{-308, 410, 0};
constexpr float kTierDelay = 0.2f;
constexpr float kFadeOutMargin = 0.3f;

// Can be null; the callers here check for that before they read a row.
const StageCfg* Stages() { return GameData::Instance().ConfigFileMgr().StageCfg(); }

using NodeUtil::ComponentAt;

// A node's name as a decimal number; names that are none sort last.
int64_t NameNumber(const Node* node) { return TryParseInt64(node->Name()).value_or(INT64_MAX); }

}  // namespace

// Stage buttons.

void BtnInfo::Describe(Class<BtnInfo>& c) {
  c.Field("unlockSpriteName", &BtnInfo::unlockSpriteName)
      .Field("overSpriteName", &BtnInfo::overSpriteName)
      .Field("lockedSpriteName", &BtnInfo::lockedSpriteName)
      .Field("starSpriteName", &BtnInfo::starSpriteName)
      .Field("grayStarSpriteName", &BtnInfo::grayStarSpriteName)
      .Bind("lockSprite", &BtnInfo::lockSprite, "Lock")
      .Bind("indexLabel", &BtnInfo::indexLabel, "LevelIndex")
      .Bind("starList", &BtnInfo::starList, "Star/1, Star/2, Star/3")
      .Bind("btnBoxCollider", &BtnInfo::btnBoxCollider, "Btn")
      .Bind("btnSprite", &BtnInfo::btnSprite, "Btn/Face");
}

// Runs again each time the page cell is given another page. The click handler reads index when it
// is clicked, so a new number needs no new wiring.
void BtnInfo::InitBtn(int32_t levelIndex, Handler handler) {
  index = levelIndex;
  if (indexLabel) indexLabel->SetText(std::to_string(levelIndex));
  // A null handler falls back to OnClick, which starts the stage directly.
  SetOnBtnClick(handler != nullptr ? handler : &BtnInfo::OnClick);
  UpdateBtn();
}

void BtnInfo::SetOnBtnClick(Handler handler) {
  // InitBtn comes through here on every page change; without this return the same handler would be
  // added again, and one click would start the stage several times.
  if (handler == wired_) return;
  // The button (a colour-tweened one, in the template) takes the handler its page chooses.
  ButtonBase* button = ButtonBase::Get(*btnBoxCollider);
  if (wired_ != nullptr) button->OnClick.Remove(this, wired_);
  button->OnClick.Add(this, handler);
  wired_ = handler;
}

void BtnInfo::SetClickable(bool on) {
  if (!btnBoxCollider) return;
  // The button's own listener; drags still reach the list.
  for (const Ref<UIEventListener>& listener : btnBoxCollider->GetComponents<UIEventListener>())
    listener->SetEnabled(on);
}

void BtnInfo::UpdateBtn() {
  // The star count also carries the lock: below 0 the stage is locked, 0 is open without stars,
  // and more is open with stars.
  const int32_t stars = GameData::Instance().OfflineData().GetSingleLevelInfoItem(index).m_StarCnt;
  const bool locked = stars < 0;
  if (btnSprite)
    btnSprite->SetSpriteName(locked ? "UI_stage_1" : stars == 0 ? "UI_stage_2" : "UI_stage_3");
  if (lockSprite) lockSprite->GetNode().SetActive(locked);
  // Set after the wiring, whose listener the first frame adds.
  SetClickable(!locked);
  SetStarNum(stars);
}

void BtnInfo::SetStarNum(int32_t num) {
  for (size_t i = 0; i < starList.size(); ++i) {
    if (!starList[i]) continue;
    // A locked stage hides its stars altogether. With 2 stars the sprites are lit, lit and gray; a
    // count above 3 lights all three.
    starList[i]->GetNode().SetActive(num >= 0);
    if (num >= 0)
      starList[i]->SetSpriteName(
          static_cast<int32_t>(i) < std::clamp(num, 0, 3) ? "UI_stageStar" : "UI_stageStar_gray");
  }
}

void BtnInfo::OnClick(ButtonBase* /*button*/) { StartStage(index); }

void BtnInfo::StartStage(int32_t index) {
  GameData& data = GameData::Instance();
  data.GameStateManager().SetGameMode(State::GameMode::Single);
  data.InteractData().SetCurrentStageId(index);
  data.InteractData().SetMainUIMode(State::MainUIMode::Single);
  // The result panels keep the older front end's progress of the level being played, so that
  // both front ends show the same stars.
  if (GameManager* progress = GameManager::Instance()) progress->SetCurrentPlayingLevel(index);
  const StageCfg* stages = Stages();
  if (stages == nullptr || index < 1 || index > static_cast<int32_t>(stages->Dict().size())) {
    Log::Error("BtnInfo: no stage at position {}", index);
    return;
  }
  // The index is a place in the table, not a key: index 1 takes the first row, index 21 the row at
  // offset 20, and that row's key gives the scene name.
  UILoadingLogic::LoadToGameScene(StageSceneName((stages->Dict().begin() + (index - 1))->first));
}

// Pages.

const std::vector<Ref<BtnInfo>>& LevelTable::BtnList() {
  // Collected once and kept as soon as it holds a button, so the page must be filled before the
  // first call; buttons added later would not be numbered.
  if (btnList.empty())
    for (Node* child : GetChildList())
      if (Ref<BtnInfo> button = child->GetComponent<BtnInfo>()) btnList.push_back(button);
  return btnList;
}

void LevelTable::Sort(std::vector<Node*>& children) {
  if (!useCustomOrder) return UITable::Sort(children);
  // Names compare as numbers, since as text "10" would come before "2". Names that are no numbers
  // tie, and the stable sort keeps them in their given order.
  std::stable_sort(children.begin(), children.end(),
                   [](const Node* a, const Node* b) { return NameNumber(a) < NameNumber(b); });
}

void LevelTable::SetIndex(int32_t page) {
  const auto& buttons = BtnList();
  // Page 0 starts at stage 1, page 1 at kPageSize + 1 and page 2 at 2 * kPageSize + 1.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->InitBtn(page * kButtonsPerPage + static_cast<int32_t>(i) + 1);
}

void LevelTier::Describe(Class<LevelTier>& c) {
  c.Required("m_widParentAlpha", &LevelTier::m_widParentAlpha)
      .Bind("labUnlockTier", &LevelTier::labUnlockTier, "Container/Info");
}

void LevelTier::SetTier(int32_t unlockTier, int32_t currentTier) {
  // Reaching the tier is enough: a page of tier 3 is locked at tier 2 and open at tier 3.
  if (currentTier < unlockTier)
    SetLockStatus(unlockTier);
  else
    SetUnlockStatus();
}

void LevelTier::SetLockStatus(int32_t tier) {
  // The lock display is taken by position, so it must stay the first child of the header in the
  // template.
  if (GetNode().ChildCount() > 0) GetNode().Child(0)->SetActive(true);
  // The text shows the tier plus one: tier 2 reads as 3.
  if (labUnlockTier)
    labUnlockTier->SetText(Format(LanguageUtil::GetValue("Info_Stage_Unlock_Tier"), tier + 1));
  m_widParentAlpha->SetAlpha(0.5f);
}

void LevelTier::SetUnlockStatus() {
  if (GetNode().ChildCount() > 0) GetNode().Child(0)->SetActive(false);
  // A recycled header would otherwise keep the text of the locked page it showed before.
  if (labUnlockTier) labUnlockTier->SetText("");
  m_widParentAlpha->SetAlpha(1);
}

// The panel.

void UILevelSelect::Describe(Class<UILevelSelect>& c) {
  c.Base<PanelBase>()
      .Bind("scrollView", &UILevelSelect::scrollView, "Adapte_S/ScrollView")
      .Bind("levelTableList", &UILevelSelect::levelTableList,
            "Page0/Table, Page1/Table, Page2/Table")
      .Bind("LevelTierList", &UILevelSelect::LevelTierList, "Page0/Tier, Page1/Tier, Page2/Tier")
      .Bind("offline", &UILevelSelect::offline, "Offline")
      .Bind("labConnectNetwork", &UILevelSelect::labConnectNetwork, "Offline/ConnectNetwork")
      .Bind("labReconnect", &UILevelSelect::labReconnect, "BtnReconnect/BtnIcon/BtnInfo")
      .Action("OnClickReconnect", &UILevelSelect::OnClickReconnect)
      .Field("labelBubble", &UILevelSelect::labelBubble)
      .Field("pointBubble", &UILevelSelect::pointBubble)
      .Field("bubbleMgr", &UILevelSelect::bubbleMgr);
}

int32_t UILevelSelect::PageCount() {
  const StageCfg* stages = Stages();
  const auto rows = stages != nullptr ? static_cast<int32_t>(stages->Dict().size()) : 0;
  // Rounds up so that a part-filled last page counts: kPageSize + 1 rows make 2 pages, and no rows
  // make 0.
  return (rows + kButtonsPerPage - 1) / kButtonsPerPage;
}

void UILevelSelect::Init() {
  if (isInit) return;
  isInit = true;
  if (!bubbleMgr) bubbleMgr = GetComponent<BubbleMgr>();
  InitLevelSelectInfo();
  InitGenerateButtons();
  Game_InteractData().SetIsGoEnterOffline(true);
  StartRoutine(ScrollToStage());
}

void UILevelSelect::InitLevelSelectInfo() {
  offline->SetActive(Game_InteractData().EnterGameMode() == State::EnterGameMode::OfflineMode);
}

void UILevelSelect::InitGenerateButtons() {
  for (const Ref<LevelTable>& table : levelTableList) {
    // A table without a child has no template cell to copy, so it is left out.
    if (!table || table->GetNode().ChildCount() == 0) continue;
    TemplateCells& cells = TemplateCells::Of(table->GetNode());
    cells.CellTemplate().SetActive(false);  // the pop-in shows the buttons
    cells.Fill(kButtonsPerPage);
    // The buttons are still inactive at this point, and the table has to lay them out all the
    // same.
    table->hideInactive = false;
    table->columns = kColumns;
    table->padding = kSpacing * 0.5f;
    table->sorting = UIGridSorting::Custom;
    table->useCustomOrder = true;
    table->GetNode().SetLocalPosition(kTablePlace);
    // Comes after the columns, padding and sorting are set, because the layout is worked out from
    // them.
    table->Reposition();
  }
  if (scrollView && scrollView->GetNode().ChildCount() > 0) {
    // The first child of the scroll view is the content node, which carries both the wrapping and
    // the centring component. Either may be missing, hence the checks below.
    Node& content = *scrollView->GetNode().Child(0);
    tempContent = content.GetComponent<MyWrapContent>();
    centerOnChild = content.GetComponent<UICenterOnChildWC>();
  }
  if (tempContent) {
    // Hooked before the list is reset and adjusted below, so cells handed out from then on get
    // their stage numbers.
    tempContent->onInitializeItem.Add(this, &UILevelSelect::OnScroll);
    // The list is as long as the stage table.
    tempContent->minIndex = 0;
    tempContent->maxIndex = PageCount();
  }
  if (centerOnChild) centerOnChild->GetNode().SetLocalPosition(glm::vec3(0));
  if (scrollView) scrollView->ResetPosition();
  if (tempContent) tempContent->adjustWrapPos();
}

// A table and its header are direct children of their page cell, so comparing parents finds the
// pair that belongs to the cell. realIndex is the page number that both are filled from.
void UILevelSelect::OnScroll(Node* cell, int /*wrapIndex*/, int realIndex) {
  for (const Ref<LevelTable>& table : levelTableList) {
    if (table && table->GetNode().Parent() == cell) {
      table->SetIndex(realIndex);
      break;
    }
  }
  for (const Ref<LevelTier>& tier : LevelTierList) {
    if (!tier || tier->GetNode().Parent() != cell) continue;
    // In any stage state but the normal one the tier is not compared, and the header opens at
    // once.
    if (GameSetting::STAGE_STATE() != GameSetting::StageState::Normal) {
      tier->ForceUnlock();
    } else {
      const StageCfg* stages = Stages();
      // The first stage of the page decides for the whole page; for page 2 that is key 2 *
      // kPageSize + 1. If there is no such row, the page asks for tier 0.
      CfgRow<StageCfgItem> first =
          stages != nullptr ? (*stages)[realIndex * kButtonsPerPage + 1] : CfgRow<StageCfgItem>();
      tier->SetTier(first ? first->m_Tier : 0, Game_OfflineData().GetWantedArenaTier());
    }
    return;
  }
}

void UILevelSelect::UpdateAfterStart() {
  if (!scrollView) return;
  // The list has a panel of its own, kept one step above this panel's depth so that it draws over
  // it.
  if (Ref<UIPanel> panel = scrollView->GetComponent<UIPanel>()) panel->SetDepth(Depth() + 1);
}

Routine UILevelSelect::ScrollToStage() {
  // Init starts this in the same frame in which it builds the list, so the move waits until that
  // frame is done.
  co_await EndOfFrame();
  if (!scrollView || !tempContent) co_return;
  // Taking off 1 first keeps the last stage of a page on its own page: stage kPageSize gives page
  // 0 and the next stage gives page 1.
  const int32_t page = (Game_InteractData().CurrentStageId() - 1) / kButtonsPerPage;
  const float x = -static_cast<float>(tempContent->itemSize) * static_cast<float>(page);
  const glm::vec3 at = scrollView->ScrollPosition();
  // Pages run to the right, so the list moves left, and the call takes a difference, not a place.
  // With an item size of 700, page 2 belongs at -1400; from -200 that is a move of -1200.
  scrollView->MoveRelative(glm::vec2(x - at.x, 0));
  // The cells are wrapped after the move, so that they are placed around the new position before
  // the list centres on one of them.
  tempContent->WrapContent();
  if (centerOnChild) centerOnChild->Recenter();
}

float UILevelSelect::FadeIn() {
  Init();
  StartRoutine(PopIn());
  return 0;
}

Routine UILevelSelect::PopIn() {
  co_await EndOfFrame();
  if (!bubbleMgr) co_return;
  // The bubble list outlives one showing, so the cells join it only once; otherwise each new
  // opening would add them all again.
  if (!hasAddBubbleCell) {
    for (size_t t = 0; t < levelTableList.size(); ++t) {
      if (!levelTableList[t]) continue;
      TemplateCells& cells = TemplateCells::Of(levelTableList[t]->GetNode());
      // InitGenerateButtons left the template cell inactive, so the buttons are switched on here,
      // just before they pop in.
      for (Node* button : cells.Cells()) button->SetActive(true);
      cells.AddPopCells(*bubbleMgr);  // by their places in the table
      // Tables and headers are paired by position, so both lists must name the pages in the same
      // order.
      if (t < LevelTierList.size() && LevelTierList[t]) {
        Node& header = LevelTierList[t]->GetNode();
        Ref<BubbleCell> cell = header.GetComponent<BubbleCell>();
        if (!cell) cell = header.AddComponent<BubbleCell>();
        cell->delayTime = kTierDelay;
        bubbleMgr->bubbleList.push_back(cell);
      }
    }
    if (labelBubble) bubbleMgr->bubbleList.push_back(labelBubble);
    if (pointBubble) bubbleMgr->bubbleList.push_back(pointBubble);
    hasAddBubbleCell = true;
  }
  bubbleMgr->FadeIn(0, -1);
}

float UILevelSelect::FadeOut(bool dontDestroy) {
  if (!GetNode().ActiveInHierarchy()) return 0;
  // The caller gets the full time, always positive: a bubble fade of 0.5 s returns 0.8, even when
  // DestroySelf is given -0.8 to keep the panel.
  const float t = (bubbleMgr ? bubbleMgr->FadeOut() : 0) + kFadeOutMargin;
  DestroySelf(dontDestroy ? -t : t);
  return t;
}

void UILevelSelect::UpdateLanguage() {
  // Both labels serve the offline notice, which InitLevelSelectInfo hides in the other modes, so
  // their texts are left alone there.
  if (Game_InteractData().EnterGameMode() != State::EnterGameMode::OfflineMode) return;
  labConnectNetwork->SetText(
      LanguageUtil::GetValue("Info_Offline_Connect_Network_To_Play_Online_Game"));
  labReconnect->SetText(LanguageUtil::GetValue("BT_Reconnect"));
}

void UILevelSelect::OnClickReconnect() {
  Log::Info("OnClickReconnect");
  UILoadingLogic::ReloadGame();
}

}  // namespace brisvane
