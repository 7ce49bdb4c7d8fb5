#pragma once
// Puts the quick chat and the start wait on screen for the gallery: each bubble shows a message
// as the scene starts, and the start wait counts down to a start some seconds ahead, sending its
// ready message first and waiting for the rival once the answer would have come.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/panels/chat/social_contact_receive.h"
#include "game/panels/pause/ui_battle_scene_waitting_game_start.h"

namespace brisvane::showroom {

class ChatShowroom : public Component {
 public:
  static void Describe(Class<ChatShowroom>& c);

  Ref<SocialContactReceive> Self, Rival;
  int SelfEmoji = 0;  // shown on the own bubble; 0 for none
  int RivalText = 0;  // the phrase on the rival's; 0 for none
  Ref<UIBattleSceneWaittingGameStart> Wait;
  float StartIn = 0;   // seconds until the match would start
  float AnswerIn = 0;  // seconds until the ready answer would come

 protected:
  void OnStarted() override;
};

}  // namespace brisvane::showroom
