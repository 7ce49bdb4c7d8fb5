/*
 * Drives the store's sections as one scrolling list and works out where the list must stand to
 * show a chosen one. FadeIn shows the sections and, at the end of that frame, jumps to
 * current_ItemUIType; on an open store ChooseSection slides there instead. Either way
 * SetStoreItemType does the move, resets the choice and renews the limit that PanelUpdate uses to
 * tell whether the daily offers have been seen. Value, notice and lesson updates are passed on to
 * the sections.
 */
#include "game/panels/store/ui_store.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"
#include "engine/widgets/ui_widget.h"
#include "game/model/managers/store_mgr.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/lists/tables.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UIStore::Describe(Class<UIStore>& c) {
  c.Base<PanelBase>()
      .Field("panelBase_ItemStore", &UIStore::panelBase_ItemStore)
      .Required("m_scrollViewShop", &UIStore::m_scrollViewShop)
      .Required("m_tableShop", &UIStore::m_tableShop);
}

UIStore* UIStore::Shown() {
  UIMgr* mgr = UIMgr::Instance();
  Node* store = mgr != nullptr ? mgr->GetPanelObj(UIPanelType::UIStore) : nullptr;
  // A store that is inactive or already disabled counts as not open, so ChooseSection then stores
  // the choice for the next opening.
  if (store == nullptr || !store->ActiveInHierarchy()) return nullptr;
  Ref<UIStore> panel = store->GetComponent<UIStore>();
  return panel && !panel->isDisabled ? panel.Get() : nullptr;
}

void UIStore::ChooseSection(ItemUIType itemUIType) {
  if (UIStore* store = Shown())
    store->SetStoreItemType(itemUIType, true);
  else
    current_ItemUIType = itemUIType;
}

void UIStore::Init() {
  m_tableShop->GetNode().SetLocalPosition(glm::vec3(-360, 640, 0));
  m_tableShop->Reposition();
}

Node* UIStore::Row(ItemUIType itemUIType) const {
  const auto index = static_cast<size_t>(itemUIType);
  // An index past the list or an empty slot gives null, which SetStoreItemType answers by showing
  // the top of the list.
  if (index >= panelBase_ItemStore.size() || !panelBase_ItemStore[index]) return nullptr;
  return panelBase_ItemStore[index]->GetNode().Parent();
}

float UIStore::FadeIn() {
  float longest = 0;
  for (const Ref<PanelBase>& section : panelBase_ItemStore) {
    section->GetNode().SetActive(true);
    // The sections fade side by side, so the slowest one sets the time returned.
    longest = std::max(longest, section->FadeIn());
  }
  StartRoutine(JumpAtEndOfFrame());
  return longest;
}

Routine UIStore::JumpAtEndOfFrame() {
  // The jump reads the rows' positions and heights, so it waits until the sections activated in
  // this frame have had their turn. The choice is read after the wait too.
  co_await EndOfFrame();
  SetStoreItemType(current_ItemUIType, false);
}

void UIStore::SetStoreItemType(ItemUIType itemUIType, bool isPlaying) {
  float margin = 240;
  Node* row = nullptr;
  switch (itemUIType) {
    case ItemUIType::Coin:
    case ItemUIType::Gold:
    case ItemUIType::SuperSale: row = Row(itemUIType); break;
    case ItemUIType::Battle:
      row = Row(itemUIType);
      margin = 360;
      break;
    default: break;
  }
  Ref<UIWidget> rowWidget = row != nullptr ? row->GetComponent<UIWidget>() : Ref<UIWidget>();
  if (!rowWidget) {
    m_tableShop->Reposition();
    m_scrollViewShop->ResetPosition();
  } else {
    const float halfHeight = std::floor(static_cast<float>(rowWidget->Height()) / 2);
    // The list moves up as its y grows, so the row's negative y is turned round and half its
    // height and the margin are taken off. A row at y -1500 with height 400 gives 1500 - (200 +
    // 240) = 1060; for Battle, with its margin of 360, the result is 940.
    const glm::vec3 target(0, 0 - row->LocalPosition().y - (halfHeight + margin), 0);
    Node& view = m_scrollViewShop->GetNode();
    if (isPlaying) {
      SpringPanel::Begin(view, target, 8);
    } else {
      // Any movement still running is stopped first, or it would carry the list on from the new
      // place. MoveRelative takes a distance, unlike the spring, which is given the target itself.
      m_scrollViewShop->StopMoving();
      const glm::vec3 delta = target - view.LocalPosition();
      m_scrollViewShop->MoveRelative(glm::vec2(delta.x, delta.y));
    }
  }
  // A choice serves one jump only; the next plain opening starts at the top again.
  current_ItemUIType = ItemUIType::Daily;
  // The limit follows the daily row's place: a row at y -500 gives 470, and a list y below that
  // counts as having the offers in view. Without a daily row the old limit stays.
  if (Node* daily = Row(ItemUIType::Daily))
    v3_Look_Daliy_Max = glm::vec3(0, -daily->LocalPosition().y - 30, 0);
}

void UIStore::PanelUpdate() {
  Mgr::StoreMgr& store = Mgr::StoreMgr::Instance();
  if (!store.IsAppearNewDaily()) return;
  // The daily section is in view: the new offers count as seen.
  if (m_scrollViewShop->GetNode().LocalPosition().y < v3_Look_Daliy_Max.y) {
    store.LookedAppearNewDaily();
    if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUINotify();
  }
}

void UIStore::UpdateVal() {
  // The sections fill themselves as they are shown; the broadcast that comes with the opening
  // would fill them twice.
  if (isInitUpdateVal) {
    isInitUpdateVal = false;
    return;
  }
  for (const Ref<PanelBase>& section : panelBase_ItemStore) section->UpdateVal();
}

void UIStore::UpdateNotify() {
  for (const Ref<PanelBase>& section : panelBase_ItemStore) section->UpdateNotify();
}

void UIStore::UpdateTutorial() {
  // Enabled anew on each call, so the lock set for one lesson step does not outlast it.
  m_scrollViewShop->SetEnabled(true);
  const TutorialStep step = TutorialInfoMgr::GetTutorialStep();
  if (step == TutorialStep::tutorial_none) return;
  if (step == TutorialStep::tutorial_buy_specialoffer ||
      step == TutorialStep::tutorial_equip_upgrade)
    m_scrollViewShop->SetEnabled(false);
  for (const Ref<PanelBase>& section : panelBase_ItemStore) section->UpdateTutorial();
}

void UIStore::OnEscapeKeyPressed() {
  // A lesson on the store is left only by its own steps.
  const TutorialStep step = TutorialInfoMgr::GetTutorialStep();
  if (step == TutorialStep::tutorial_buy_specialoffer ||
      step == TutorialStep::tutorial_equip_upgrade)
    return;
  LeaveForHomePage();
}

float UIStore::FadeOut(bool dontDestroy) {
  float longest = 0;
  for (const Ref<PanelBase>& section : panelBase_ItemStore)
    longest = std::max(longest, section->FadeOut(dontDestroy));
  // The extra 0.3 seconds let the slowest section finish. With dontDestroy the time goes to
  // DestroySelf as a negative number, while the caller gets the positive one.
  const float t = longest + 0.3f;
  DestroySelf(dontDestroy ? -t : t);
  return t;
}

void UIStore::OnPanelDisable() {
  Mgr::StoreMgr::Instance().ResetPurchaseDiamondPayReasone();
  // Set again on each closing, so the next opening also skips its first UpdateVal.
  isInitUpdateVal = true;
}

}  // namespace brisvane
