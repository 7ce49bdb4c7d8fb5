/*
 * Runs the view where a received code is confirmed. StartTiming stores an end time in InteractData
 * and locks the send-again button; PanelUpdate counts down to it and FinishTiming unlocks the
 * button. Confirming a well-formed code registers a success listener, then sends a restore or link
 * request by the secured mode. Success takes the page off the reopen stack, and disabling the view
 * drops its listeners.
 */
#include "game/panels/account/secured_check.h"

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/frame/base/input_util.h"
#include "game/frame/game_data.h"
#include "game/frame/time/mono_helper.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_com_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/account/account_hint.h"
#include "game/panels/account/ui_secured_entry.h"
#include "game/services/account/third_account_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {
namespace {

// The page type is passed by value and the UI manager is fetched after the wait, so nothing here
// depends on the view still existing a frame later.
Routine TakeOffReopenStack(UIPanelType page) {
  co_await Seconds(0);
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisableCachePanel(page);
}

}  // namespace

void SecuredCheck::Describe(Class<SecuredCheck>& c) {
  using U = SecuredCheck;
  c.Base<PanelBase>()
      .Field("colSendAgain", &U::colSendAgain)
      .Bind("inputVertCode", &U::inputVertCode, "VertCode/Input_VertCode")
      .Bind("vertCodeTopic", &U::vertCodeTopic, "VertCode/Topic_VertCode")
      .Bind("btnSendAgain", &U::btnSendAgain, "BtnSendAgain")
      .Bind("sendAgainIcon", &U::sendAgainIcon, "BtnSendAgain/BtnIcon")
      .Bind("labSendAgain", &U::labSendAgain, "BtnSendAgain/BtnIcon/BtnInfo")
      .Bind("labSendTo_Info", &U::labSendTo_Info, "SendTo_Info")
      .Bind("sendToTopic", &U::sendToTopic, "SendTo_Topic")
      .Bind("tips", &U::tips, "Info_Tips")
      .Bind("secureInfo", &U::secureInfo, "BtnSecureYourAccount/BtnIcon/BtnInfo")
      .Action("OnClickSecureYourAccount", &U::OnClickSecureYourAccount)
      .Action("OnClickSendAgain", &U::OnClickSendAgain);
}

std::string EmailCheck::Address() const {
  // With no address stored this is an empty string.
  return GameData::Instance().InteractData().Input_Email().value_or("");
}

std::string PhoneCheck::Address() const {
  return GameData::Instance().InteractData().Input_Phone().value_or("");
}

void EmailCheck::LogBadCode() const { Log::Error("Input Vert Code Error!!! "); }

void PhoneCheck::LogBadCode() const { Log::Warning("Input Vert Code Error!!! "); }

void SecuredCheck::Init() {
  // StartTiming can call Init before the view's own start does. Without this guard the later call
  // would set timingEnd back to true and stop a wait already running.
  if (initDone_) return;
  initDone_ = true;
  timingEnd = true;
  page = GetNode().GetComponentInParent<UISecuredEntry>(true).Get();
}

void SecuredCheck::UpdateLanguage() {
  SetText(sendToTopic.Get(), SendToKey());
  SetText(vertCodeTopic.Get(), "Topic_EnterVertCode");
  SetText(tips.Get(), "Info_Secured_NeverMarketing_Add_NeverSell");
  SetText(secureInfo.Get(), "BT_Secure_Your_Account");
  // A language change during the wait must keep the seconds on the button.
  labSendAgain->SetText(timingEnd ? strSendAgain() : SendAgainText());
}

std::string SecuredCheck::strSendAgain() { return LanguageUtil::GetValue("BT_Send_Again"); }

std::string SecuredCheck::SendAgainText() const {
  return Format("{0} ({1}s)", strSendAgain(), intRemainingTime);
}

void SecuredCheck::StartTiming() {
  Init();
  // An end time, not a counter, is stored: the wait goes on while the view is inactive, and the
  // next active update shows what is left.
  Game_InteractData().SetToken_Valid_EndTime(TimeUtil::CurrentTimeMills_Server() +
                                             PlayerComData::Token_Valid_Time());
  timingEnd = false;
  remainingTime = 0;
  // No running count equals -1, so the first active update writes the text.
  intRemainingTime = -1;
  WidgetUtil::SetButtonActive(btnSendAgain.Get(), false, TextColorUtil::IconColorType::Yellow,
                              TextColorUtil::IconColorType::Yellow_Gray);
  // Shown as typed: it is the player's own address.
  labSendTo_Info->SetPlainText(Address());
  // Shows the count at once if the view is active; otherwise the first update after it becomes
  // active does.
  PanelUpdate();
}

void SecuredCheck::PanelUpdate() {
  if (timingEnd || !GetNode().ActiveInHierarchy()) return;
  // Only the difference is narrowed to float, which could not hold a full millisecond clock time
  // exactly.
  remainingTime = static_cast<float>(Game_InteractData().Token_Valid_EndTime() -
                                     TimeUtil::CurrentTimeMills_Server());
  // Rounds to the nearest second, halves to the even one: 59400 ms shows 59, 1500 ms shows 2, and
  // 500 ms gives 0, which ends the wait.
  const int seconds = static_cast<int>(RoundHalfEven(remainingTime / 1000.0f));
  // Updates run far more often than the second changes, so the label is left alone until it does.
  if (seconds == intRemainingTime) return;
  intRemainingTime = seconds;
  if (seconds < 1) return FinishTiming();
  labSendAgain->SetText(SendAgainText());
}

void SecuredCheck::FinishTiming() {
  timingEnd = true;
  labSendAgain->SetText(strSendAgain());
  WidgetUtil::SetButtonActive(btnSendAgain.Get(), true, TextColorUtil::IconColorType::Yellow,
                              TextColorUtil::IconColorType::Yellow_Gray);
  // Comes after SetButtonActive, which is passed icon colours, so that colSendAgain is the last
  // one set.
  sendAgainIcon->SetColor(colSendAgain);
}

void SecuredCheck::OnClickSendAgain() {
  Ref<ButtonBase> button = btnSendAgain->GetComponent<ButtonBase>();
  // Both the wait and the button's own state must allow a click; with no ButtonBase found, the
  // wait alone decides.
  if (!timingEnd || (button && !button->isActive())) return;
  m_NetMgr().SendGetThirdTokenRequest(AccountType(), State::EuSocialType::eu_nil, Address(),
                                      Game_InteractData().SecuredMode() == State::SecuredMode::Add);
  // The wait starts with the request and does not depend on its answer.
  StartTiming();
}

void SecuredCheck::OnClickSecureYourAccount() {
  const std::string code = inputVertCode->Value();
  // A badly formed code stops here: nothing is stored or sent, and listeners from an earlier
  // confirmation stay.
  if (!InputUtil::IsCode(code)) {
    LogBadCode();
    if (AccountHint::IsOpen()) return;
    if (page != nullptr) page->InputStatus() = false;
    AccountHint::Show(CodeErrorKey());
    return;
  }
  InteractData& typed = Game_InteractData();
  typed.SetInput_VertCode(code);
  ThirdAccountMgr& accounts = ThirdAccountMgr::Instance();
  NetMgr& net = m_NetMgr();
  // One listener a view, however often the player confirms.
  Unlisten();
  if (typed.SecuredMode() == State::SecuredMode::Recovery) {
    // Registered before sending, so the listener is in place whenever the answer comes.
    accounts.RegisterOnSuccess_RestoreAccountResponse(this, &SecuredCheck::OnRestoreSuccess);
    net.SendRestoreAccountRequest(AccountType(), State::EuSocialType::eu_nil, Address(), code);
  } else {
    accounts.RegisterOnSuccess_LinkThirdAccountResponse(this, &SecuredCheck::OnLinkSuccess);
    net.SendLinkThirdAccountRequest(AccountType(), State::EuSocialType::eu_nil, Address(), code);
  }
  // The code has gone with its request: nothing keeps it.
  typed.SetInput_VertCode(std::string());
}

void SecuredCheck::OnLinkSuccess() {
  // The page must not come back when the success hint closes (its OK reloads the game). The hint
  // opens after this event and puts the page on the reopen stack, so it is taken off a frame later.
  if (page != nullptr) MonoHelper::MyStartCoroutine(TakeOffReopenStack(page->PageType()));
}

void SecuredCheck::OnRestoreSuccess() { OnLinkSuccess(); }

// Repeats each call until it returns false, so that duplicate registrations go too. Both kinds are
// dropped because the mode may have changed since the listener was added.
void SecuredCheck::Unlisten() {
  ThirdAccountMgr& accounts = ThirdAccountMgr::Instance();
  while (
      accounts.UnRegisterOnSuccess_LinkThirdAccountResponse(this, &SecuredCheck::OnLinkSuccess)) {
  }
  while (
      accounts.UnRegisterOnSuccess_RestoreAccountResponse(this, &SecuredCheck::OnRestoreSuccess)) {
  }
}

void SecuredCheck::OnDisabled() {
  // ThirdAccountMgr holds a pointer to this view, so the view takes itself out when disabled; a
  // later answer no longer reaches it.
  Unlisten();
  PanelBase::OnDisabled();
}

}  // namespace brisvane
