/*
 * Keeps an on/off state and moves a knob to match it. Taps, releases after a drag and Refresh go
 * through SetSwitchPos, which settles the ends, tells the listeners, stores the state, and then
 * places the knob or starts a glide that OnAfterFrame carries out.
 */
#include "game/ui/ui_switch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

void UISwitch::Describe(Class<UISwitch>& c) {
  c.Field("isOn", &UISwitch::mIsOn)
      .Field("onSide", &UISwitch::onSide)
      .Field("direct", &UISwitch::direct)
      .Field("setPosManually", &UISwitch::setPosManually)
      .Field("onPos", &UISwitch::onPos)
      .Field("offPos", &UISwitch::offPos)
      .Field("target", &UISwitch::target)
      .Field("backGround", &UISwitch::backGround);
}

void UISwitch::IsOn(bool value) {
  // Listeners run before the state is stored: the argument is the new state, while IsOn() still
  // returns the old one.
  OnStateChange(value);
  mIsOn = value;
}

void UISwitch::SettlePositions() {
  // Runs once; without a track widget both ends keep the values they had.
  if (setPosManually || hasInitPos) return;
  hasInitPos = true;
  UIWidget* track = backGround ? backGround->GetComponent<UIWidget>().Get() : nullptr;
  if (track == nullptr) return;
  bool leftRight = direct == SwitchDirect::LeftRight;
  // Whole units: a 50-wide track gives ends at +-12.
  int q = (leftRight ? track->Width() : track->Height()) / 4;
  glm::vec3 on = leftRight ? glm::vec3(onSide == OnSideType::RightIsOn ? 1 : -1, 0, 0)
                           : glm::vec3(0, onSide == OnSideType::UpIsOn ? 1 : -1, 0);
  onPos = on * static_cast<float>(q);
  offPos = -onPos;
}

void UISwitch::SetSwitchPos(bool isOn, bool force) {
  SettlePositions();
  IsOn(isOn);
  if (!target) return;
  if (force) {
    target->SetLocalPosition(isOn ? onPos : offPos);
    move = false;
  } else {
    // The glide starts where the knob is now, so a flip halfway or a release after a drag causes
    // no jump.
    mStartPos = target->LocalPosition();
    t = 0;
    move = true;
  }
}

void UISwitch::OnAfterFrame() {
  if (!move || !target) return;
  t += Time::DeltaTime();
  if (t >= switchTime) {
    // Capped so that the last mix has factor 1 and lands exactly on the end.
    t = switchTime;
    move = false;
  }
  target->SetLocalPosition(glm::mix(mStartPos, mIsOn ? onPos : offPos, t / switchTime));
}

void UISwitch::OnPress(bool pressed) {
  if (!pressed && mPressed && mDrag && target) {
    glm::vec3 at = target->LocalPosition();
    // With ends at +-12 and on at the right, a knob let go at x = 3 is 9 from on and 15 from off,
    // so it goes on. A tie goes off.
    SetSwitchPos(glm::distance(at, onPos) < glm::distance(at, offPos), false);
    mDrag = false;
  }
  mPressed = pressed;
}

void UISwitch::OnDrag(glm::vec2 delta) {
  if (delta != glm::vec2(0)) mDrag = true;
  if (!target) return;
  SettlePositions();
  glm::vec3 at = target->LocalPosition();
  if (direct == SwitchDirect::LeftRight) {
    float limit = std::abs(onPos.x);
    at.x = std::clamp(at.x + delta.x, -limit, limit);
  } else {
    float limit = std::abs(onPos.y);
    at.y = std::clamp(at.y + delta.y, -limit, limit);
  }
  target->SetLocalPosition(at);
}

void UISwitch::OnClick() {
  if (!mDrag) SetSwitchPos(!mIsOn, false);
  mDrag = false;
}

}  // namespace brisvane
