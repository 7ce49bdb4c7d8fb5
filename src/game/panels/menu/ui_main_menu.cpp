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
  c.Base<PanelBase>()
      .Required("BtnOffline", &UIMainMenu::BtnOffline)
      .Required("BtnArsenal", &UIMainMenu::BtnArsenal)
      .Required("BtnStore", &UIMainMenu::BtnStore)
      .Required("sprRedPointArsenal", &UIMainMenu::sprRedPointArsenal);
}

namespace {

Node* At(const std::vector<Ref<Node>>& pair, size_t i) {
  return i < pair.size() ? pair[i].Get() : nullptr;
}

}  // namespace

void UIMainMenu::Init() {
  ButtonBase::SetClickEvent(At(BtnArsenal, 0), this, &UIMainMenu::OnArsenalBtnClick,
                            ButtonBase::TweenType::TweenColor);
  ButtonBase::SetClickEvent(At(BtnOffline, 0), this, &UIMainMenu::OnOfflineBtnClick,
                            ButtonBase::TweenType::TweenColor);
  ButtonBase::SetClickEvent(At(BtnStore, 0), this, &UIMainMenu::OnStoreBtnClick,
                            ButtonBase::TweenType::TweenColor);
  // The bar lies under every panel the manager opens, so its handler is the stack's first.
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->RegisterOnEscapeKeyListener<PanelBase>(this, &PanelBase::OnEscapeKeyPressed, type);
  // Back from a stage, the player lands in the level selection again.
  if (Game_InteractData().MainUIMode() == State::MainUIMode::Single) OnOfflineClick();
}

void UIMainMenu::UpdateAfterStart() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->EnablePanel(UIPanelType::UITopInfo, UIPanelMode::Panel);
}

void UIMainMenu::OnOfflineBtnClick(ButtonBase* button) {
  Log::Info("-----------Btn Offline Levels Clicked");
  if (!IsBtnClickValid(button)) return;
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  mgr->DisableAllPanels();
  mgr->EnablePanel(UIPanelType::UILevelSelect, UIPanelMode::Panel);
}

void UIMainMenu::OnArsenalBtnClick(ButtonBase* button) {
  Log::Info("-----------Btn Arsenal Clicked");
  if (!IsBtnClickValid(button)) return;
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  mgr->DisableAllPanels();
  mgr->EnablePanel(UIPanelType::UIArsenal, UIPanelMode::Panel);
}

void UIMainMenu::OnStoreBtnClick(ButtonBase* /*button*/) {
  Log::Info("-----------Btn Store Clicked");
  // TODO(UIStore): when IsBtnClickValid(button), UIMgr::DisableAllPanels() and then
  // UIMgr::EnablePanel(UIPanelType::UIStore, UIPanelMode::Panel), on the section that
  // UIStore::current_ItemUIType names.
}

std::vector<Node*> UIMainMenu::Highlights() const {
  return {At(BtnOffline, 1), At(BtnArsenal, 1), At(BtnStore, 1)};
}

bool UIMainMenu::IsBtnClickValid(ButtonBase* button) {
  if (button == nullptr || button->index == curPressedBtnIndex) return false;
  for (Node* highlight : Highlights())
    if (highlight != nullptr) highlight->SetActive(false);
  if (Ref<Node> selected = button->GetNode().Find("Selected")) selected->SetActive(true);
  return true;
}

void UIMainMenu::OnOfflineClick() {
  Ref<Node> bar = GetNode().Find("Adapte_S/Anchor_Bottom/BG");
  Ref<Node> offline = bar ? bar->Find("OfflineBtn") : Ref<Node>();
  if (!offline) {
    Log::Error("UIMainMenu: no Adapte_S/Anchor_Bottom/BG/OfflineBtn under {}", GetNode().Path());
    return;
  }
  OnOfflineBtnClick(ButtonBase::Get(*offline));
}

void UIMainMenu::LoadGameScene(SceneNameUtil::SceneType sceneType) {
  Log::Info("LoadGameScene  {}", EnumName(sceneType));
  StartRoutine(DelayLoad(sceneType));
}

Routine UIMainMenu::DelayLoad(SceneNameUtil::SceneType sceneType) {
  co_await Seconds(2);
  UILoadingLogic::LoadToGameScene(std::string(EnumName(sceneType)));
}

void UIMainMenu::SetRedPoint() {
  Mgr::ArsenalMgr& arsenal = Mgr::ArsenalMgr::Instance();
  sprRedPointArsenal->SetActive(arsenal.GetWeapon_CanUpdate_Equipped_All() >= 1 ||
                                arsenal.GetWeapon_NewCardNolook_BetterQuality_All() > 0);
}

void UIMainMenu::OnEscapeKeyPressed() {
  UIMgr* mgr = UIMgr::Instance();
  Node* home = mgr != nullptr ? mgr->GetPanelObj(UIPanelType::UIHomePage) : nullptr;
  if (home != nullptr && home->ActiveInHierarchy()) UINotify::BackToExit();
}

}  // namespace brisvane
