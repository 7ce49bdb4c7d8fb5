/*
 * Feeds sample messages and a start time straight to the widgets, with no match or server behind
 * them. The bubbles are filled first, as the wait may be left out.
 */
#include "showroom/chat_showroom.h"

#include "game/frame/time/time_util.h"
#include "game/panels/chat/quick_chat.h"
#include "game/panels/pause/ui_battle_scene_waitting_game_start.h"

namespace brisvane::showroom {

void ChatShowroom::Describe(Class<ChatShowroom>& c) {
  c.Field("Self", &ChatShowroom::Self)
      .Field("Rival", &ChatShowroom::Rival)
      .Field("SelfEmoji", &ChatShowroom::SelfEmoji)
      .Field("RivalText", &ChatShowroom::RivalText)
      .Field("Wait", &ChatShowroom::Wait)
      .Field("StartIn", &ChatShowroom::StartIn)
      .Field("AnswerIn", &ChatShowroom::AnswerIn);
}

void ChatShowroom::OnStarted() {
  if (SelfEmoji > 0)
    QuickChat::OnReceiveChatData(Self.Get(), State::ChatMsgType::chat_msg_type_expression,
                                 SelfEmoji);
  if (RivalText > 0)
    QuickChat::OnReceiveChatData(Rival.Get(), State::ChatMsgType::chat_msg_type_text, RivalText);
  if (!Wait || StartIn <= 0) return;
  using Step = UIBattleSceneWaittingGameStart::EuWaitStartStep;
  // StartIn is in seconds and the clock in milliseconds, so 2.5 becomes 2500.
  const int64_t start = TimeUtil::CurrentTimeMills_Server() + static_cast<int64_t>(StartIn * 1000);
  Wait->SetContent(Step::eu_sending_ready_rqt, start);
  // Both steps get the same `start`, so the countdown doesn't begin anew. Wait is checked again
  // because it may be gone by then.
  After(AnswerIn, [this, start] {
    if (Wait) Wait->SetContent(Step::eu_waiting_rival_enter, start);
  });
}

}  // namespace brisvane::showroom
