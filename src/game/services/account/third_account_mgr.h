#pragma once
// Linking the game's account to a social network, an e-mail address or a phone number, and
// restoring an account through one of them. The server's three replies (verification token,
// link, restore) become a hint dialog, the link-success page or a success event for the page
// that waits; a social-network login result is kept until the next login sends it. Tokens, the
// login result and the addresses are never logged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace brisvane {
namespace wire {
class CCGetThirdTokenResponse;
class CCLinkThirdAccountResponse;
class CCRestoreAccountResponse;
}  // namespace wire

// One social-network user, as JSON with "id", "name" and "token".
class ThirdPlatformUserItem {
 public:
  std::string id, name, token;

  ThirdPlatformUserItem() = default;
  ThirdPlatformUserItem(std::string id, std::string name, std::string token)
      : id(std::move(id)), name(std::move(name)), token(std::move(token)) {}
  // None for text that is no such object.
  static std::optional<ThirdPlatformUserItem> PraseFromJsonStr(std::string_view json);
};

// A friend list, as JSON with "datas", a list of users.
class ThirdPlatformFriends {
 public:
  std::vector<ThirdPlatformUserItem> datas;

  static std::optional<ThirdPlatformFriends> PraseFromJsonStr(std::string_view json);
  // Diagnostics: a made-up one-friend list written, a fixed one read, and a given text read.
  static void ToJsons();
  static void GetItems();
  static void Test(std::string_view json);
};

class ThirdAccountMgr : public Object {
 public:
  static constexpr int32_t FACEBOOK_LINK = 1;
  static constexpr int32_t FACEBOOK_RESTORE = 2;
  // The first line of a failure that has no text of its own.
  static constexpr std::string_view kGeneralError = "Kit_Hint_Failed";

  static ThirdAccountMgr& Instance();

  void OnCallbackFacebookLink(std::string json);
  void OnCallbackFacebookRestore(std::string json);
  void CheckHasFacebookLink();
  void HandleGetThirdTokenResponse(const wire::CCGetThirdTokenResponse& reply);
  void HandleLinkThirdAccountResponse(const wire::CCLinkThirdAccountResponse& reply);
  void HandleRestoreAccountResponse(const wire::CCRestoreAccountResponse& reply);

  template <class C>
  bool RegisterOnSuccess_GetThirdTokenResponse(C* owner, void (C::*method)()) {
    return Add(onSuccess_GetThirdTokenResponse, owner, method);
  }
  template <class C>
  bool UnRegisterOnSuccess_GetThirdTokenResponse(C* owner, void (C::*method)()) {
    return owner && method && onSuccess_GetThirdTokenResponse.Remove(owner, method);
  }
  template <class C>
  bool RegisterOnSuccess_LinkThirdAccountResponse(C* owner, void (C::*method)()) {
    return Add(onSuccess_LinkThirdAccountResponse, owner, method);
  }
  template <class C>
  bool UnRegisterOnSuccess_LinkThirdAccountResponse(C* owner, void (C::*method)()) {
    return owner && method && onSuccess_LinkThirdAccountResponse.Remove(owner, method);
  }
  template <class C>
  bool RegisterOnSuccess_RestoreAccountResponse(C* owner, void (C::*method)()) {
    return Add(onSuccess_RestoreAccountResponse, owner, method);
  }
  template <class C>
  bool UnRegisterOnSuccess_RestoreAccountResponse(C* owner, void (C::*method)()) {
    return owner && method && onSuccess_RestoreAccountResponse.Remove(owner, method);
  }

  // The reactions handed to the hint dialogs.
  void On_To_RecoverAccount_YesBefore();
  void On_To_RecoverAccount_YesAfter();
  void On_To_LinkSuccessAccount();
  void On_To_RestoreSuccessAccount();

  const std::string& StoredResult() const { return facebook_jsonStr; }
  int32_t StoredMode() const { return facebook_Link_Or_Restore; }

 private:
  template <class C>
  static bool Add(Event<>& event, C* owner, void (C::*method)()) {
    if (owner == nullptr || method == nullptr) return false;
    event.Add(owner, method);
    return true;
  }
  void Store(std::string json, int32_t mode);

  std::string facebook_jsonStr;
  int32_t facebook_Link_Or_Restore = FACEBOOK_LINK;
  Event<> onSuccess_GetThirdTokenResponse;
  Event<> onSuccess_LinkThirdAccountResponse;
  Event<> onSuccess_RestoreAccountResponse;
};

}  // namespace brisvane
