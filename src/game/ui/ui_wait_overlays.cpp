/*
 * Runs two overlays, each on a stored server-clock time that PanelUpdate checks through Due.
 * UIConnecting sets its time at the end of the frame in which it fades in, and also watches the
 * login state to close itself. UIBattleSceneWaitResponse is reached through Instance: a request
 * sets its time, and an answer, a timeout or HideWait clears it.
 */
#include "game/ui/ui_wait_overlays.h"

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/time/time_util.h"
#include "game/net/startup/net_sm.h"
#include "game/net/startup/sm_states.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {

// Zero and -1 both mean no time is set. The comparison is strict: a time set at 10000 with a 2000
// ms wait is due from 12001.
bool Due(int64_t at) { return at > 0 && at < TimeUtil::CurrentTimeMills_Server(); }

}  // namespace

void UIConnecting::Describe(Class<UIConnecting>& c) {
  c.Base<PanelBase>().Field("PLAY_ANIM_COST", &UIConnecting::PLAY_ANIM_COST);
}

void UIConnecting::Init() {
  if (isInit) return;
  isInit = true;
  tFloor = GetNode().Find("Adapte_F/Floor");
  tFloorBoxCollider = GetNode().Find("Adapte_F/FloorBoxCollider");
  tNetworkWarning = GetNode().Find("Adapte_S/Container/NetworkWarning");
}

float UIConnecting::FadeIn() {
  // OnStart runs at the end of the frame, so until then the parts stay as they were last left.
  StartRoutine(StartAfterFrame());
  return 0;
}

Routine UIConnecting::StartAfterFrame() {
  co_await EndOfFrame{};
  OnStart();
}

void UIConnecting::OnStart() {
  if (tFloor) tFloor->SetActive(false);
  if (tFloorBoxCollider) tFloorBoxCollider->SetActive(true);
  if (tNetworkWarning) tNetworkWarning->SetActive(false);
  playAnimTimeSinceStartup = TimeUtil::CurrentTimeMills_Server() + PLAY_ANIM_COST;
}

void UIConnecting::OnFinish() {
  for (Node* part : {tFloor.Get(), tFloorBoxCollider.Get(), tNetworkWarning.Get()})
    if (part != nullptr) part->SetActive(true);
  // Clearing the time keeps PanelUpdate from repeating this every frame.
  playAnimTimeSinceStartup = -1;
}

void UIConnecting::PanelUpdate() {
  if (NetSM::loginState().state == MStateMachine::State_::SUCCESS) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIConnecting, true);
  }
  if (Due(playAnimTimeSinceStartup)) OnFinish();
}

float UIConnecting::FadeOut(bool /*dontDestroy*/) {
  GetNode().SetActive(false);
  return 0;
}

UIBattleSceneWaitResponse* UIBattleSceneWaitResponse::instance_ = nullptr;

void UIBattleSceneWaitResponse::Describe(Class<UIBattleSceneWaitResponse>& c) {
  c.Base<PanelBase>().Field("PLAY_ANIM_COST", &UIBattleSceneWaitResponse::PLAY_ANIM_COST);
}

UIBattleSceneWaitResponse* UIBattleSceneWaitResponse::Instance() {
  // The game scene is checked only when no overlay is registered yet. The result is null if the
  // manager, the panel or its component is not there, so callers must check it.
  if (instance_ == nullptr && SceneNameUtil::IsGameScene()) {
    if (UIMgr* mgr = UIMgr::Instance()) {
      mgr->DoEnablePanel(UIPanelType::UIBattleSceneWaitResponse, false);
      if (Node* node = mgr->GetPanelObj(UIPanelType::UIBattleSceneWaitResponse)) {
        if (auto* overlay = node->GetComponent<UIBattleSceneWaitResponse>().Get()) {
          instance_ = overlay;
          overlay->Init();
        }
      }
    }
  }
  return instance_;
}

void UIBattleSceneWaitResponse::Init() {
  if (isInit) return;
  isInit = true;
  if (Ref<Node> floor = GetNode().Find("Adapte_H/Floor"))
    sprFloor = floor->GetComponent<UISprite>();
  tLoading = GetNode().Find("Adapte_S/Container/Loading");
  if (Ref<Node> label = GetNode().Find("Adapte_S/Container/Label"))
    lab = label->GetComponent<UILabel>();
  // An overlay set up through ManualInit registers itself too, so Instance finds it without
  // opening the panel.
  instance_ = this;
  ShowParts(false);
  playAnimTimeSinceStartup = -1;
}

void UIBattleSceneWaitResponse::RequestMsg() {
  ShowParts(false);
  // One time serves all requests: a second one sent 1500 ms after the first moves the indicator to
  // 3500 ms after the first.
  playAnimTimeSinceStartup = TimeUtil::CurrentTimeMills_Server() + PLAY_ANIM_COST;
}

void UIBattleSceneWaitResponse::Hide() {
  ShowParts(false);
  playAnimTimeSinceStartup = -1;
}

void UIBattleSceneWaitResponse::ShowParts(bool show) {
  showing_ = show;
  if (lab) lab->SetEnabled(show);
  if (sprFloor) sprFloor->SetEnabled(show);
  if (tLoading) tLoading->SetActive(show);
}

void UIBattleSceneWaitResponse::PanelUpdate() {
  if (!Due(playAnimTimeSinceStartup)) return;
  ShowParts(true);
  // The parts are now on and stay so until Hide or the next request turns them off.
  playAnimTimeSinceStartup = -1;
}

void UIBattleSceneWaitResponse::OnDestroyed() {
  // Only the registered overlay clears the pointer, so destroying another one does not unregister
  // it.
  if (instance_ == this) instance_ = nullptr;
  PanelBase::OnDestroyed();
}

}  // namespace brisvane
