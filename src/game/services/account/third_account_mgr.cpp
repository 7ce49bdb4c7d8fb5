/*
 * Turns the server's account replies into hint dialogs and sends on a social login result that a
 * callback left behind. The callbacks only store the JSON and a mode; CheckHasFacebookLink later
 * takes the text out, parses it and sends a link or a restore request through NetMgr. Each reply
 * handler picks its texts from the account type and the result code, fires its success event on
 * kOk and, except after a successful token reply, opens a panel. Hint texts and click listeners
 * are set through static UIHint calls, so a handler sets them before it opens the dialog.
 */
#include "game/services/account/third_account_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/config/language_util.h"
#include "game/frame/base/state.h"
#include "game/frame/dev/debugger_util.h"
#include "game/frame/game_data.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/hint/ui_hint.h"
#include "game/services/platform.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/login.wire.h"

namespace brisvane {
namespace {

using Json = nlohmann::json;
using AccountType = State::EuThirdAccountType;

// Result codes as the three reply handlers compare them. The same code can lead to different
// dialogs: 4003 offers recovery after a token or link reply, but gives a plain one-button hint
// after a restore reply.
constexpr int32_t kOk = 0;
constexpr int32_t kErrThirdAccount = 4001;
constexpr int32_t kErrInvalidType = 4002;
constexpr int32_t kErrLinkedToAnother = 4003;
constexpr int32_t kErrTokenInvalid = 4004;
constexpr int32_t kErrCurAccountHasLinked = 4005;
constexpr int32_t kErrNotLinked = 4006;

// Throws for a missing key as well as for a value that is not a string, so {"id":5} fails just
// like {}. Both parsers catch this together with the library's own parse errors, so it must be
// called inside their try blocks.
std::string Text(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_string()) throw std::invalid_argument(key);
  return it->get<std::string>();
}

// The one-line first line of a hint, by key; the second line is emptied with it.
void First(std::string_view key) { UIHint::strHintInfo_1(LanguageUtil::GetValue(key)); }
// An absent text becomes an empty line. Call it after First, which would otherwise empty the line
// again.
void Second(const std::optional<std::string>& text) { UIHint::strHintInfo_2(text.value_or("")); }

// Does nothing without a UI manager or when the panel is already up, so two replies in a row do
// not enable the same panel twice.
void Open(UIPanelType type) {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsShowing(type)) mgr->EnablePanel(type, UIPanelMode::SubPanel_Cache);
}
void OpenSingle() { Open(UIPanelType::UIHintSingle); }
void OpenDouble() { Open(UIPanelType::UIHintDouble); }

// Read when the reply arrives, not when the request was sent, so the hint shows the address the
// input record holds at that moment.
const std::optional<std::string>& TypedEmail() {
  return GameData::Instance().InteractData().Input_Email();
}
const std::optional<std::string>& TypedPhone() {
  return GameData::Instance().InteractData().Input_Phone();
}
const UserItem::UserAccountItem& Account() { return GameData::Instance().PlayerData().Account(); }

}  // namespace

// All three fields are required, though each may be an empty string. Broken JSON, a top-level
// value that is not an object, and a missing or non-string field all end as nullopt, so callers
// have one failure to test.
std::optional<ThirdPlatformUserItem> ThirdPlatformUserItem::PraseFromJsonStr(
    std::string_view json) {
  try {
    const Json object = Json::parse(json);
    if (!object.is_object()) return std::nullopt;
    return ThirdPlatformUserItem(Text(object, "id"), Text(object, "name"), Text(object, "token"));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A document without "datas" gives an empty list, while nullopt is kept for text that cannot be
// read. One bad entry rejects the whole list: with two good friends and a third lacking "token",
// Text throws and the two already added are dropped.
std::optional<ThirdPlatformFriends> ThirdPlatformFriends::PraseFromJsonStr(std::string_view json) {
  try {
    const Json object = Json::parse(json);
    ThirdPlatformFriends friends;
    const auto it = object.find("datas");
    if (it == object.end()) return friends;
    for (const Json& entry : *it)
      friends.datas.emplace_back(Text(entry, "id"), Text(entry, "name"), Text(entry, "token"));
    return friends;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void ThirdPlatformFriends::ToJsons() {
  // Json::array keeps the single friend inside a list, and the inner name and value pairs become
  // an object. The dump has the same shape as the text GetItems parses.
  Json list = {{"datas", Json::array({{{"id", "1001"}, {"name", "Ada"}, {"token", ""}}})}};
  Log::Error(" str=" + list.dump());
}

void ThirdPlatformFriends::GetItems() {
  Test(R"({"datas":[{"id":"1001","name":"Ada","token":""}]})");
}

void ThirdPlatformFriends::Test(std::string_view json) {
  const std::optional<ThirdPlatformFriends> friends = PraseFromJsonStr(json);
  if (!friends) return;
  for (size_t i = 0; i < friends->datas.size(); ++i)
    Log::Error(" i=" + std::to_string(i) + " id=" + friends->datas[i].id +
               " name=" + friends->datas[i].name);
}

ThirdAccountMgr& ThirdAccountMgr::Instance() {
  // Allocated once and never deleted, so the pointer given to UIHint's listeners stays valid
  // through shutdown.
  static ThirdAccountMgr* instance = new ThirdAccountMgr();  // lives for the process
  return *instance;
}

// Text and mode are written as a pair. An empty result leaves an earlier pair untouched, while a
// new non-empty one replaces it, so at most one login result waits at a time.
void ThirdAccountMgr::Store(std::string json, int32_t mode) {
  if (json.empty()) {
    DebuggerUtil::LogError("Facebook Callback is null");
    return;
  }
  facebook_jsonStr = std::move(json);
  facebook_Link_Or_Restore = mode;
}

void ThirdAccountMgr::OnCallbackFacebookLink(std::string json) {
  Store(std::move(json), FACEBOOK_LINK);
}

void ThirdAccountMgr::OnCallbackFacebookRestore(std::string json) {
  Store(std::move(json), FACEBOOK_RESTORE);
}

// Calling this with nothing stored costs nothing, so it can run at each login. The mode is left as
// it was, since Store sets it again with the next text.
void ThirdAccountMgr::CheckHasFacebookLink() {
  if (facebook_jsonStr.empty()) return;
  // Emptied before anything else: a result that cannot be read must not come back each login.
  const std::string json = std::exchange(facebook_jsonStr, {});
  const std::optional<ThirdPlatformUserItem> item = ThirdPlatformUserItem::PraseFromJsonStr(json);
  if (!item) {
    Log::Error("ThirdAccountMgr: the social login's result cannot be read; it is dropped");
    return;
  }
  NetMgr& net = TavrinNetWork::NetMgr();
  if (facebook_Link_Or_Restore == FACEBOOK_RESTORE) {
    // The account already carries this social identity, so there is nothing to restore: a stored
    // id "1001" against a real social id "1001" shows the hint and sends no request. Both restore
    // paths return, which keeps the link request below for link mode only.
    if (item->id == Account().GetRealSocialId()) {
      First("Info_FB_Bind_Load_ToRecovey_Bind");
      OpenSingle();
      return;
    }
    net.SendRestoreAccountRequest(AccountType::eu_third_type_social,
                                  State::EuSocialType::eu_social_type_facebook, item->id,
                                  item->token);
    return;
  }
  net.SendLinkThirdAccountRequest(AccountType::eu_third_type_social,
                                  State::EuSocialType::eu_social_type_facebook, item->id,
                                  item->token);
  Platform::Instance().UnRegisterOnCallbackFacebookLinkListener(
      [this](std::string text) { OnCallbackFacebookLink(std::move(text)); });
}

// For mail and phone each failure has its own text; other types have only the general one.
// Example: mail with 4003 sets the "already bound" text, registers both Yes listeners, adds the
// typed address and opens the two-button hint, whose Yes leads to the recovery page.
void ThirdAccountMgr::HandleGetThirdTokenResponse(const wire::CCGetThirdTokenResponse& reply) {
  const auto type = static_cast<AccountType>(reply.Item().Type());
  const int32_t result = reply.Result();
  bool twoButtons = false;
  if (type == AccountType::eu_third_type_mail || type == AccountType::eu_third_type_phone) {
    const bool mail = type == AccountType::eu_third_type_mail;
    if (result == kErrThirdAccount || result == kErrInvalidType) {
      First(mail ? "Info_Email_Account_Error" : "Info_Phone_Account_Error");
    } else if (result == kErrLinkedToAnother) {
      First(mail ? "Info_Email_Unbind_Unload_ToBind_Bind" : "Info_Phone_Unbind_Unload_ToBind_Bind");
      UIHint::RegisterOnClickYesBeforeListener(this,
                                               &ThirdAccountMgr::On_To_RecoverAccount_YesBefore);
      UIHint::RegisterOnClickYesAfterListener(this,
                                              &ThirdAccountMgr::On_To_RecoverAccount_YesAfter);
      twoButtons = true;
    } else if (result == kErrNotLinked) {
      First(mail ? "Info_Email_Unbind_Unload_ToRecovey_Unbind"
                 : "Info_Phone_Unbind_Unload_ToRecovey_Unbind");
    } else if (result != kOk) {
      First(kGeneralError);
    }
    // Placed after the whole chain because each First call empties the second line.
    Second(mail ? TypedEmail() : TypedPhone());
  } else if (result != kOk) {
    First(kGeneralError);
  }
  // Success opens no hint here; the page listening to the event carries on by itself.
  if (result == kOk) {
    onSuccess_GetThirdTokenResponse.Fire();
    return;
  }
  twoButtons ? OpenDouble() : OpenSingle();
}

// Mail and phone success is confirmed by a hint whose OK reloads the game, whereas social success
// gets its own page. A social identity linked elsewhere (4003) is the one case that offers
// recovery with two buttons.
void ThirdAccountMgr::HandleLinkThirdAccountResponse(
    const wire::CCLinkThirdAccountResponse& reply) {
  const auto type = static_cast<AccountType>(reply.Item().Type());
  const int32_t result = reply.Result();
  const bool mail = type == AccountType::eu_third_type_mail;
  const bool phone = type == AccountType::eu_third_type_phone;
  const bool social = type == AccountType::eu_third_type_social;
  bool twoButtons = false;
  if ((mail || phone) && result == kErrTokenInvalid) {
    First(mail ? "Info_Email_Code_Error" : "Info_Phone_Code_Error");
  } else if ((mail || phone) && result == kOk) {
    First(mail ? "Info_Email_Unbind_Unload_ToBind_Unbind"
               : "Info_Phone_Unbind_Unload_ToBind_Unbind");
    Second(mail ? TypedEmail() : TypedPhone());
    UIHint::RegisterOnClickOkListener(this, &ThirdAccountMgr::On_To_LinkSuccessAccount);
  } else if (social && result == kErrLinkedToAnother) {
    First("Info_FB_Unbind_Unload_ToBind_Bind");
    UIHint::RegisterOnClickYesBeforeListener(this,
                                             &ThirdAccountMgr::On_To_RecoverAccount_YesBefore);
    UIHint::RegisterOnClickYesAfterListener(this, &ThirdAccountMgr::On_To_RecoverAccount_YesAfter);
    twoButtons = true;
  } else if (result != kOk) {
    First(kGeneralError);
  }
  // Listeners run before the panel opens. Then the choice is: social with 4003 opens the double
  // hint, any failure otherwise the single one, mail or phone with 0 the single one, and social
  // with 0 UISecuredSuccess.
  if (result == kOk) onSuccess_LinkThirdAccountResponse.Fire();
  if (twoButtons) {
    OpenDouble();
  } else if (result != kOk || !social) {
    OpenSingle();
  } else {
    Open(UIPanelType::UISecuredSuccess);
  }
}

void ThirdAccountMgr::HandleRestoreAccountResponse(const wire::CCRestoreAccountResponse& reply) {
  const auto type = static_cast<AccountType>(reply.Item().Type());
  const int32_t result = reply.Result();
  const UserItem::UserAccountItem& account = Account();
  // Shared by the success branches. Social passes nullopt, which leaves the second line as First
  // set it; mail and phone always pass a string, empty if nothing was typed.
  const auto restored = [this](std::string_view key, const std::optional<std::string>& address) {
    First(key);
    if (address) Second(address);
    UIHint::RegisterOnClickOkListener(this, &ThirdAccountMgr::On_To_RestoreSuccessAccount);
  };
  // On success the account's current bind flag selects the text, so the two variants tell a player
  // who already had such a binding from one who had none. Failure branches register no OK
  // listener.
  switch (type) {
    case AccountType::eu_third_type_mail:
      if (result == kErrTokenInvalid)
        First("Info_Email_Code_Error");
      else if (result == kOk)
        restored(account.IsBindEmail() ? "Info_Email_Bind_Load_ToRecovey_BindOther"
                                       : "Info_Email_Unbind_Unload_ToRecovey_BindOther",
                 TypedEmail().value_or(""));
      else
        First(kGeneralError);
      break;
    case AccountType::eu_third_type_phone:
      if (result == kErrTokenInvalid)
        First("Info_Phone_Code_Error");
      else if (result == kErrNotLinked)
        First("Info_Phone_Unbind_Unload_ToRecovey_Unbind");
      else if (result == kOk)
        restored(account.IsBindPhone() ? "Info_Phone_Bind_Load_ToRecovey_BindOther"
                                       : "Info_Phone_Unbind_Unload_ToRecovey_BindOther",
                 TypedPhone().value_or(""));
      else
        First(kGeneralError);
      break;
    case AccountType::eu_third_type_social:
      if (result == kOk)
        restored(account.IsBindFackbook() ? "Info_FB_Bind_Load_ToRecovey_BindOther"
                                          : "Info_FB_Unbind_Unload_ToRecovey_BindOther",
                 std::nullopt);
      else if (result == kErrLinkedToAnother)
        First("Info_FB_Bind_Unload_ToRecovey_BindOther");
      else if (result == kErrTokenInvalid)
        First("Info_FB_Unbind_Unload_ToBind_Bind");
      else if (result == kErrCurAccountHasLinked)
        First("Info_FB_Bind_Unload_ToRecovey_Bind");
      else if (result == kErrNotLinked)
        First("Info_FB_Unbind_Unload_ToRecovey_Unbind");
      else
        First(kGeneralError);
      break;
    default: First(kGeneralError); break;
  }
  if (result == kOk) onSuccess_RestoreAccountResponse.Fire();
  OpenSingle();
}

// The first half of answering Yes: cached panels are cleared before the second half opens the
// recovery page and caches the settings page.
void ThirdAccountMgr::On_To_RecoverAccount_YesBefore() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->ClearCachePanel();
}

void ThirdAccountMgr::On_To_RecoverAccount_YesAfter() {
  UIMgr* mgr = UIMgr::Instance();
  // With the recovery page already showing, the settings page is not cached a second time either.
  if (mgr == nullptr || mgr->IsShowing(UIPanelType::UIRecoveryMethod)) return;
  mgr->EnablePanel(UIPanelType::UIRecoveryMethod, UIPanelMode::SubPanel_NoCache);
  // Closing the recovery page then returns to the settings.
  mgr->EnableCachePanel(UIPanelType::UISet);
}

// Reloading makes the game start over with the account as the server now has it, instead of
// patching the data in memory.
void ThirdAccountMgr::On_To_LinkSuccessAccount() { UILoadingLogic::ReloadGame(); }

void ThirdAccountMgr::On_To_RestoreSuccessAccount() { UILoadingLogic::ReloadGame(); }

}  // namespace brisvane
