#include "game/panels/chat/social_contact_receive.h"

#include <fmt/format.h>

#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/panels/chat/quick_chat.h"
#include "game/ui/bubble_cell_base.h"

namespace brisvane {

void SocialContactReceive::Describe(Class<SocialContactReceive>& c) {
  c.Required("ExpressionCell", &SocialContactReceive::ExpressionCell)
      .Required("Expression", &SocialContactReceive::Expression)
      .Required("Text", &SocialContactReceive::Text)
      .Required("IconExpression", &SocialContactReceive::IconExpression)
      .Required("IconText", &SocialContactReceive::IconText);
}

void SocialContactReceive::OnStarted() { Init(); }

void SocialContactReceive::Init() {
  if (inited_) return;
  inited_ = true;
  BubbleTools::SetActive(ExpressionCell.Get(), false, false);
}

void SocialContactReceive::SetChatMsgInfo(State::ChatMsgType type, int id) {
  if (!QuickChat::IsKnown(static_cast<int>(type), id)) return;
  const bool emoji = type == State::ChatMsgType::chat_msg_type_expression;
  Expression->SetActive(emoji);
  Text->SetActive(!emoji);
  if (emoji)
    IconExpression->SetSpriteName(fmt::format("{}{:02}", strEmojiName, id));
  else
    LanguageUtil::SetText(IconText.Get(), fmt::format("{}{:02}", strTestName, id));
}

void SocialContactReceive::ShowSocialContactReceive() {
  Init();
  BubbleTools::SetActive(ExpressionCell.Get(), true, true);
  // A message arriving while the last one pops out takes the bubble over.
  if (hideCall_) hideCall_->Cancel();
  if (hideUpCall_) hideUpCall_->Cancel();
  hideCall_ = After(kShowTime, [this] { HideSocialContactReceive(); });
  isShow = true;
}

void SocialContactReceive::HideSocialContactReceive() {
  BubbleTools::SetActive(ExpressionCell.Get(), false, true);
  if (hideUpCall_) hideUpCall_->Cancel();
  hideUpCall_ = After(kHideTime, [this] { HideUp(); });
}

void SocialContactReceive::HideUp() {
  isShow = false;
  onHideUp.Fire();
}

}  // namespace brisvane
