#pragma once
// The small widgets of a match's heads-up panel that answer a shot or a tap: the range readout,
// the shoot-off rule banner, the out-of-range hint and the hints for a tap while shooting is not
// possible. The panel finds each by its child path and drives it; they show and hide through
// their cells' animations.

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/frame/base/state.h"

namespace brisvane {

class ButtonBase;
class NetQualityMgrByHeartbeat;
class Node;
class UILabel;

// The gun's effective range and the latest deviation beyond it, with an optional line of the
// link's delay and frame rate, and the manual text of the interaction record.
class ShootInfo : public Component {
 public:
  static void Describe(Class<ShootInfo>& c);

  void SetShootInfo(float range, float offset);
  // The delay line, or empty where nothing rates the link.
  static std::string DelayLine(const NetQualityMgrByHeartbeat* rater, float fps);

  float rangeVal = -1, offsetVal = -1;  // last shown
  Ref<UILabel> labNetDealy, rangeNum, offsetNum, labManualContent;

 protected:
  void OnStarted() override;
  void OnAfterFrame() override;
};

// The banner that tells the shoot-off's rule of the game mode for two seconds.
class ShootOff : public Component {
 public:
  static void Describe(Class<ShootOff>& c);

  void Init();
  void SetShootOffInfo(State::GameMode gameMode);
  void ShowShootOff();
  void HideShootOff();
  void HideUp();
  void UpdateLanguage() {}

  static constexpr float kShowSeconds = 2;

  Ref<Node> gShootOffTitle, gShootBg;
  Ref<UILabel> labShootOffInfo;
  Event<> onHideUp;
  bool isShowed = false;

 private:
  TimedCallRef pendingHide_;
};

// The hint that the target stands beyond the gun's effective range, with a close cross.
class RangeExceedHint : public Component {
 public:
  static void Describe(Class<RangeExceedHint>& c);

  void Init();
  void ShowUI();
  void HideUI();
  void OnClickCross(ButtonBase* button);

  bool isShowed = false;
};

// The hint shown where the player taps while it is the opponent's turn or a reply is awaited.
class PlayScreenResponse : public Component {
 public:
  static void Describe(Class<PlayScreenResponse>& c);

  void Init();
  void SetClickScreenResponse(State::ScreenResponseType type, glm::vec3 clickPosition);
  void ShowScreenResponse();
  void HideScreenResponse();

  static constexpr float kShowSeconds = 0.6f;

  std::map<State::ScreenResponseType, Ref<Node>> map_Tran;
  Ref<Node> tTurnOpponent, tWaitNetResponse;
  State::ScreenResponseType SCREEN_RESPONSE_TYPE = State::ScreenResponseType::Normal;

 private:
  Node* Hint(State::ScreenResponseType type) const;
  TimedCallRef pendingHide_;
};

}  // namespace brisvane
