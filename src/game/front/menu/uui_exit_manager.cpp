#include "game/front/menu/uui_exit_manager.h"
#include "game/ui/ui_mgr.h"

#include "engine/core/store.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "game/front/front_motion.h"
#include "game/front/looks/unlock_player_getup.h"
#include "game/front/notice/store_notices.h"
#include "game/front/wallet/uui_more_coins_and_cash.h"

namespace brisvane {

void UUIExitManager::Describe(Class<UUIExitManager>& c) {
  c.Field("ParentBGPanel", &UUIExitManager::ParentBGPanel)
      .Field("ExitPanel", &UUIExitManager::ExitPanel)
      .Field("SavedText", &UUIExitManager::SavedText)
      .Field("UnsavedText", &UUIExitManager::UnsavedText)
      .Action("OnNoBtnClick", &UUIExitManager::OnNoBtnClick)
      .Action("OnYesBtnClick", &UUIExitManager::OnYesBtnClick);
}

void UUIExitManager::OnFrame() {
  // A dialog of the panel manager takes the key through the manager's own stack.
  if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr && !mgr->IsSubPanelEmtpy()) return;
  if (Input::GetKeyDown(Key::Back)) OnBackKey();
}

void UUIExitManager::OnBackKey() {
  if (StoreNotices* notice = StoreNotices::Instance().Get(); notice != nullptr && notice->Shown()) {
    notice->OnOkClick();
    return;
  }
  if (UUIMoreCoinsAndCash* gift = UUIMoreCoinsAndCash::Instance.Get();
      gift != nullptr && gift->isCurrentActive) {
    gift->PopDownThis();
    return;
  }
  if (UnlockGetupWatchVideo* unlock = UnlockGetupWatchVideo::Instance.Get();
      unlock != nullptr && unlock->ParentPanel && unlock->ParentPanel->ActiveInHierarchy()) {
    if (!(unlock->PanelCongrats && unlock->PanelCongrats->ActiveSelf()) && unlock->SubPanel &&
        unlock->SubPanel->ActiveSelf())
      unlock->PopupDownSubPanel();
    return;
  }
  // The settings dialog is the panel manager's, and takes the key before this handler.
  if (ParentBGPanel && ParentBGPanel->ActiveSelf())
    OnNoBtnClick();
  else
    PopupExitPanel();
}

void UUIExitManager::PopupExitPanel() {
  const bool saved = Store::Flush();
  SetShown(SavedText.Get(), saved);
  SetShown(UnsavedText.Get(), !saved);
  SetShown(ParentBGPanel.Get(), true);
  if (ExitPanel) ExitPanel->SetLocalScale(glm::vec3(0));
  ScaleTo(ExitPanel.Get(), 1, 0.3f, Ease::OutBounce);
}

void UUIExitManager::OnNoBtnClick() {
  Tween* tween = ScaleTo(ExitPanel.Get(), 0, 0.3f, Ease::InBack);
  if (tween == nullptr) {
    SetShown(ParentBGPanel.Get(), false);
    return;
  }
  tween->OnComplete(this, [this] { SetShown(ParentBGPanel.Get(), false); });
}

void UUIExitManager::OnYesBtnClick() { Loop::RequestQuit(); }

}  // namespace brisvane
