/*
 * Takes one chat bubble through filling, showing, popping out and hidden. SetChatMsgInfo has to
 * run before ShowSocialContactReceive, which places whichever of the two contents is active.
 * isShow stays true through the pop-out, 1.2 + 0.2 = 1.4 seconds after the last show, and drops in
 * HideUp; QuickChat waits for that before it shows the rival's next message.
 */
#include "game/panels/chat/social_contact_receive.h"

#include <fmt/format.h>

#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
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
      .Required("IconText", &SocialContactReceive::IconText)
      .Field("screenMargin", &SocialContactReceive::screenMargin);
}

void SocialContactReceive::OnStarted() { Init(); }

void SocialContactReceive::Init() {
  // The home positions are read once, before KeepOnScreen can move the contents. Showing calls
  // Init too: if OnStarted made the first call later, it would hide a bubble already on screen.
  if (inited_) return;
  inited_ = true;
  expressionX_ = Expression->LocalPosition().x;
  textX_ = Text->LocalPosition().x;
  BubbleTools::SetActive(ExpressionCell.Get(), false, false);
}

void SocialContactReceive::SetChatMsgInfo(State::ChatMsgType type, int id) {
  if (!QuickChat::IsKnown(static_cast<int>(type), id)) return;
  const bool emoji = type == State::ChatMsgType::chat_msg_type_expression;
  Expression->SetActive(emoji);
  Text->SetActive(!emoji);
  // Ids are padded to two digits: emoji 3 uses emoji_03, phrase 12 uses Info_Chat_Text_12.
  if (emoji)
    IconExpression->SetSpriteName(fmt::format("{}{:02}", strEmojiName, id));
  else
    LanguageUtil::SetText(IconText.Get(), fmt::format("{}{:02}", strTestName, id));
}

void SocialContactReceive::ShowSocialContactReceive() {
  Init();
  BubbleTools::SetActive(ExpressionCell.Get(), true, true);
  if (Expression->ActiveSelf()) KeepOnScreen(*Expression, expressionX_);
  if (Text->ActiveSelf()) KeepOnScreen(*Text, textX_);
  // A message arriving while the last one pops out takes the bubble over.
  if (hideCall_) hideCall_->Cancel();
  // Otherwise the earlier pop-out's HideUp would clear isShow while the new message is showing.
  if (hideUpCall_) hideUpCall_->Cancel();
  hideCall_ = After(kShowTime, [this] { HideSocialContactReceive(); });
  isShow = true;
}

void SocialContactReceive::HideSocialContactReceive() {
  BubbleTools::SetActive(ExpressionCell.Get(), false, true);
  if (hideUpCall_) hideUpCall_->Cancel();
  hideUpCall_ = After(kHideTime, [this] { HideUp(); });
}

void SocialContactReceive::KeepOnScreen(Node& content, float homeX) {
  glm::vec3 at = content.LocalPosition();
  // Back home first, so that the shift is measured from the template's place and does not add up
  // from message to message.
  content.SetLocalPosition({homeX, at.y, at.z});
  Ref<UIRoot> root = GetComponentInParent<UIRoot>(true);
  Ref<UIWidget> card;
  for (const auto& child : content.Children())
    if ((card = child->GetComponent<UIWidget>())) break;
  if (!root || !card) return;
  // The card's edges in the root's layout pixels, and layout pixels in the units of the card's
  // parent, all measured at the bubble's full size.
  const glm::vec3 scale = ExpressionCell->LocalScale();
  ExpressionCell->SetLocalScale(glm::vec3(1));
  glm::vec3 corners[4];
  card->WorldCorners(corners);
  const Node& space = root->GetNode();
  const Node& parent = *content.Parent();
  const float left = space.InverseTransformPoint(corners[0]).x;
  const float right = space.InverseTransformPoint(corners[2]).x;
  const float unit = parent.InverseTransformPoint(space.TransformPoint({1, 0, 0})).x -
                     parent.InverseTransformPoint(space.TransformPoint({0, 0, 0})).x;
  ExpressionCell->SetLocalScale(scale);
  // With a layout 1000 wide and a margin of 20, half is 480; a right edge at 500 then gives a
  // shift of -20.
  const float half = root->LayoutSize().x * 0.5f - static_cast<float>(screenMargin);
  float shift = 0;
  // The left side is tested first, so a card too wide for both limits is aligned to the left one.
  if (left < -half)
    shift = -half - left;
  else if (right > half)
    shift = half - right;
  content.SetLocalPosition({homeX + shift * unit, at.y, at.z});
}

void SocialContactReceive::HideUp() {
  isShow = false;
  onHideUp.Fire();
}

}  // namespace brisvane
