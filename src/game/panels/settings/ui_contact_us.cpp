/*
 * Fills the support form and sends it. Init sets the translated placeholders and UpdateLanguage
 * the fixed captions; OnClickSend checks the content, the address and the connection in that
 * order, and then sends, closes the form and floats a confirmation. Each failed check shows its
 * own hint and returns with the form still open.
 */
#include "game/panels/settings/ui_contact_us.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_input.h"
#include "game/config/language_util.h"
#include "game/frame/base/input_util.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/account/account_hint.h"
#include "game/panels/notify/ui_notify.h"

namespace brisvane {

void UIContactUs::Describe(Class<UIContactUs>& c) {
  using U = UIContactUs;
  c.Base<UIDialog>()
      .Bind("input_Content", &U::input_Content, "Questions/Input_Questions")
      .Bind("input_Email", &U::input_Email, "EmailAddress/Input_EmialAddress")
      .Bind("title", &U::title, "Title Anchor/biaotikuang/wenzi")
      .Bind("sendInfo", &U::sendInfo, "BtnSendCode/BtnIcon/BtnInfo")
      .Bind("tips", &U::tips, "Info_Tips")
      .Action("OnClickSend", &U::OnClickSend)
      .Action("OnClickClose", &U::OnClickClose)
      .Action("OnChangeContent", &U::OnChangeContent)
      .Action("OnChangeEmail", &U::OnChangeEmail);
}

void UIContactUs::Init() {
  if (initDone_) return;
  initDone_ = true;
  // Both placeholders have to be in place before the fields' own values are written back below,
  // since that write is what brings them up.
  input_Content->defaultText = LanguageUtil::GetValue("Info_ContactUs_Input_Questions_Suggestions");
  input_Email->defaultText = LanguageUtil::GetValue("Info_ContactUs_Please_Input_Your_Email");
  // The placeholders are shown again only when a field changes.
  input_Content->SetValue(input_Content->Value());
  input_Email->SetValue(input_Email->Value());
}

void UIContactUs::UpdateLanguage() {
  LanguageUtil::SetText(title.Get(), "Title_ContaceUs");
  LanguageUtil::SetText(sendInfo.Get(), "BT_SendCode");
  LanguageUtil::SetText(tips.Get(), "Info_ContactUs_Make_Sure_Email_Right");
}

void UIContactUs::OnClickSend() {
  // Each text is taken once, so what is checked below is exactly what is sent.
  const std::string email = input_Email->Value();
  const std::string content = input_Content->Value();
  if (content.empty()) return AccountHint::Show("Info_ContactUs_Content_Null_Error");
  if (!InputUtil::IsEmail(email)) return AccountHint::Show("Info_Email_Input_Format_Account_Error");
  NetMgr& net = m_NetMgr();
  // The front object accepts a request whether or not anything goes out: confirm only a message
  // that can leave.
  if (!net.CheckNetConnect(static_cast<int32_t>(NetMgr::Msg::MSG_SUPPORT_REQUEST)))
    return AccountHint::Show("Info_ContactUs_Send_Failed");
  net.SendSupportEmail("", email, content);
  // The form closes by the same path as its close button, and only after the send. With no
  // UINotify the message has still gone out, just without the floating text.
  OnEscapeKeyPressed();
  if (UINotify* notify = UINotify::Instance())
    notify->EnableFloatingText(LanguageUtil::GetValue("Info_ContactUs_Send_Success"));
}

}  // namespace brisvane
