/*
 * Passes recovery prompts on to PopWindowMgr, which holds the armed step, and disarms that step
 * after each finished match through the listener registered in the constructor.
 */
#include "game/model/managers/recover_mgr.h"

#include "engine/core/log.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/managers/pop_window_mgr.h"
#include "game/panels/loading/ui_wait_response.h"
#include "game/panels/reconnect/ui_reconnect.h"

namespace brisvane::Mgr {

RecoverMgr::RecoverMgr() {
  ArenaMgr::Instance().RegisterOnCompleteGameListener(this, &RecoverMgr::OnCompleteGame);
}

void RecoverMgr::EnableUIRecover() {
  Log::Info("-------------EnableUIRecover-----------------");
  PopWindowMgr::Instance().Go_Recover();
}

void RecoverMgr::CancelRecover() {
  Log::Info("-------------CancelRecover-----------------");
  PopWindowMgr::Instance().Cancel_Recover();
}

// Results other than LocalTimeOut are ignored here. On a timeout the overlay is hidden if there is
// one, and UIRecover is told either way that the request ended.
void RecoverMgr::Handle_Recover(State::ResponseResult result) {
  if (result != State::ResponseResult::LocalTimeOut) return;
  if (UIWaitResponse* overlay = UIWaitResponse::Instance()) overlay->HideWait();
  UIRecover::RequestEnded();
}

void RecoverMgr::OnCompleteGame(int32_t /*arenaId*/, bool /*isAI*/, bool /*isWin*/) {
  CancelRecover();
}

}  // namespace brisvane::Mgr
