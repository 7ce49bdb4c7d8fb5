/*
 * Moves quick-chat messages between the network and two bubbles. A pick is checked, sent and shown
 * on the own bubble without waiting for an answer. A received message goes through Enqueue into a
 * queue, and UpdateChatQueue takes the scene's queue to the rival's bubble whenever that is
 * hidden. SetBubbles has to come first: without it picks are still sent, but nothing shows and the
 * queue is not emptied.
 */
#include "game/panels/chat/quick_chat.h"

#include "engine/core/log.h"
#include "game/battle/play/play_scene_data.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/chat/social_contact_receive.h"
#include "game/wire/match.wire.h"

namespace brisvane {

bool QuickChat::IsKnown(int type, int id) {
  switch (type) {
    case static_cast<int>(State::ChatMsgType::chat_msg_type_expression):
      return id >= 1 && id <= EMOJI_COUNT;
    case static_cast<int>(State::ChatMsgType::chat_msg_type_text):
      return id >= 1 && id <= Text_COUNT;
    default: return false;
  }
}

void QuickChat::Enqueue(std::deque<wire::CCChatInfo>& queue, const wire::CCChatInfo& info) {
  if (!IsKnown(info.MsgType(), info.MsgId())) {
    Log::Warning("chat message dropped: type {} id {}", info.MsgType(), info.MsgId());
    return;
  }
  queue.push_back(info);
  while (queue.size() > kQueueKept) queue.pop_front();
}

void QuickChat::SetBubbles(SocialContactReceive* self, SocialContactReceive* rival) {
  self_ = Ref<SocialContactReceive>(self);
  rival_ = Ref<SocialContactReceive>(rival);
}

void QuickChat::OnSendPlayerChat(State::ChatMsgType type, int id) {
  if (!IsKnown(static_cast<int>(type), id)) return;
  TavrinNetWork::NetMgr().SendPlayerChatRequest(TimeUtil::CurrentTimeMills_Server(),
                                                static_cast<int32_t>(type), id);
  OnReceiveChatData(self_.Get(), type, id);
}

void QuickChat::OnReceiveChatData(SocialContactReceive* bubble, State::ChatMsgType type, int id) {
  if (bubble == nullptr || !IsKnown(static_cast<int>(type), id)) return;
  bubble->SetChatMsgInfo(type, id);
  bubble->ShowSocialContactReceive();
}

void QuickChat::UpdateChatQueue() {
  PlaySceneData* scene = GameData::Instance().PlaySceneData();
  if (scene == nullptr || !rival_ || rival_->isShow) return;
  std::deque<wire::CCChatInfo>& queue = scene->ChatQueue();
  // Showing a message sets isShow and ends the loop; one that IsKnown refuses leaves the bubble
  // hidden, so the next is tried in the same frame.
  while (!queue.empty() && !rival_->isShow) {
    // A copy, since pop_front destroys the element.
    const wire::CCChatInfo info = queue.front();
    queue.pop_front();
    OnReceiveChatData(rival_.Get(), static_cast<State::ChatMsgType>(info.MsgType()), info.MsgId());
  }
}

}  // namespace brisvane
