/*
 * Fills mails and mailbox entries from server messages or from other records, and orders the
 * mailbox. An entry passes its two halves on to the mail and to the sender's base record, and a
 * half that the message lacks keeps its former content. No update here touches the deleted mark,
 * so an entry once marked stays marked.
 */
#include "game/model/records/mail_records.h"

#include "game/model/records/guard.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::UserItem {

MailItem::MailItem(const wire::CCMailItem& mail) {
  Guarded("CCMailItem error!!! ", [&] { Assign(mail); });
}

void MailItem::UpdateData(const MailItem& other) {
  Guarded(" MailItem UpdateData error !!! ", [&] { Assign(other); });
}

void MailItem::UpdateData(const wire::CCMailItem& mail) {
  Guarded(" CCMailItem UpdateData error !!! ", [&] { Assign(mail); });
}

void MailItem::Assign(const MailItem& other) {
  m_Type = other.m_Type;
  m_MailId = other.m_MailId;
  m_Subject = other.m_Subject;
  m_Content = other.m_Content;
  list_Attachment = other.list_Attachment;
  m_SenderId = other.m_SenderId;
  m_SenderName = other.m_SenderName;
  m_ValidEt = other.m_ValidEt;
  m_DeleteType = other.m_DeleteType;
  m_State = other.m_State;
  hasAttachment = other.hasAttachment;
}

void MailItem::Assign(const wire::CCMailItem& mail) {
  m_Type = mail.Type();
  m_MailId = mail.MailId();
  m_Subject = mail.Subject();
  m_Content = mail.Content();
  // An update reuses the same record, so without this the attachments would pile up with each
  // message.
  list_Attachment.clear();
  for (const wire::CCItem& item : mail.AttachmentList()) list_Attachment.emplace_back(item);
  hasAttachment = !mail.AttachmentList().empty();
  m_SenderId = mail.SenderId();
  m_SenderName = mail.SenderName();
  m_ValidEt = mail.ValidEt();
  m_DeleteType = mail.DeleteType();
  m_State = mail.State();
}

// If copying fails partway, the guard logs it and the caller still gets an entry, filled as far as
// it came.
ExMailItem ExMailItem::Copy() const {
  ExMailItem copy;
  Guarded("ExMailItem error !!! ", [&] {
    copy.m_MailItem = m_MailItem;
    copy.m_UserBaseItem = m_UserBaseItem.Copy();
  });
  return copy;
}

ExMailItem::ExMailItem(const wire::CCExMailItem& mail) {
  Guarded("CCExMailItem error !!! ", [&] { Apply(mail, false); });
}

void ExMailItem::UpdateData(const ExMailItem& other) {
  Guarded("ExMailItem UpdateData error !!! ", [&] {
    m_MailItem.UpdateData(other.m_MailItem);
    m_UserBaseItem.UpdateData(other.m_UserBaseItem);
  });
}

void ExMailItem::UpdateData(const wire::CCExMailItem& mail) {
  Guarded("CCExMailItem UpdateData error !!! ", [&] { Apply(mail, true); });
}

// A missing mail is logged in both cases, a missing sender only on an update; the constructor
// passes false and stays quiet about it.
void ExMailItem::Apply(const wire::CCExMailItem& mail, bool logMissingSender) {
  if (mail.HasItem()) {
    m_MailItem.UpdateData(mail.Item());
  } else {
    Log::Info("CCExMailItem item is null");
  }
  if (mail.HasSenderBaseData()) {
    m_UserBaseItem.UpdateData(mail.SenderBaseData());
  } else if (logMissingSender) {
    Log::Info("CCExMailItem SenderBaseData is null");
  }
}

// State 0 counts as unread and any other value as read. Unread 5, read 12 and unread 9 sort as 9,
// 5, 12. The 64-bit ids are compared, not subtracted, since a difference might not fit the int
// result.
int ExMailItem::Compare(const ExMailItem& a, const ExMailItem& b) {
  bool unreadA = a.m_MailItem.m_State == 0;
  bool unreadB = b.m_MailItem.m_State == 0;
  if (unreadA != unreadB) return unreadA ? -1 : 1;
  if (a.m_MailItem.m_MailId == b.m_MailItem.m_MailId) return 0;
  return a.m_MailItem.m_MailId > b.m_MailItem.m_MailId ? -1 : 1;
}

}  // namespace brisvane::UserItem
