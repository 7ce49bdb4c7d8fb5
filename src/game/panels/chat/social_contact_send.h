#pragma once
// The quick-chat board of the match panel: a button that opens a card of 16 emojis and 12
// phrases; a pick sends the message through the match panel and closes the card, as does a tap
// anywhere outside it once it has been open for a moment. The keys A and B open and close it.

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/frame/base/state.h"

namespace brisvane {

class ButtonBase;
class MyWrapContent;
class UIPlayGame;
class UIPanel;
class UISprite;

class SocialContactSend : public Component {
 public:
  static void Describe(Class<SocialContactSend>& c);

  static constexpr int EMOJI_COUNT = 16;
  static constexpr int Text_COUNT = 12;
  static constexpr int kTextsPerRow = 3;
  static constexpr float unlockTime = 0.4f;  // seconds in which outside taps do not close it
  static constexpr glm::vec2 BG_Area_Expand{680, 440};
  static constexpr glm::vec2 BG_Area_Shrink{100, 86};
  static constexpr std::string_view strEmojiName = "emoji_";

  // Gathers the board's own objects, builds both lists and finds the match panel above it.
  void Init();
  void ShowSocialContact();
  void HideSocialContact();
  // The chat button: closes the board when it is open, else opens it.
  void SwitchSocialContact();

  void OnClickEmoji(ButtonBase* button);
  void OnClickText(ButtonBase* button);
  // Any tap in the scene while the board is open.
  void OnAllClick(Node* clicked);

  bool IsShow = false;
  bool islock = false;
  // A tap on one of these never closes the board.
  std::vector<Ref<Node>> list_ScreenExceptObject;
  Ref<UIPlayGame> m_UIPlayGame;

  Ref<UISprite> bg;
  Ref<Node> btnSocial;
  Ref<UIPanel> emojiList, textList;  // the scroll views, faded in and out
  Ref<MyWrapContent> emojiGrid, textGrid;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  void BuildEmojiList();
  void BuildTextList();
  void OnEmojiItem(Node* cell, int place, int row);
  void OnTextItem(Node* cell, int place, int row);
  // Through the match panel, when the board lies in one.
  void Send(State::ChatMsgType type, int id);
  bool IsExcepted(const Node* clicked) const;
  void Unlock();

  bool inited_ = false;
  TimedCallRef unlockCall_;
};

}  // namespace brisvane
