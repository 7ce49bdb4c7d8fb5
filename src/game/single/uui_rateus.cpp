/*
 * Turns a button press, or a dismissal caught in FadeOut, into one stored answer per opening, then
 * runs the closed() listeners.
 */
#include "game/single/uui_rateus.h"

#include <utility>

#include "engine/core/store.h"
#include "game/services/native_util.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UUIRateus::Describe(Class<UUIRateus>& c) {
  c.Base<UIDialog>()
      .Field("PackageName", &UUIRateus::PackageName)
      .Action("OnLaterBtnClick", &UUIRateus::OnLaterBtnClick)
      .Action("OnReviewBtnClick", &UUIRateus::OnReviewBtnClick);
}

bool UUIRateus::DueAfterThisStage() {
  // With nothing stored the count is 0. A stored 8 gives 9 and no prompt, a stored 9 gives 10 and
  // the prompt.
  const int32_t count = Store::GetInt(kRateUsKey, 0);
  return count != -1 && count + 1 >= 10;
}

bool UUIRateus::PopupRateus() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return false;
  mgr->OpenDialog(UIPanelType::UUIRateus);
  return true;
}

Event<>& UUIRateus::closed() {
  static Event<> event;
  return event;
}

void UUIRateus::OnLaterBtnClick() { Answer(0); }

void UUIRateus::OnReviewBtnClick() {
  NativeUtil::OpenStorePage(PackageName);
  Answer(-1);
}

void UUIRateus::Answer(int32_t value) {
  if (answered_) return;
  // Set before Close, so that a FadeOut that follows does not write 0 over a stored -1.
  answered_ = true;
  Store::SetInt(kRateUsKey, value);
  Close();
}

float UUIRateus::FadeOut(bool dontDestroy) {
  if (!dontDestroy) {
    // Closed beside the card: put off, as "later".
    if (!answered_) {
      answered_ = true;
      Store::SetInt(kRateUsKey, 0);
    }
    // Emptied before firing, so a listener added during Fire waits for the next prompt.
    Event<> listeners = std::exchange(closed(), Event<>());
    listeners.Fire();
  }
  return UIDialog::FadeOut(dontDestroy);
}

}  // namespace brisvane
