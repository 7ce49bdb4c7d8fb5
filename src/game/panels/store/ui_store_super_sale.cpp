/*
 * Keeps one page per running promotion in step with the player's promotion list, and runs the
 * dialog that sells a single one. FadeIn builds the pages if the promotion status has arrived;
 * otherwise needWaitForNetData stays set and PanelUpdate tests again. A purchase takes two
 * reports: the card names itself, then the store manager confirms, which removes the page and asks
 * for a rebuild. needWaitDestroy holds that rebuild back until RemoveLater has taken the old row
 * out of the grid. The card list, the grid's rows and bubbleMgr's cells describe the same pages
 * and have to change together.
 */
#include "game/panels/store/ui_store_super_sale.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"
#include "game/cards/store/card_super_sale.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_com_data.h"
#include "game/net/net_data.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/page_helpers.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/util/node_util.h"

namespace brisvane {

namespace {

constexpr float kPopDelay = 0.23f;
constexpr float kLeaveSeconds = 0.4f;   // a bought page pops out
constexpr float kTurnerSeconds = 0.2f;  // then the page label changes

}  // namespace

void UIStoreSuperSale::Describe(Class<UIStoreSuperSale>& c) {
  c.Base<UIStoreSection>()
      .Bind("tLoading", &UIStoreSuperSale::tLoading, "Loading")
      .Bind("tTutorialMask", &UIStoreSuperSale::tTutorialMask, "TutorialMask_Panel/TutorialMask")
      .Bind("scrollStoreSuperSale", &UIStoreSuperSale::scrollStoreSuperSale, "SuperSaleScrollView")
      .Bind("gridStoreSuperSale", &UIStoreSuperSale::gridStoreSuperSale, "SuperSaleScrollView/Grid")
      .Bind("offerPageTurn", &UIStoreSuperSale::offerPageTurn, "OfferPageTurn");
}

bool UIStoreSuperSale::Fresh() {
  return GameData::Instance().NetData().Event_CCPromotionStatus.Real_NetDataState() ==
         NetDataState::SUCCESS;
}

// FadeIn calls this too, so isInit keeps a second run from taking another template out of the
// grid.
void UIStoreSuperSale::Init() {
  if (isInit) return;
  isInit = true;
  for (Node* node = GetNode().Parent(); node != nullptr && !tableStore; node = node->Parent())
    tableStore = node->GetComponent<UITable>();
  // The page template waits, hidden, beside the list.
  cardTemplate = Ref<Node>(&TemplateCells::Of(gridStoreSuperSale->GetNode()).CellTemplate());
  // Outside the grid, the template is neither laid out as a page nor counted by RemoveLater's
  // ChildCount.
  cardTemplate->SetParent(GetNode().Child(0), false);
  cardTemplate->SetActive(false);
}

// Fits the pages to the promotions by count first and content second: missing rows are copied,
// surplus ones go from the end, then each card is given the promotion at its index. With three
// pages and two promotions, the third row is destroyed and the first two are refilled.
void UIStoreSuperSale::Refresh() {
  // A row that is still popping out belongs to no listed card, so a rebuild now would lay out
  // pages beside it; the flag makes PanelUpdate come back later.
  if (!Fresh() || needWaitDestroy) {
    needWaitForNetData = true;
    return;
  }
  needWaitForNetData = false;
  const auto& promotions = GameData::Instance().PlayerComData().StorePromotionItems();
  if (promotions.empty()) {
    Validity();
    return;
  }
  Node& grid = gridStoreSuperSale->GetNode();
  while (list_CardSuperSale.size() < promotions.size()) {
    Ref<Node> row = TemplateCells::Copy(*cardTemplate, &grid);
    row->SetActive(true);
    // The pages are made at run time: each one's card and pop cell are found under it.
    Ref<Node> cell = row->Find("Cell");
    Ref<CardSuperSale> card =
        cell ? NodeUtil::Under<CardSuperSale>(*cell, "CardSuperSale") : Ref<CardSuperSale>();
    if (!card) break;
    // Each card is heard once, however often the list is refreshed.
    card->onPurchase = [this](CardSuperSale* bought, State::ConsumeResult result) {
      OnCardPurchase(bought, result);
    };
    card->onFinish = [this](CardSuperSale* ended) { OnCardFinish(ended); };
    list_CardSuperSale.push_back(card);
    if (Ref<BubbleCell> bubble = cell->GetComponent<BubbleCell>())
      bubbleMgr->bubbleList.push_back(bubble);
  }
  while (list_CardSuperSale.size() > promotions.size()) {
    Ref<CardSuperSale> card = list_CardSuperSale.back();
    list_CardSuperSale.pop_back();
    Node* row = card->GetNode().Parent() != nullptr ? card->GetNode().Parent()->Parent() : nullptr;
    // The pop cell sits on the row's direct child, so its parent identifies the row; left in the
    // list, it would be popped again with a page that is gone.
    std::erase_if(bubbleMgr->bubbleList, [&](const Ref<BubbleCell>& bubble) {
      return bubble && bubble->GetNode().Parent() == row;
    });
    if (row != nullptr) {
      row->SetParent(scrollStoreSuperSale->GetNode().Parent(), false);
      Destroy(row);
    }
  }
  for (size_t i = 0; i < promotions.size(); ++i) {
    CardSuperSale& card = *list_CardSuperSale[i];
    if (Node* row =
            card.GetNode().Parent() != nullptr ? card.GetNode().Parent()->Parent() : nullptr)
      row->SetName(std::to_string(i + 1));
    card.SetSuperSale(promotions[i].get());
  }
  gridStoreSuperSale->Reposition();
  offerPageTurn->Refresh();
}

// Has three outcomes: waiting shows the loading mark, a list with promotions shows the row, and an
// empty list hides it. It reads needWaitForNetData, so Refresh has to run before it.
void UIStoreSuperSale::Validity() {
  Node* row = GetNode().Parent();
  // The page count means nothing until there are pages.
  offerPageTurn->GetNode().SetActive(!needWaitForNetData && !list_CardSuperSale.empty());
  if (needWaitForNetData) {
    tLoading->SetActive(true);
  } else if (!GameData::Instance().PlayerComData().StorePromotionItems().empty()) {
    if (row != nullptr) row->SetActive(true);
    tLoading->SetActive(false);
  } else {
    // No promotion runs: the row goes, and the sections below close up.
    if (row != nullptr) row->SetActive(false);
    if (tableStore) tableStore->Reposition();
  }
  Mgr::StoreMgr::Instance().SetSuperSalePopOrStore(Mgr::StoreMgr::SuperSale_Purchase_Store);
}

float UIStoreSuperSale::FadeIn() {
  Init();
  Refresh();
  Validity();
  // Validity may just have hidden the row, so activity is tested after it; a hidden section
  // reports no time.
  if (needWaitDestroy || !GetNode().ActiveInHierarchy()) return 0;
  for (const Ref<BubbleCell>& cell : bubbleMgr->bubbleList)
    if (cell) cell->delayTime = kPopDelay;
  return bubbleMgr->FadeIn();
}

// Completes a FadeIn that had to wait, and the rebuild after a purchase or an ended promotion.
// Refresh clears needWaitForNetData, so the pop-in below runs once for each wait.
void UIStoreSuperSale::PanelUpdate() {
  if (!needWaitForNetData || !Fresh() || needWaitDestroy) return;
  tLoading->SetActive(false);
  Refresh();
  Validity();
  for (const Ref<BubbleCell>& cell : bubbleMgr->bubbleList)
    if (cell) cell->delayTime = 0;
  bubbleMgr->FadeIn();
}

void UIStoreSuperSale::PanelOnEnable() {
  Mgr::StoreMgr::Instance().RegisterOnPurchaseSuccessSuperSaleListener(
      this, &UIStoreSuperSale::OnPurchaseSuccess);
}

void UIStoreSuperSale::OnDisabled() {
  Mgr::StoreMgr::Instance().UnRegisterOnPurchaseSuccessSuperSaleListener(
      this, &UIStoreSuperSale::OnPurchaseSuccess);
}

void UIStoreSuperSale::OnCardPurchase(CardSuperSale* card, State::ConsumeResult /*result*/) {
  purchaseing_CardSuperSale = Ref<CardSuperSale>(card);
}

void UIStoreSuperSale::OnCardFinish(CardSuperSale* /*card*/) {
  needWaitForNetData = true;
  Mgr::StoreMgr::Instance().SendPromotionRequest();
}

void UIStoreSuperSale::OnPurchaseSuccess(int32_t type, int32_t /*id*/, int32_t /*count*/,
                                         int32_t /*origin*/) {
  // Types 150, 151 and 152 pass, 149 and 153 do not; a success with no remembered card, such as
  // one from the dialog, leaves the pages alone.
  if (type < 150 || type > 152 || !purchaseing_CardSuperSale) return;
  RemoveCard(purchaseing_CardSuperSale.Get());
  purchaseing_CardSuperSale = {};
  needWaitForNetData = true;
}

// Takes the page out of both lists at once but leaves its row in the grid, where the cell can pop
// out before RemoveLater destroys it.
void UIStoreSuperSale::RemoveCard(CardSuperSale* card) {
  auto at = std::find_if(list_CardSuperSale.begin(), list_CardSuperSale.end(),
                         [&](const Ref<CardSuperSale>& c) { return c.Get() == card; });
  if (at == list_CardSuperSale.end()) return;
  list_CardSuperSale.erase(at);
  Node* cell = card->GetNode().Parent();
  Node* row = cell != nullptr ? cell->Parent() : nullptr;
  if (row == nullptr) return;
  // Dropped before StartFadeOut, so a FadeIn or FadeOut of the whole section does not handle the
  // leaving cell as well.
  std::erase_if(bubbleMgr->bubbleList, [&](const Ref<BubbleCell>& bubble) {
    return bubble && &bubble->GetNode() == cell;
  });
  if (Ref<BubbleCell> bubble = cell->GetComponent<BubbleCell>()) bubble->StartFadeOut();
  needWaitDestroy = true;
  StartRoutine(RemoveLater(Ref<Node>(row)));
}

Routine UIStoreSuperSale::RemoveLater(Ref<Node> row) {
  co_await Seconds(kLeaveSeconds);
  // No wait lies between this and the row's removal, so PanelUpdate cannot rebuild while the old
  // row is still in the grid.
  needWaitDestroy = false;
  Node& grid = gridStoreSuperSale->GetNode();
  if (row) {
    // Counted while the row is still a child: with three rows and the third leaving, the view
    // moves one cellWidth along x, back to the second; for the first or middle row Reposition
    // alone closes the gap.
    const size_t count = grid.ChildCount();
    // The last page of several leaves: the list springs back to the one before it.
    if (count > 1 && grid.Child(0) != row.Get() && grid.Child(count - 1) == row.Get()) {
      Node& view = scrollStoreSuperSale->GetNode();
      SpringPanel::Begin(view,
                         view.LocalPosition() + glm::vec3(gridStoreSuperSale->cellWidth, 0, 0), 4);
    }
    row->SetParent(scrollStoreSuperSale->GetNode().Parent(), false);
    Destroy(row.Get());
    gridStoreSuperSale->Reposition();
  }
  co_await Seconds(kTurnerSeconds);
  offerPageTurn->Refresh();
}

// The cards' own FadeOut runs beside the cells', but only the cells' time counts: 0.3 s from
// bubbleMgr is reported as 0.5 s.
float UIStoreSuperSale::FadeOut(bool /*dontDestroy*/) {
  if (!GetNode().ActiveInHierarchy()) return 0;
  for (const Ref<CardSuperSale>& card : list_CardSuperSale) card->FadeOut();
  return bubbleMgr->FadeOut() + 0.2f;
}

void UIStoreSuperSale::UpdateTutorial() {
  const TutorialStep step = TutorialInfoMgr::GetTutorialStep();
  tTutorialMask->SetActive(step == TutorialStep::tutorial_buy_specialoffer ||
                           step == TutorialStep::tutorial_equip_upgrade);
}

// ---- the promotion dialog

void UISuperSale::Describe(Class<UISuperSale>& c) {
  c.Base<UIDialog>().Bind("cardSuperSale", &UISuperSale::cardSuperSale,
                          "Adapte_S/Container/CardSuperSale");
}

void UISuperSale::Init() {
  CardSuperSale& card = *cardSuperSale;
  card.SetSuperSaleAppearArea(CardSuperSale::AppearArea::Dlg);
  card.onPurchase = [this](CardSuperSale* sold, State::ConsumeResult result) {
    OnPurchase(sold, result);
  };
  card.onCross = [this] { OnCross(); };
  const UserItem::PromotionItem* promotion = Game_InteractData().Current_PromotionItem();
  card.SetSuperSale(promotion);
  if (promotion != nullptr) Mgr::StoreMgr::Instance().OnSuperPopShow(promotion->m_Id);
  Mgr::StoreMgr::Instance().SetSuperSalePopOrStore(Mgr::StoreMgr::SuperSale_Purchase_Pop);
}

float UISuperSale::FadeIn() {
  m_IsFadeOut(true);
  if (!delaysSet_) {
    delaysSet_ = true;
    // The first cell starts at once, the second at 0.22 s and the sixth at 0.3 s; delaysSet_ keeps
    // a later FadeIn from setting them again.
    if (BubbleMgr* bubbles = Bubbles())
      for (size_t i = 0; i < bubbles->bubbleList.size(); ++i)
        if (bubbles->bubbleList[i])
          bubbles->bubbleList[i]->delayTime = i == 0 ? 0 : 0.2f + 0.02f * static_cast<float>(i);
  }
  return UIDialog::FadeIn();
}

float UISuperSale::FadeOut(bool dontDestroy) { return UIDialog::FadeOut(dontDestroy); }

void UISuperSale::OnPurchase(CardSuperSale* /*card*/, State::ConsumeResult result) {
  // Any other result leaves the dialog open: the card opens the shortage dialog itself.
  if (result == State::ConsumeResult::OK) OnEscapeKeyPressed();
}

void UISuperSale::OnCross() { OnEscapeKeyPressed(); }

}  // namespace brisvane
