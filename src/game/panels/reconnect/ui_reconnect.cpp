#include "game/panels/reconnect/ui_reconnect.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/startup/net_sm.h"
#include "game/net/startup/sm_states.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/loading/ui_wait_response.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

constexpr float kReconnectPopInExtra = 0.3f;  // seconds after the cells are in
constexpr float kRecoverPopInExtra = 0.2f;

}  // namespace

void UIReconnect::Describe(Class<UIReconnect>& c) {
  c.Base<UIDialog>()
      .Action("OnYesBtnClick", &UIReconnect::OnYesBtnClick)
      .Action("OnNoBtnClick", &UIReconnect::OnNoBtnClick);
}

float UIReconnect::FadeIn() { return UIDialog::FadeIn() + kReconnectPopInExtra; }

void UIReconnect::OnYesBtnClick() {
  Close();
  // This build's front object has no start-up machine: there is nothing to connect again.
  if (NetSM* machine = m_NetMgr().M_NetSM()) machine->ChangeState(&NetSM::connectState());
  if (UIMgr* mgr = UIMgr::Instance(); mgr && !mgr->IsPanelExist(UIPanelType::UIConnecting))
    mgr->EnablePanel(UIPanelType::UIConnecting, UIPanelMode::Panel);
}

void UIReconnect::OnNoBtnClick() {
  Close();
  UILoadingLogic::ReloadGame();
}

void UIRecover::Describe(Class<UIRecover>& c) {
  c.Base<UIDialog>()
      .Action("OnYesBtnClick", &UIRecover::OnYesBtnClick)
      .Action("OnNoBtnClick", &UIRecover::OnNoBtnClick);
}

void UIRecover::RequestEnded() {
  if (instance_) instance_->requestOut_ = false;
}

void UIRecover::OnDestroyed() {
  if (instance_.Get() == this) instance_ = Ref<UIRecover>();
  UIDialog::OnDestroyed();
}

float UIRecover::FadeIn() { return UIDialog::FadeIn() + kRecoverPopInExtra; }

// The prompt stays until the answer closes it or the match's scene replaces it.
void UIRecover::OnYesBtnClick() {
  if (requestOut_) return;
  requestOut_ = true;
  Game_GameStateMgr().SetCurRecoverState(State::RecoverState::None);
  Log::Info("OnYesBtnClick {}", Time::RealTime());
  if (UIWaitResponse* wait = UIWaitResponse::Instance()) wait->ShowWait();
  m_NetMgr().SendRecoverRequest();
  Game_InteractData().SetIsClickOk_UIRecover(true);
}

// The pop-up chain goes on with its next step once the prompt has gone.
void UIRecover::OnNoBtnClick() {
  m_NetMgr().LeaveRoom();
  m_NetMgr().SendMatchCancel();
  Game_GameStateMgr().SetCurRecoverState(State::RecoverState::None);
  Close();
  Game_InteractData().SetIsClickOk_UIRecover(false);
}

}  // namespace brisvane
