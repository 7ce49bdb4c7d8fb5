/*
 * Draws a mail and watches it for changes. SetMailInfo keeps a shared hold on the mail and notes
 * its id and state as drawn; UpdateVal later compares these with the mail's present values to
 * decide whether the mailbox should drop the row. OnClickMail marks an unread mail read, a change
 * that a later UpdateVal can then notice.
 */
#include "game/cards/mission/card_mail.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_com_data.h"
#include "game/model/records/mail_records.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/mail/ui_social_contact.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {

using State::MailState;

bool IsUnread(int32_t state) { return state == static_cast<int32_t>(MailState::mail_state_unread); }

}  // namespace

void CardMail::Describe(Class<CardMail>& c) {
  using C = CardMail;
  c.Bind("sprIconMailUnread", &C::sprIconMailUnread, "IconMailUnread")
      .Bind("sprIconMailRead", &C::sprIconMailRead, "IconMailRead")
      .Bind("labSubject", &C::labSubject, "Subject")
      .Bind("labSendTime", &C::labSendTime, "SendTime")
      .Bind("sprIconRewarded", &C::sprIconRewarded, "IconRewarded")
      .Bind("sprIconUnreward", &C::sprIconUnreward, "IconUnreward")
      .Action("OnClickMail", &C::OnClickMail);
}

void CardMail::SetMailInfo(std::shared_ptr<UserItem::ExMailItem> exMailItem) {
  if (!exMailItem) {
    Log::Info("CardMail  ExMailItem is null !!!");
    return;
  }
  m_ExMailItem = std::move(exMailItem);
  const UserItem::MailItem& mail = m_ExMailItem->m_MailItem;
  lastMailId = mail.m_MailId;
  lastMailState = static_cast<MailState>(mail.m_State);
  const bool unread = IsUnread(mail.m_State);
  sprIconMailUnread->GetNode().SetActive(unread);
  sprIconMailRead->GetNode().SetActive(!unread);
  const bool collected = mail.m_State == static_cast<int32_t>(MailState::mail_state_reward);
  // A mail without attachments shows neither icon; one with attachments shows exactly one of the
  // two.
  sprIconRewarded->GetNode().SetActive(mail.hasAttachment && collected);
  sprIconUnreward->GetNode().SetActive(mail.hasAttachment && !collected);
  // The subject comes from the server: shown as sent, never read for colour codes.
  labSubject->SetPlainText(mail.m_Subject);
  // The id doubles as the send time, a thousand times finer than the formatter takes: 5000999
  // becomes 5000.
  labSendTime->SetText(TimeUtil::GetTimeString_ymdhms(mail.m_MailId / 1000));
}

void CardMail::UpdateVal() {
  if (!m_ExMailItem) return;
  const UserItem::MailItem& mail = m_ExMailItem->m_MailItem;
  // Worked out before SetMailInfo runs, which overwrites lastMailState and would lose the change
  // from unread.
  const bool justRead = lastMailState == MailState::mail_state_unread && !IsUnread(mail.m_State);
  // The id test ties the removal to the mail last drawn; with no mailbox set, the row is simply
  // redrawn.
  if (lastMailId == mail.m_MailId && (m_ExMailItem->isDeleteState || justRead) &&
      m_UIMailBox != nullptr)
    m_UIMailBox->DeleteCardMail(this);
  SetMailInfo(m_ExMailItem);
}

void CardMail::OnClickMail() {
  if (!m_ExMailItem) {
    Log::Info("ExMailItem id null !!!");
    return;
  }
  // Held here: marking the mail read re-sorts the list, which may rebind this very row.
  const std::shared_ptr<UserItem::ExMailItem> shown = m_ExMailItem;
  const UserItem::MailItem& mail = shown->m_MailItem;
  // Set ahead of opening the panel, so the id is in place when the window comes up.
  Game_InteractData().SetOpen_ExmailItemId(mail.m_MailId);
  if (IsUnread(mail.m_State)) {
    // The player's data is updated first and the server told after, without waiting for a reply; a
    // mail already read skips both.
    Game_PlayerComData().ReadExMailItem(shown.get());
    m_NetMgr().SendHandleMailsRequest(State::MailHandleType::mail_handle_read,
                                      static_cast<State::MailType>(mail.m_Type),
                                      std::vector<int64_t>{mail.m_MailId});
  }
  if (UIMgr* mgr = UIMgr::Instance();
      mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UIMailWindow))
    mgr->EnablePanel(UIPanelType::UIMailWindow, UIPanelMode::SubPanel_Cache);
  onClickMail.Fire();
}

}  // namespace brisvane
