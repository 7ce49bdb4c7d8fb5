#pragma once
// The prompt to go back into an interrupted match: armed or shown through the pop-up chain when
// the server reports such a match, cancelled when a match finishes, and the wait overlay cleared
// when the recovery request timed out.

#include "game/frame/base/state.h"
#include "game/frame/base_mgr.h"

namespace brisvane::Mgr {

class RecoverMgr : public BaseMgr<RecoverMgr> {
 public:
  RecoverMgr();

  void EnableUIRecover();
  void CancelRecover();
  void Handle_Recover(State::ResponseResult result);
  void OnCompleteGame(int32_t arenaId, bool isAI, bool isWin);
};

}  // namespace brisvane::Mgr
