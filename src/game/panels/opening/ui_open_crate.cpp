/*
 * Runs the crate opening as a sequence of steps driven by taps. StartCrate takes an entry off the
 * queue and fills the hidden summary table, FallAfter makes the model, and the model's
 * OnAnimFinish leads to OnOpeningFinished, which takes the first Step without a tap. From then on
 * currentCardIndex decides what a Step does: show a card, show the summary, or go on to the next
 * crate or the end. isOpenCrateFinish and isOnCardRewardArrive hold taps back in between.
 * UIAwardList stands apart and orders and staggers its cells before they pop in.
 */
#include "game/panels/opening/ui_open_crate.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_panel.h"
#include "game/cards/rewards/card_crate_reward.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/opening/crate_base.h"
#include "game/panels/opening/ui_crate_display.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {
constexpr float kFallDelay = 0.2f;  // seconds from the start of a crate to its model
constexpr glm::vec3 kTableLow{-270, 320, 0}, kTableHigh{-270, 400, 0};
// The first count that takes the high place: 5 cards put the table at y 320, 6 put it at 400.
constexpr int kCardsInLowTable = 6;
}  // namespace

void UIOpenCrate::Describe(Class<UIOpenCrate>& c) {
  using U = UIOpenCrate;
  c.Base<PanelBase>()
      .Bind("cardCrateReward", &U::cardCrateReward, "Adapte_S/Anchor_Top/CardCrateReward")
      .Bind("tRewardExhibition", &U::tRewardExhibition, "Anchor_Top/RewardExhibition")
      .Bind("tTableRewardExhibition", &U::tTableRewardExhibition,
            "RewardExhibition/TableRewardExhibition")
      .Bind("table_BubbleMgr", &U::table_BubbleMgr, "RewardExhibition/TableRewardExhibition")
      .Bind("labYouGet", &U::labYouGet, "RewardExhibition/YOUGET")
      .Bind("tCardNum", &U::tCardNum, "Adapte_S/Anchor_BottomR/CardNum")
      .Bind("labCardNum", &U::labCardNum, "Anchor_BottomR/CardNum/CardFloor/CardNum")
      .Bind("crateView", &U::crateView, "CrateView")
      .Action("OnTap", &U::OnTap);
}

// Null without a scene manager, so each caller checks the result. The stage is looked up at each
// use and not kept, since it belongs to the scene and not to this screen.
UICrateDisplay* UIOpenCrate::Display() {
  UISceneMgr* scenes = UISceneMgr::Instance();
  return scenes != nullptr ? scenes->m_uiCrateDisplay() : nullptr;
}

void UIOpenCrate::PanelAwake() {
  // The view films the crate stage, before it would build a stage of its own.
  if (UICrateDisplay* display = Display(); display != nullptr && display->CamCrate() != nullptr) {
    crateView->stage = &display->GetNode();
    crateView->camera = display->CamCrate();
    crateView->mount = display->tCrateParent;
  }
}

void UIOpenCrate::UpdateAfterStart() {
  if (Ref<UIPanel> panel = cardCrateReward->GetNode().GetComponent<UIPanel>())
    panel->SetDepth(Depth() + 2);
}

void UIOpenCrate::Init() {
  // A second call would take another entry off the queue while the first crate is still showing.
  if (isInit) return;
  isInit = true;
  // Set before the first crate starts: Step clears isOnCardRewardArrive with each card, and until
  // this callback sets it again taps do nothing.
  cardCrateReward->onCardRewardArrive = [this] { OnCardRewardArrive(); };
  StartCrate();
}

const std::vector<UserItem::RewardItem>& UIOpenCrate::Rewards() const {
  // Gives the returned reference something that outlives the call when there are no rewards.
  static const std::vector<UserItem::RewardItem> kNone;
  if (!m_CrateOpenItem || !m_CrateOpenItem->m_OpenBox_RewardItems) return kNone;
  return *m_CrateOpenItem->m_OpenBox_RewardItems;
}

void UIOpenCrate::StartCrate() {
  // An entry whose crate has no row or no model cannot be shown: the next one is, and with none
  // left the screen closes, since no tap could end it.
  Mgr::CrateOpenMgr& crates = Mgr::CrateOpenMgr::Instance();
  const BoxCfg* boxes = Game_ConfigFileMgr().BoxCfg();
  for (;;) {
    // The entry leaves the queue here, before it is checked, so one that is skipped below is not
    // met again and the loop ends when the queue runs dry.
    m_CrateOpenItem = crates.RemoveCrateOpenItem();
    if (!m_CrateOpenItem) {
      Log::Error("UIOpenCrate: no opened crate to show");
      CloseScreen();
      return;
    }
    const int32_t id = m_CrateOpenItem->m_OpenBoxItem.m_Id;
    CfgRow<BoxCfgItem> box = boxes != nullptr ? (*boxes)[id] : CfgRow<BoxCfgItem>();
    if (!box) {
      Log::Error("UIOpenCrate: crate {} has no row", id);
    } else if (!UICrateDisplay::ModelName(*box)) {
      Log::Error("UIOpenCrate: crate {} has no model", id);
    } else {
      // Kept in a member because the card and later GenerateCrate are given its address, the
      // latter only after the fall delay.
      boxInfo_ = *box;
      break;
    }
  }
  cardCrateReward->SetBoxInfo(&*boxInfo_);
  const std::vector<UserItem::RewardItem>& rewards = Rewards();
  cardCount = static_cast<int>(rewards.size());
  table_BubbleMgr->bubbleList.clear();
  TemplateCells& cells = TemplateCells::Of(*tTableRewardExhibition);
  const std::vector<Node*>& shown = cells.Fill(cardCount);
  cells.AddPopCells(*table_BubbleMgr);
  list_CardCrateRewardExhibition.clear();
  for (size_t i = 0; i < shown.size() && i < rewards.size(); ++i)
    if (Ref<CardCrateRewardExhibition> tile = shown[i]->GetComponent<CardCrateRewardExhibition>()) {
      // The tile is given an address inside m_CrateOpenItem, whose rewards stay in place until the
      // next StartCrate replaces the entry; Clear empties the table before that.
      tile->SetCrateRewardInfo(&rewards[i]);
      list_CardCrateRewardExhibition.push_back(tile);
    }
  tTableRewardExhibition->SetLocalPosition(cardCount < kCardsInLowTable ? kTableLow : kTableHigh);
  BubbleTools::SetActive(tRewardExhibition.Get(), false);
  cardCrateReward->CardDisappear();
  BubbleTools::SetActive(tCardNum.Get(), true);
  labCardNum->SetText(std::to_string(cardCount));
  isOpenCrateFinish = false;
  // Has to start true for a crate without cards: its first Step shows the summary, no card arrives
  // to set the flag, and the tap that should move on would be ignored.
  isOnCardRewardArrive = true;
  StartRoutine(FallAfter(kFallDelay));
}

Routine UIOpenCrate::FallAfter(float wait) {
  co_await Seconds(wait);
  UICrateDisplay* display = Display();
  crateBase = display != nullptr ? display->GenerateCrate(&*boxInfo_) : nullptr;
  if (!crateBase) {
    // A crate whose model could not be made opens without it rather than hold the screen.
    Log::Error("UIOpenCrate: crate {} opens without its model", boxInfo_->m_Id);
    // Called directly, since without a model there is no OnAnimFinish to wait for.
    OnOpeningFinished();
    co_return;
  }
  crateBase->OnAnimFinish.Add(this, &UIOpenCrate::OnOpeningFinished);
}

void UIOpenCrate::OnOpeningFinished() {
  // A second finish would set the index back to 0 and deal the same cards again.
  if (isOpenCrateFinish) return;
  currentCardIndex = 0;
  isOpenCrateFinish = true;
  Step();
}

void UIOpenCrate::OnTap() {
  if (closing_ || !isOpenCrateFinish || !isOnCardRewardArrive) return;
  Step();
}

void UIOpenCrate::Step() {
  // The index moves on with every step. With 3 cards, 0 to 2 show a card each, 3 shows the
  // summary, and 4 starts the next crate or closes the screen.
  const int index = currentCardIndex++;
  if (index < cardCount) {
    const UserItem::RewardItem& reward = Rewards()[static_cast<size_t>(index)];
    // Cleared before CardAppear, so that an arrival reported during that call is not overwritten.
    isOnCardRewardArrive = false;
    cardCrateReward->SetCrateRewardInfo(&reward);
    cardCrateReward->CardAppear();
    const int left = cardCount - index - 1;
    if (crateBase) {
      // Set before CratePop, which passes it on to the card sound.
      crateBase->isPopNewCard = reward.m_IsNewCard;
      crateBase->CratePop();
      // With 3 cards the count left runs 2, 1, 0, so the glow goes out together with the last
      // card.
      if (left == 0) crateBase->CloseCrateLight();
    }
    labCardNum->SetText(std::to_string(left));
  } else if (index == cardCount) {
    ShowSummary();
  } else if (Mgr::CrateOpenMgr::Instance().GetCrateOpenItem() != nullptr) {
    // Comes first because FallAfter overwrites crateBase without destroying the model it pointed
    // to; the old crate would stay on the stage.
    Clear();
    StartCrate();
  } else {
    CloseScreen();
  }
}

void UIOpenCrate::ShowSummary() {
  BubbleTools::SetActive(tCardNum.Get(), false);
  BubbleTools::SetActive(tRewardExhibition.Get(), true);
  // StartCrate only fills the tiles; they are laid out here, with the table already active and
  // before it fades in.
  if (Ref<UIGrid> grid = tTableRewardExhibition->GetComponent<UIGrid>()) grid->Reposition();
  table_BubbleMgr->FadeIn();
  cardCrateReward->CardDisappear();
  if (crateBase) crateBase->CrateBack();
}

void UIOpenCrate::Clear() {
  // crateBase may be empty, for a crate that opened without its model; DestroyCrate accepts null.
  if (UICrateDisplay* display = Display()) display->DestroyCrate(crateBase.Get());
  crateBase = Ref<CrateBase>();
  // The copies are kept hidden for the next crate's summary.
  TemplateCells::Of(*tTableRewardExhibition).Fill(0);
  list_CardCrateRewardExhibition.clear();
  table_BubbleMgr->bubbleList.clear();
}

void UIOpenCrate::CloseScreen() {
  // Later calls return here, so the closing is scheduled once; the flag also stops OnTap during
  // the frame in between.
  if (std::exchange(closing_, true)) return;
  // In the next frame: the screen may still be making its entrance.
  After(0, [] {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIOpenCrate, false);
  });
}

float UIOpenCrate::FadeOut(bool dontDestroy) {
  // Set here as well, so that a fade out which CloseScreen did not begin also ends the taps.
  closing_ = true;
  // The model hangs under the stage's tCrateParent and not under this screen, so it would outlive
  // the screen if it were not destroyed here.
  if (UICrateDisplay* display = Display()) display->DestroyCrate(crateBase.Get());
  crateBase = Ref<CrateBase>();
  return PopOut(table_BubbleMgr.Get(), dontDestroy, FadeOutTime);
}

void UIOpenCrate::UpdateLanguage() { LanguageUtil::SetText(labYouGet.Get(), "Topic_You_Get"); }

// The award list.

void UIAwardList::Describe(Class<UIAwardList>& c) {
  c.Base<PanelBase>().Required("bubbleMgr", &UIAwardList::bubbleMgr);
}

float UIAwardList::FadeIn() {
  // A reference to the manager's own list: the order and delays set below are what its FadeIn then
  // works with.
  std::vector<Ref<BubbleCell>>& cells = bubbleMgr->bubbleList;
  // Empty cells go first, because the comparison below dereferences both of its sides.
  std::erase_if(cells, [](const Ref<BubbleCell>& cell) { return !cell; });
  // Stable, so cells at the same height keep the order they had in the list.
  std::stable_sort(
      cells.begin(), cells.end(), [](const Ref<BubbleCell>& a, const Ref<BubbleCell>& b) {
        const bool awardA = a->GetNode().Name() == "Award", awardB = b->GetNode().Name() == "Award";
        if (awardA != awardB) return awardA;
        return a->GetNode().LocalPosition().y > b->GetNode().LocalPosition().y;
      });
  // The delays run 0, 0.25, 0.3, 0.35: a longer gap after the first cell, then even steps of 0.05
  // seconds.
  for (size_t i = 0; i < cells.size(); ++i)
    cells[i]->delayTime = i == 0 ? 0 : 0.2f + 0.05f * static_cast<float>(i);
  return bubbleMgr->FadeIn();
}

float UIAwardList::FadeOut(bool dontDestroy) { return PopOut(bubbleMgr.Get(), dontDestroy, 0.3f); }

}  // namespace brisvane
