#pragma once
// A player's chat bubble in the match panel: it shows one emoji or phrase for a short while, a new
// message replacing the shown one and starting its time again, then pops out. Its card slides
// along beside the tail as far as it must to stay screenMargin inside the screen.

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/base/state.h"

namespace brisvane {

class UILabel;
class UISprite;

class SocialContactReceive : public Component {
 public:
  static void Describe(Class<SocialContactReceive>& c);

  static constexpr std::string_view strEmojiName = "emoji_";
  static constexpr std::string_view strTestName = "Info_Chat_Text_";
  static constexpr float kShowTime = 1.2f;  // seconds a message stays
  static constexpr float kHideTime = 0.2f;  // seconds of its pop-out

  // Finds the nodes and hides the cell without animation.
  void Init();
  // An emoji shows its sprite, a phrase its text in the current language; other kinds nothing.
  void SetChatMsgInfo(State::ChatMsgType type, int id);
  void ShowSocialContactReceive();
  void HideSocialContactReceive();

  bool isShow = false;
  // Called once the bubble has popped out.
  Event<> onHideUp;

  Ref<Node> ExpressionCell, Expression, Text;
  Ref<UISprite> IconExpression;
  Ref<UILabel> IconText;
  int screenMargin = 0;  // layout pixels

 protected:
  void OnStarted() override;

 private:
  void HideUp();
  // Moves the shown card (the node with a widget first among `content`'s children) back inside.
  void KeepOnScreen(Node& content, float homeX);
  bool inited_ = false;
  float expressionX_ = 0, textX_ = 0;  // the cards' places in the template
  TimedCallRef hideCall_, hideUpCall_;
};

}  // namespace brisvane
