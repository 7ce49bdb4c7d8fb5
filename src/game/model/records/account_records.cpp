/*
 * Turns the server's account and player-summary messages into records, and reads the social ids
 * that both records hold. Building an account and updating one share TakeLinks but differ when the
 * message has no third-party part: the constructor has emptied the links by then, while an update
 * keeps the old ones. Both run under the guard, but the summary's conversion does not, so its
 * failures reach the caller.
 */
#include "game/model/records/account_records.h"

#include "game/model/records/guard.h"
#include "game/wire/login.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::UserItem {

namespace {
constexpr const char* nil = "nil";
}  // namespace

std::string RealSocialId(const std::string& socialId) {
  if (!IsLinkSet(socialId)) return nil;
  size_t first = socialId.find('_');
  if (first == std::string::npos) return nil;
  // A second underscore ends the id: "fb_12_x" has them at 2 and 5, so two characters from
  // position 3 give "12".
  size_t next = socialId.find('_', first + 1);
  return socialId.substr(first + 1,
                         next == std::string::npos ? std::string::npos : next - first - 1);
}

bool IsLinkSet(const std::string& link) { return !link.empty() && link != nil; }

UserAccountItem::UserAccountItem(const wire::CCUserAccount& account) {
  Guarded("UserAccountItem  error !!! ", [&] {
    m_Id = account.Id();
    m_Token = account.Token();
    m_SocialId.clear();
    m_MailAddr.clear();
    m_PhoneMo.clear();
    TakeLinks(account);
  });
}

void UserAccountItem::UpdateData(const wire::CCUserAccount& account) {
  Guarded("UserAccountItem  UpdateData error !!! ", [&] {
    m_Id = account.Id();
    m_Token = account.Token();
    TakeLinks(account);
  });
}

void UserAccountItem::TakeLinks(const wire::CCUserAccount& account) {
  if (!account.HasThirdAccount()) return;
  m_SocialId = account.ThirdAccount().SocialId();
  m_MailAddr = account.ThirdAccount().MailAddr();
  m_PhoneMo = account.ThirdAccount().PhoneNo();
}

void SimpleUserData::UpdateData(const wire::CCSimpleUserData& data) {
  m_Id = data.Id();
  m_Name = data.Name();
  m_Cup = data.Cup();
  m_Lv = data.Lv();
  m_Exp = data.Exp();
  m_AvatarId = data.AvatarId();
  m_SocialId = data.SocialId();
  m_RegionId = data.RegionId();
  m_BillTime = data.BillTime();
}

}  // namespace brisvane::UserItem
