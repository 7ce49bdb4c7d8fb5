#pragma once
// The match panel's side of the quick chat: a pick from the board goes to the opponent and shows
// at once on the player's own bubble; the opponent's messages wait in the match's chat queue and
// show on the rival's bubble one at a time. A message is a kind (an emoji or a phrase) and a
// 1-based id; ids beyond the tables never reach a bubble, and the queue keeps only the newest few.

#include <cstddef>
#include <deque>

#include "engine/core/ref.h"
#include "game/frame/base/state.h"

namespace brisvane {

namespace wire {
class CCChatInfo;
}
class SocialContactReceive;

class QuickChat {
 public:
  static constexpr int EMOJI_COUNT = 16;
  static constexpr int Text_COUNT = 12;
  // Messages beyond this many waiting are dropped, oldest first.
  static constexpr std::size_t kQueueKept = 4;

  // Whether (type, id) names an emoji or a phrase that the tables hold.
  static bool IsKnown(int type, int id);
  // The receiving end: an unknown message is dropped, and the oldest go beyond kQueueKept.
  static void Enqueue(std::deque<wire::CCChatInfo>& queue, const wire::CCChatInfo& info);

  // The bubbles of the local player and of the opponent, as the panel placed them.
  void SetBubbles(SocialContactReceive* self, SocialContactReceive* rival);

  // Sends the message with the server clock's time and shows it on the own bubble.
  void OnSendPlayerChat(State::ChatMsgType type, int id);
  // Fills the bubble, when there is one, and shows it.
  static void OnReceiveChatData(SocialContactReceive* bubble, State::ChatMsgType type, int id);
  // Once a frame, after the panel's updates: while the rival's bubble is hidden, the oldest
  // waiting message shows on it.
  void UpdateChatQueue();

 private:
  Ref<SocialContactReceive> self_, rival_;
};

}  // namespace brisvane
