#pragma once
// The account pages that the settings open. UISecuredAccount shows which outside accounts are
// linked and starts linking a social network, an e-mail address or a phone number;
// UIRecoveryMethod restores the account through one of them or makes it a guest account again.
// Both show in their title whether anything is linked.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/state.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;
class UILabel;
class UISprite;

// What the two pages share: the title's link icons, the fades, the way to the e-mail and phone
// pages.
class UIAccountPage : public UIDialog {
 public:
  static void Describe(Class<UIAccountPage>& c);

  float FadeIn() override;

 protected:
  void ShowTitleIcons();
  // Opens the e-mail or phone page in the given mode, unless it is open.
  static void OpenEntry(UIPanelType page, State::SecuredMode mode);

  Ref<Node> title, iconLinked, iconUnlinked, linkInfo;

 private:
  bool delaysSet_ = false;
};

class UISecuredAccount : public UIAccountPage {
 public:
  static void Describe(Class<UISecuredAccount>& c);

  void UpdateLanguage() override;

  void OnClickAddYourFacebook();
  void OnClickAddYourEmail();
  void OnClickAddYourPhone();
  // Each link button by its kind's state: usable only while that kind is not linked.
  void SetSecuredAccountInfo();

 protected:
  void Init() override;

 private:
  static void SetButtonStatus(Node* button, UISprite* icon, Node* tick, UILabel* info, bool linked);

  Ref<Node> btnAddYourFacebook, btnAddYourEmail, btnAddYourPhone;
  Ref<UISprite> facebookIcon, emailIcon, phoneIcon;
  Ref<Node> facebookTick, emailTick, phoneTick;
  Ref<UILabel> facebookInfo, emailInfo, phoneInfo;
  bool initDone_ = false;
};

class UIRecoveryMethod : public UIAccountPage {
 public:
  static void Describe(Class<UIRecoveryMethod>& c);

  void UpdateLanguage() override;

  void OnClickRecoverWithFacebook();
  void OnClickRecoverWithEmail();
  void OnClickRecoverWithPhone();
  void OnClickRecoverGuestAccount();

 protected:
  void Init() override;

 private:
  Ref<Node> facebookInfo, emailInfo, phoneInfo, guestInfo;
  bool initDone_ = false;
};

}  // namespace brisvane
