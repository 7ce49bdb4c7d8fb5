#pragma once
// One row of the mailbox: whether the mail was read, whether it carries attachments and whether
// they were collected, its subject and when it was sent. A tap marks it read and opens the mail
// window on it. The row holds its mail as the mailbox does, so a mail taken out of the list while
// shown stays whole.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/frame/base/state.h"

namespace brisvane {

class UIMailBox;
namespace UserItem {
class ExMailItem;
}

class CardMail : public CardItem {
 public:
  static void Describe(Class<CardMail>& c);

  void Init() override {}
  void UpdateVal() override;
  void SetMailInfo(std::shared_ptr<UserItem::ExMailItem> exMailItem);
  void OnClickMail();

  const std::shared_ptr<UserItem::ExMailItem>& Mail() const { return m_ExMailItem; }

  UIMailBox* m_UIMailBox = nullptr;
  Event<> onClickMail;

  Ref<UISprite> sprIconMailUnread, sprIconMailRead, sprIconRewarded, sprIconUnreward;
  Ref<UILabel> labSubject, labSendTime;

 private:
  int64_t lastMailId = std::numeric_limits<int64_t>::max();
  State::MailState lastMailState = State::MailState::mail_state_read;
  std::shared_ptr<UserItem::ExMailItem> m_ExMailItem;
};

}  // namespace brisvane
