#pragma once
// An on/off slide switch: the knob (`target`) glides between two ends of its track
// (`backGround`) in 0.2 s of game time, and can be tapped to flip or dragged and let go at the
// nearer end. Listeners hear every state that is set, changed or not.

#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"

namespace brisvane {

class UISwitch : public UIEventReceiver {
 public:
  BRISVANE_MEMBER_ENUM(OnSideType, LeftIsOn = 0, RightIsOn = 1, UpIsOn = 2, DownIsOn = 3)
  BRISVANE_MEMBER_ENUM(SwitchDirect, UpDown = 0, LeftRight = 1)

  static void Describe(Class<UISwitch>& c);

  bool IsOn() const { return mIsOn; }
  // Tells the listeners and stores the state; the knob stays until Refresh.
  void IsOn(bool value);
  // Puts the knob at its state's end at once.
  void Refresh() { SetSwitchPos(mIsOn, true); }

  void OnPress(bool pressed) override;
  void OnDrag(glm::vec2 delta) override;
  bool TakesDrags() const override { return true; }
  void OnClick() override;

  static constexpr float switchTime = 0.2f;  // seconds

  OnSideType onSide = OnSideType::RightIsOn;
  SwitchDirect direct = SwitchDirect::LeftRight;
  bool setPosManually = false;
  glm::vec3 onPos{0};
  glm::vec3 offPos{0};
  Ref<Node> target;
  Ref<Node> backGround;
  Event<bool> OnStateChange;

 protected:
  void OnStarted() override { Refresh(); }
  void OnAfterFrame() override;

 private:
  void SettlePositions();
  void SetSwitchPos(bool isOn, bool force);

  bool mIsOn = true;
  bool mPressed = false;
  bool mDrag = false;
  bool hasInitPos = false;
  bool move = false;
  glm::vec3 mStartPos{0};
  float t = 0;
};

}  // namespace brisvane
