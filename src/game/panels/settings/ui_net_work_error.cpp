/*
 * Offers two ways on after a failed connection. Either button first asks the UI manager to disable
 * the dialog and then starts a delayed routine on MonoHelper, which goes offline or puts the
 * start-up machine back into its connect state. The fades run the dialog's cells through its
 * BubbleMgr.
 */
#include "game/panels/settings/ui_net_work_error.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/frame/time/mono_helper.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/startup/net_sm.h"
#include "game/net/startup/sm_states.h"
#include "game/net/tavrin_net_work.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

// Both run on the helper that outlives the dialog.
Routine PlayOfflineLater(float seconds) {
  co_await Seconds(seconds);
  UILoadingLogic::PlayOffline();
}

// Takes its delay by value and touches no member of the dialog, so it can finish after the dialog
// is gone. The machine is looked up after the wait, so the choice between connecting and playing
// offline rests on what exists at that moment.
Routine RetryLater(float seconds) {
  co_await Seconds(seconds);
  if (NetSM* machine = TavrinNetWork::NetMgr().M_NetSM())
    machine->ChangeState(&NetSM::connectState());
  else
    UILoadingLogic::PlayOffline();
}

}  // namespace

void UINetWorkError::Describe(Class<UINetWorkError>& c) {
  using U = UINetWorkError;
  c.Base<PanelBase>()
      .Bind("title", &U::title, "Title Anchor/biaotikuang/wenzi")
      .Bind("message", &U::message, "UnableConnect/UnableConnectInfo")
      .Bind("offlineInfo", &U::offlineInfo, "BtnPlayInOffline/BtnIcon/BtnInfo")
      .Bind("retryInfo", &U::retryInfo, "BtnRetry/BtnIcon/BtnInfo")
      .Action("OnClickPlayInOffline", &U::OnClickPlayInOffline)
      .Action("OnClickRetry", &U::OnClickRetry);
}

void UINetWorkError::UpdateLanguage() {
  SetText(title.Get(), "Title_Network_Error");
  SetText(message.Get(), "Info_Offline_Unable_Connect");
  SetText(offlineInfo.Get(), "BT_Play_In_Offline");
  SetText(retryInfo.Get(), "BT_Retry");
}

float UINetWorkError::FadeIn() {
  // Looked up on the first fade-in and then kept; FadeOut uses the same reference.
  if (!bubbleMgr) bubbleMgr = GetNode().GetComponentInChildren<BubbleMgr>();
  if (bubbleMgr && !delaysSet_) {
    delaysSet_ = true;
    std::vector<Ref<BubbleCell>>& cells = bubbleMgr->bubbleList;
    // The first cell starts at once and the others follow after a gap: 0, 0.23, 0.26, 0.29
    // seconds. An empty slot is skipped but still uses up its step.
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i]) cells[i]->delayTime = i == 0 ? 0 : 0.2f + 0.03f * static_cast<float>(i);
  }
  return PopIn(bubbleMgr.Get());
}

float UINetWorkError::FadeOut(bool dontDestroy) {
  Log::Info("FadeOut");
  return PopOut(bubbleMgr.Get(), dontDestroy);
}

void UINetWorkError::OnClickPlayInOffline() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UINetWorkError, false);
  MonoHelper::MyStartCoroutine(PlayOfflineLater(kOfflineDelay));
}

void UINetWorkError::OnClickRetry() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UINetWorkError, false);
  MonoHelper::MyStartCoroutine(RetryLater(kRetryDelay));
}

}  // namespace brisvane
