/*
 * Enters the account pages, their check and input views and the dialling-code cell in the class
 * registry, each under a string equal to its C++ name.
 */
#include "game/panels/account/account_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/account/secured_check.h"
#include "game/panels/account/secured_input.h"
#include "game/panels/account/ui_secured_account.h"
#include "game/panels/account/ui_secured_entry.h"
#include "game/panels/account/ui_secured_success.h"

namespace brisvane {

void RegisterAccountClasses() {
  // The string is separate from the type, so renaming a class does not change the name it is
  // registered under.
  Classes::Register<UIAccountPage>("UIAccountPage");
  Classes::Register<UISecuredAccount>("UISecuredAccount");
  Classes::Register<UIRecoveryMethod>("UIRecoveryMethod");
  Classes::Register<UISecuredSuccess>("UISecuredSuccess");
  Classes::Register<UISecuredEntry>("UISecuredEntry");
  Classes::Register<UISecuredEmail>("UISecuredEmail");
  Classes::Register<UISecuredPhone>("UISecuredPhone");
  // EmailCheck and PhoneCheck name this class as their base in Describe, which gives them its
  // bindings and actions.
  Classes::Register<SecuredCheck>("SecuredCheck");
  Classes::Register<EmailCheck>("EmailCheck");
  Classes::Register<PhoneCheck>("PhoneCheck");
  Classes::Register<SecuredInput>("SecuredInput");
  Classes::Register<EmailInput>("EmailInput");
  Classes::Register<PhoneInput>("PhoneInput");
  Classes::Register<CodeItem>("CodeItem");
}

}  // namespace brisvane
