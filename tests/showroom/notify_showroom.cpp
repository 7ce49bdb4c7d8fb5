/*
 * Raises its notices in one go when the component starts, and does nothing when there is no
 * UINotify instance.
 */
#include "showroom/notify_showroom.h"

#include "game/config/language_util.h"
#include "game/model/records/progress_records.h"
#include "game/panels/notify/ui_notify.h"

namespace brisvane::showroom {

void NotifyShowroom::OnStarted() {
  UINotify* notify = UINotify::Instance();
  if (notify == nullptr) return;
  notify->EnableExitGame();
  notify->EnableConsumeResult(State::ConsumeResult::ShortageGold);
  notify->EnableTextPoint(TextPoint::PointDir::Down, LanguageUtil::GetValue("Kit_Notify_TapToOpen"),
                          Anchor.Get());
  // The record lives in this call's stack frame, so the pointer handed over is good only until
  // OnStarted returns.
  UserItem::AchStateItem state;
  state.m_Id = Mission;
  notify->EnableMissionNotify(&state, 3, 7, MissionNotify::NotifyType::Complete_Half);
}

}  // namespace brisvane::showroom
