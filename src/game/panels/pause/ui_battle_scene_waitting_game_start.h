#pragma once
// The view over a match's scene while the match waits to start: first the client tells the
// server that it is ready ("Sending ready start message" with running dots), then it waits for
// the opponent to enter, counting the seconds down to the start. The battle root creates it,
// moves it to its second step when the server answers, and hides it when play starts.
// UIBattleSceneUpdateProc is the small label animation "Waitting server response..." that a
// waiting screen carries.

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UILabel;

class UIBattleSceneWaittingGameStart : public Component {
 public:
  BRISVANE_MEMBER_ENUM(EuWaitStartStep, eu_sending_ready_rqt = 0, eu_waiting_rival_enter = 1)
  static void Describe(Class<UIBattleSceneWaittingGameStart>& c);

  // The resource the battle root creates the view from.
  static constexpr const char* kResource = "BattleSceneUI/UIBattleSceneWaittingGameStart";

  // Stores the step; a positive stamp (server milliseconds) starts the count to it.
  void SetContent(EuWaitStartStep step, int64_t timeStamp);

  EuWaitStartStep m_euWaitStartStep = EuWaitStartStep::eu_sending_ready_rqt;
  float fRemainSec = 0;  // seconds until the match's start
  Ref<UILabel> labContent;

 protected:
  void OnFrame() override;
};

class UIBattleSceneUpdateProc : public Component {
 public:
  static void Describe(Class<UIBattleSceneUpdateProc>& c);

  Ref<UILabel> lab;
  std::string content;
  float dura = 0;  // grows twice as fast as time: the dots move every half second

 protected:
  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace brisvane
