/*
 * Drives the lobby's bar of three tabs, each of which leads to a panel of the manager. A click
 * passes through IsBtnClickValid, which also moves the highlight, and then closes the open panels
 * before opening its own. Init puts the bar's back-key handler in place and may replay the offline
 * click, and UpdateAfterStart opens the top info panel. Stage loads and the red point are separate
 * from the tabs.
 */
#include "game/panels/menu/ui_main_menu.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/arsenal_mgr.h"
#include "game/panels/notify/ui_notify.h"
#include "game/ui/button_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UIMainMenu::Describe(Class<UIMainMenu>& c) {
  // Each tab binds its button first and its highlight second; the click code relies on that order.
  c.Base<PanelBase>()
      .Bind("BtnOffline", &UIMainMenu::BtnOffline, "OfflineBtn, OfflineBtn/Selected")
      .Bind("BtnArsenal", &UIMainMenu::BtnArsenal, "ArsenalBtn, ArsenalBtn/Selected")
      .Bind("BtnStore", &UIMainMenu::BtnStore, "StoreBtn, StoreBtn/Selected")
      .Bind("sprRedPointArsenal", &UIMainMenu::sprRedPointArsenal, "ArsenalBtn/RedPoint")
      .Action("OnOfflineBtnClick", &UIMainMenu::OnOfflineBtnClick)
      .Action("OnArsenalBtnClick", &UIMainMenu::OnArsenalBtnClick)
      .Action("OnStoreBtnClick", &UIMainMenu::OnStoreBtnClick);
}

void UIMainMenu::Init() {
  // The bar lies under every panel the manager opens, so its handler is the stack's first.
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->RegisterOnEscapeKeyListener<PanelBase>(this, &PanelBase::OnEscapeKeyPressed, type);
  // Back from a stage, the player lands in the level selection again.
  if (Game_InteractData().MainUIMode() == State::MainUIMode::Single) OnOfflineClick();
}

void UIMainMenu::UpdateAfterStart() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->EnablePanel(UIPanelType::UITopInfo, UIPanelMode::Panel);
}

void UIMainMenu::OnOfflineBtnClick() {
  Log::Info("-----------Btn Offline Levels Clicked");
  // The check comes first because it has an effect: a valid click has already moved the highlight
  // when it returns. A refused one leaves both the highlights and the open panels as they are.
  if (!IsBtnClickValid(ButtonBase::Get(*BtnOffline[0]))) return;
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  // Closing comes before opening, or the new panel would be closed along with the rest.
  mgr->DisableAllPanels();
  mgr->EnablePanel(UIPanelType::UILevelSelect, UIPanelMode::Panel);
}

void UIMainMenu::OnArsenalBtnClick() {
  Log::Info("-----------Btn Arsenal Clicked");
  if (!IsBtnClickValid(ButtonBase::Get(*BtnArsenal[0]))) return;
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  mgr->DisableAllPanels();
  mgr->EnablePanel(UIPanelType::UIArsenal, UIPanelMode::Panel);
}

void UIMainMenu::OnStoreBtnClick() {
  Log::Info("-----------Btn Store Clicked");
  if (!IsBtnClickValid(ButtonBase::Get(*BtnStore[0]))) return;
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  mgr->DisableAllPanels();
  // The store opens on the section that UIStore::current_ItemUIType names.
  mgr->EnablePanel(UIPanelType::UIStore, UIPanelMode::Panel);
}

bool UIMainMenu::IsBtnClickValid(ButtonBase* button) {
  if (button == nullptr || button->index == curPressedBtnIndex) return false;
  // Compares nodes, not indices: a highlight is on only if its tab's button sits on the clicked
  // node, so at most one tab is lit.
  for (const std::vector<Ref<Node>>* tab : {&BtnOffline, &BtnArsenal, &BtnStore})
    (*tab)[1]->SetActive((*tab)[0].Get() == &button->GetNode());
  return true;
}

void UIMainMenu::HideHighlights() {
  for (const std::vector<Ref<Node>>* tab : {&BtnOffline, &BtnArsenal, &BtnStore})
    (*tab)[1]->SetActive(false);
}

// Takes the whole click path, so the tab lights up and the other panels close as they do for a
// real click.
void UIMainMenu::OnOfflineClick() { OnOfflineBtnClick(); }

void UIMainMenu::LoadGameScene(SceneNameUtil::SceneType sceneType) {
  Log::Info("LoadGameScene  {}", EnumName(sceneType));
  StartRoutine(DelayLoad(sceneType));
}

Routine UIMainMenu::DelayLoad(SceneNameUtil::SceneType sceneType) {
  co_await Seconds(2);
  // The enum name of the scene type serves as the name of the scene to load.
  UILoadingLogic::LoadToGameScene(std::string(EnumName(sceneType)));
}

void UIMainMenu::SetRedPoint() {
  Mgr::ArsenalMgr& arsenal = Mgr::ArsenalMgr::Instance();
  // Either count is enough: one equipped weapon that can be updated or one new card of better
  // quality shows the point, and it goes off when both are 0.
  sprRedPointArsenal->SetActive(arsenal.GetWeapon_CanUpdate_Equipped_All() >= 1 ||
                                arsenal.GetWeapon_NewCardNolook_BetterQuality_All() > 0);
}

void UIMainMenu::OnEscapeKeyPressed() {
  UIMgr* mgr = UIMgr::Instance();
  // With no manager or no home page, or with the page hidden, the key does nothing here.
  Node* home = mgr != nullptr ? mgr->GetPanelObj(UIPanelType::UIHomePage) : nullptr;
  if (home != nullptr && home->ActiveInHierarchy()) UINotify::BackToExit();
}

}  // namespace brisvane
