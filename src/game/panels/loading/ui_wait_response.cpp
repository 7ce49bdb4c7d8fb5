/*
 * Runs one wait at a time on two server-clock deadlines, one for showing the spinner and one for
 * giving up. RequestMsg and ShowWait set them, PanelUpdate acts on them, and ClearWaitMsg takes
 * everything back to idle.
 */
#include "game/panels/loading/ui_wait_response.h"

#include <cstdlib>

#include "engine/scene/node.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/time/time_util.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

UIWaitResponse* UIWaitResponse::instance = nullptr;

namespace {

int64_t Now() { return TimeUtil::CurrentTimeMills_Server(); }
// An unset deadline of -1 is never due.
bool Due(int64_t at) { return at > 0 && at < Now(); }

}  // namespace

void UIWaitResponse::Describe(Class<UIWaitResponse>& c) {
  c.Base<PanelBase>()
      .Field("PLAY_ANIM_COST", &UIWaitResponse::PLAY_ANIM_COST)
      .Field("MAX_WAIT_COST", &UIWaitResponse::MAX_WAIT_COST)
      .Bind("sprFloor", &UIWaitResponse::sprFloor, "Adapte_F/Floor")
      .Bind("boxColliderFloor", &UIWaitResponse::boxColliderFloor, "FloorBoxCollider")
      .Bind("tLoading", &UIWaitResponse::tLoading, "Loading");
}

UIWaitResponse* UIWaitResponse::Instance() {
  // Without an open overlay the result stays null outside game scenes, or when the manager or the
  // panel is missing, so callers must check it.
  if (instance == nullptr && SceneNameUtil::IsGameScene()) {
    if (UIMgr* mgr = UIMgr::Instance()) {
      mgr->DoEnablePanel(UIPanelType::UIWaitResponse, false);
      if (Node* node = mgr->GetPanelObj(UIPanelType::UIWaitResponse)) {
        if (auto* overlay = node->GetComponent<UIWaitResponse>().Get()) {
          instance = overlay;
          overlay->Init();
        }
      }
    }
  }
  return instance;
}

void UIWaitResponse::Init() {
  // Instance() calls Init directly; a repeated call must not wipe a wait that has begun.
  if (isInit) return;
  isInit = true;
  instance = this;
  ClearWaitMsg();
}

void UIWaitResponse::Show(bool blocker, bool floor, bool spinner) {
  boxColliderFloor->SetActive(blocker);
  sprFloor->SetActive(floor);
  tLoading->SetActive(spinner);
}

bool UIWaitResponse::BlocksTouches() const { return boxColliderFloor->ActiveSelf(); }

bool UIWaitResponse::SpinnerShown() const { return tLoading->ActiveSelf(); }

void UIWaitResponse::ClearWaitMsg() {
  Show(false, false, false);
  waitTimeStartup = -1;
  playAnimTimeSinceStartup = -1;
  target_request_msg = -1;
}

void UIWaitResponse::RequestMsg(int32_t msgCode) {
  Show(true, false, false);
  // A newer request replaces the awaited id and restarts both deadlines, so the earlier request's
  // answer no longer ends the wait.
  target_request_msg = msgCode;
  playAnimTimeSinceStartup = Now() + PLAY_ANIM_COST;
  waitTimeStartup = Now() + MAX_WAIT_COST;
}

void UIWaitResponse::ShowWait() {
  Show(true, true, true);
  playAnimTimeSinceStartup = -1;
  waitTimeStartup = Now() + MAX_WAIT_COST;
}

void UIWaitResponse::ResponseMsg(int32_t msgCode) {
  // Awaiting 1203, an answer 2203 differs by 1000 and clears the wait; 2204 differs by 1001 and is
  // ignored.
  if (target_request_msg != -1 && std::abs(msgCode - target_request_msg) == 1000) ClearWaitMsg();
}

void UIWaitResponse::RequestTimeOut(int32_t msgCode) {
  if (target_request_msg != -1 && msgCode == target_request_msg) ClearWaitMsg();
}

void UIWaitResponse::PanelUpdate() {
  if (Due(playAnimTimeSinceStartup)) {
    Show(true, true, true);
    playAnimTimeSinceStartup = -1;
  }
  if (Due(waitTimeStartup)) ClearWaitMsg();
}

void UIWaitResponse::OnDestroyed() {
  // An overlay destroyed after another took its place must not clear the newer pointer.
  if (instance == this) instance = nullptr;
  PanelBase::OnDestroyed();
}

}  // namespace brisvane
