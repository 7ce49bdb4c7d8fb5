#pragma once
// A mail with its attachments, and a mailbox entry: the mail, its sender's base record, and
// whether the entry was taken out of the mailbox.

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/records/user_base_item.h"
#include "game/model/records/user_items.h"

namespace brisvane::wire {
class CCMailItem;
class CCExMailItem;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

class MailItem {
 public:
  int32_t m_Type = 0;  // State::MailType
  int64_t m_MailId = 0;
  std::string m_Subject;
  std::string m_Content;
  std::vector<ComItem> list_Attachment;
  std::string m_SenderId;
  std::string m_SenderName;
  int64_t m_ValidEt = 0;
  int32_t m_DeleteType = 0;  // State::MailDeleteType
  int32_t m_State = 0;       // State::MailState
  bool hasAttachment = false;

  MailItem() = default;
  explicit MailItem(const wire::CCMailItem& mail);
  void UpdateData(const MailItem& other);
  void UpdateData(const wire::CCMailItem& mail);

 private:
  void Assign(const MailItem& other);
  void Assign(const wire::CCMailItem& mail);
};

class ExMailItem {
 public:
  MailItem m_MailItem;
  UserBaseItem m_UserBaseItem;  // the sender
  bool isDeleteState = false;   // set when the entry leaves the mailbox

  ExMailItem() = default;
  explicit ExMailItem(const wire::CCExMailItem& mail);
  // The mail and a copy of the sender, without the deleted mark.
  ExMailItem Copy() const;
  void UpdateData(const ExMailItem& other);
  void UpdateData(const wire::CCExMailItem& mail);

  // -1, 0 or 1 for an ascending sort: unread mails first, then the newer (higher id) first.
  static int Compare(const ExMailItem& a, const ExMailItem& b);

 private:
  void Apply(const wire::CCExMailItem& mail, bool logMissingSender);
};

}  // namespace brisvane::UserItem
