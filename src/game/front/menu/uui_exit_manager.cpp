#include "game/front/menu/uui_exit_manager.h"

#include "engine/core/store.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UUIExitManager::Describe(Class<UUIExitManager>& /*c*/) {}

void UUIExitManager::OnFrame() {
  // A dialog of the panel manager takes the key through the manager's own stack.
  if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr && !mgr->IsSubPanelEmtpy()) return;
  if (Input::GetKeyDown(Key::Back)) OnBackKey();
}

void UUIExitManager::OnBackKey() {
  // The gift, the settings dialog and the question itself are the panel manager's, and take the
  // key before this handler.
  PopupExitPanel();
}

void UUIExitManager::PopupExitPanel() { UIExitPrompt::Ask(); }

bool UIExitPrompt::saved_ = true;

void UIExitPrompt::Describe(Class<UIExitPrompt>& c) {
  c.Base<UIDialog>()
      .Required("SavedText", &UIExitPrompt::SavedText)
      .Required("UnsavedText", &UIExitPrompt::UnsavedText)
      .Action("OnNoBtnClick", &UIExitPrompt::OnNoBtnClick)
      .Action("OnYesBtnClick", &UIExitPrompt::OnYesBtnClick);
}

void UIExitPrompt::Ask() {
  saved_ = Store::Flush();
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenDialog(UIPanelType::UIExitPrompt);
}

float UIExitPrompt::FadeIn() {
  SavedText->SetActive(saved_);
  UnsavedText->SetActive(!saved_);
  return UIDialog::FadeIn();
}

void UIExitPrompt::OnYesBtnClick() { Loop::RequestQuit(); }

}  // namespace brisvane
