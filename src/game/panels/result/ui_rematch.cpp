/*
 * Runs the rematch offer and the notice that it was refused. PanelUpdate counts the offer down,
 * and the buttons, the end of the time and a decision made elsewhere all end in one answer, which
 * is sent through the net manager, written to the shared game state and followed by a refresh of
 * the open panels. IsTimeOutReject lets a single answer through, so later ticks and taps do
 * nothing.
 */
#include "game/panels/result/ui_rematch.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/result/match_stakes.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {
namespace {

constexpr float kFadeExtra = 0.3f;  // seconds after the cells are in, or out

using Rematch = State::RematchState;
using Icon = TextColorUtil::IconColorType;

void TellPanels() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUI();
}

}  // namespace

void UIRematch::Describe(Class<UIRematch>& c) {
  c.Base<UIDialog>()
      .Required("labRematchRemainTime", &UIRematch::labRematchRemainTime)
      .Required("BtnAgree", &UIRematch::BtnAgree)
      .Action("OnAgreeBtnClick", &UIRematch::OnAgreeBtnClick)
      .Action("OnRejectBtnClick", &UIRematch::OnRejectBtnClick);
}

void UIRematch::Init() {
  if (isInit) return;
  isInit = true;
  if (!MatchStakes::IsGoldEnough())
    WidgetUtil::SetButtonActive(BtnAgree.Get(), false, Icon::Yellow, Icon::Yellow_Gray);
}

float UIRematch::FadeIn() { return UIDialog::FadeIn() + kFadeExtra; }

float UIRematch::FadeOut(bool dontDestroy) { return PopOut(Bubbles(), dontDestroy, kFadeExtra); }

void UIRematch::PanelUpdate() {
  if (IsTimeOutReject) return;
  // The opponent's offer leaves the player's own state at RematchNone, so another value here means
  // that the question is already settled.
  if (Game_GameStateMgr().CurRematchState() != Rematch::RematchNone) return OnRejectBtnClick();
  const int64_t remaining =
      Game_InteractData().RematchEndTime() - TimeUtil::CurrentTimeMills_Server();
  if (remaining < 0) return OnRejectBtnClick();
  // Cut to whole seconds: 4999 ms shows "4s", and the last second shows "0s" until the remainder
  // drops below zero. lastShowTime starts at -1, which cannot occur here, so the first tick draws
  // the label.
  const int64_t seconds = remaining / 1000;
  if (seconds == lastShowTime) return;
  lastShowTime = seconds;
  labRematchRemainTime->SetText(std::to_string(seconds) + "s");
}

void UIRematch::OnAgreeBtnClick() {
  if (IsTimeOutReject) return;
  m_NetMgr().SendRematchRequest(Rematch::RematchAgree);
  Game_GameStateMgr().SetCurRematchState(Rematch::RematchAgree);
  IsTimeOutReject = true;
  Close();
  TellPanels();
}

void UIRematch::OnRejectBtnClick() {
  if (IsTimeOutReject) return;
  IsTimeOutReject = true;
  m_NetMgr().SendRematchRequest(Rematch::RematchReject);
  Game_GameStateMgr().SetCurRematchState(Rematch::RematchReject);
  Game_GameStateMgr().SetOppoRematchState(Rematch::RematchNone);
  Close();
  // Comes after both states are written, because the panels redraw from them.
  TellPanels();
}

void UIRematchReject::Describe(Class<UIRematchReject>& c) { c.Base<UIDialog>(); }

float UIRematchReject::FadeIn() { return UIDialog::FadeIn() + kFadeExtra; }

float UIRematchReject::FadeOut(bool dontDestroy) {
  Game_GameStateMgr().SetCurRematchState(Rematch::RematchReject);
  TellPanels();
  return PopOut(Bubbles(), dontDestroy, kFadeExtra);
}

}  // namespace brisvane
