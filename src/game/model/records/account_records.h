#pragma once
// The account record, the short summary of a player that profile replies carry, and the social
// ids both hold. "nil" stands for nothing linked throughout.

#include <cstdint>
#include <string>

namespace brisvane::wire {
class CCUserAccount;
class CCSimpleUserData;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

// The provider's user id inside a social id ("fb_12345" gives "12345"); "nil" when nothing is
// linked or the text has no underscore.
std::string RealSocialId(const std::string& socialId);
// Neither empty nor "nil".
bool IsLinkSet(const std::string& link);

class UserAccountItem {
 public:
  std::string m_Id;
  std::string m_Token;  // issued by the server; never logged
  std::string m_SocialId = "nil";
  std::string m_MailAddr = "nil";
  std::string m_PhoneMo = "nil";

  UserAccountItem() = default;
  explicit UserAccountItem(const wire::CCUserAccount& account);
  void UpdateData(const UserAccountItem& other) { *this = other; }
  void UpdateData(const wire::CCUserAccount& account);
  void ResetData() { *this = UserAccountItem(); }

  std::string GetRealSocialId() const { return RealSocialId(m_SocialId); }
  bool IsBindFackbook() const { return IsLinkSet(m_SocialId); }
  bool IsBindEmail() const { return IsLinkSet(m_MailAddr); }
  bool IsBindPhone() const { return IsLinkSet(m_PhoneMo); }
  bool IsNotBindAnyThirdAct() const {
    return !IsBindFackbook() && !IsBindEmail() && !IsBindPhone();
  }

  template <class V>
  static void Members(V& v) {
    v.Field("m_Id", &UserAccountItem::m_Id);
    v.Field("m_Token", &UserAccountItem::m_Token);
    v.Field("m_SocialId", &UserAccountItem::m_SocialId);
    v.Field("m_MailAddr", &UserAccountItem::m_MailAddr);
    v.Field("m_PhoneMo", &UserAccountItem::m_PhoneMo);
  }

 private:
  static constexpr const char* fb_pre = "fb_";
  static constexpr const char* gg_pre = "gg_";
  void TakeLinks(const wire::CCUserAccount& account);
};

class SimpleUserData {
 public:
  std::string m_Id;
  std::string m_Name;
  int64_t m_Cup = 0;
  int32_t m_Lv = 0;
  int64_t m_Exp = 0;
  int32_t m_AvatarId = 0;
  std::string m_SocialId = "nil";
  int32_t m_RegionId = 0;
  int64_t m_BillTime = 0;

  SimpleUserData() = default;
  explicit SimpleUserData(const wire::CCSimpleUserData& data) { UpdateData(data); }
  void UpdateData(const SimpleUserData& other) { *this = other; }
  void UpdateData(const wire::CCSimpleUserData& data);
  std::string GetRealSocialId() const { return RealSocialId(m_SocialId); }
  bool IsBindFackbook() const { return IsLinkSet(m_SocialId); }
};

}  // namespace brisvane::UserItem
