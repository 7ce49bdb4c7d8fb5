#pragma once
// The check view of the e-mail and phone pages: the code typed and confirmed, and the wait of
// 60 s on the server's clock before another code may be asked for, shown on the send-again
// button ("SEND AGAIN (60s)" down to "SEND AGAIN"). EmailCheck and PhoneCheck differ only in the
// address they send and the texts they show.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/state.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class Node;
class UIInput;
class UILabel;
class UISprite;
class UISecuredEntry;

class SecuredCheck : public PanelBase {
 public:
  static void Describe(Class<SecuredCheck>& c);

  // Starts the wait anew; the view need not have started yet.
  void StartTiming();
  void OnClickSecureYourAccount();
  void OnClickSendAgain();
  void OnLinkSuccess();
  void OnRestoreSuccess();

  bool TimingEnd() const { return timingEnd; }
  int IntRemainingTime() const { return intRemainingTime; }
  Color colSendAgain{246 / 255.0f, 222 / 255.0f, 222 / 255.0f, 1};

 protected:
  void Init() override;
  void UpdateLanguage() override;
  void PanelUpdate() override;
  void OnDisabled() override;

  virtual State::EuThirdAccountType AccountType() const = 0;
  // Where the code went, as sent.
  virtual std::string Address() const = 0;
  virtual std::string_view CodeErrorKey() const = 0;
  virtual std::string_view SendToKey() const = 0;
  // A badly formed code is an error on the e-mail page and a warning on the phone's.
  virtual void LogBadCode() const = 0;

 private:
  void FinishTiming();
  std::string SendAgainText() const;
  // "SEND AGAIN" in the language of the moment.
  static std::string strSendAgain();
  void Unlisten();

  Ref<UIInput> inputVertCode;
  Ref<Node> btnSendAgain, sendToTopic, vertCodeTopic, tips, secureInfo;
  Ref<UISprite> sendAgainIcon;
  Ref<UILabel> labSendAgain, labSendTo_Info;
  UISecuredEntry* page = nullptr;
  bool initDone_ = false;
  bool timingEnd = true;
  float remainingTime = 0;  // ms
  int intRemainingTime = -1;
};

class EmailCheck : public SecuredCheck {
 public:
  static void Describe(Class<EmailCheck>& c) { c.Base<SecuredCheck>(); }

 protected:
  State::EuThirdAccountType AccountType() const override {
    return State::EuThirdAccountType::eu_third_type_mail;
  }
  std::string Address() const override;
  std::string_view CodeErrorKey() const override { return "Info_Email_Input_Format_Code_Error"; }
  std::string_view SendToKey() const override { return "Topic_EmailSendTo"; }
  void LogBadCode() const override;
};

class PhoneCheck : public SecuredCheck {
 public:
  static void Describe(Class<PhoneCheck>& c) { c.Base<SecuredCheck>(); }

 protected:
  State::EuThirdAccountType AccountType() const override {
    return State::EuThirdAccountType::eu_third_type_phone;
  }
  std::string Address() const override;
  std::string_view CodeErrorKey() const override { return "Info_Phone_Input_Format_Code_Error"; }
  std::string_view SendToKey() const override { return "Topic_PhoneSendTo"; }
  void LogBadCode() const override;
};

}  // namespace brisvane
