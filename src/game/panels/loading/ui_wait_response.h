#pragma once
// The request-wait overlay: while a request that changes the player's data waits for its answer,
// touches are blocked at once, and after a second a dimmed floor and a spinner show. It clears on
// the answer, on the request's time-out, or after six seconds. One overlay stays open for the
// scene once a caller asked for it; there is none in "Start" and "Loading".

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class Node;

class UIWaitResponse : public PanelBase {
 public:
  static void Describe(Class<UIWaitResponse>& c);

  // The overlay of the current scene, opened on first use outside "Start" and "Loading".
  static UIWaitResponse* Instance();

  // Touches are blocked until the answer of request id msgCode comes.
  void RequestMsg(int32_t msgCode);
  // An answer: clears the wait when it answers the awaited request (its id plus 1000).
  void ResponseMsg(int32_t msgCode);
  // A tracked request timed out: clears the wait when it is the awaited one.
  void RequestTimeOut(int32_t msgCode);
  void ShowWait();
  void HideWait() { ClearWaitMsg(); }
  void ClearWaitMsg();
  void ManualInit() { Init(); }

  // The overlay is never faded by the panel manager.
  float FadeIn() override { return 0; }
  float FadeOut(bool /*dontDestroy*/) override { return 0; }

  bool BlocksTouches() const;
  bool SpinnerShown() const;
  int32_t TargetRequestMsg() const { return target_request_msg; }

  int32_t target_request_msg = -1;
  int64_t PLAY_ANIM_COST = 1000;          // ms before the spinner shows
  int64_t MAX_WAIT_COST = 6000;           // ms a wait lasts at most
  int64_t playAnimTimeSinceStartup = -1;  // server-clock ms; -1 for none
  int64_t waitTimeStartup = -1;           // server-clock ms; -1 for none
  Ref<Node> sprFloor, boxColliderFloor, tLoading;

 protected:
  void Init() override;
  void PanelUpdate() override;
  void OnDestroyed() override;

 private:
  void Show(bool blocker, bool floor, bool spinner);

  static UIWaitResponse* instance;
};

}  // namespace brisvane
