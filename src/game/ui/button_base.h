#pragma once
// The game's button: wires a widget's press, click and drag reports to handler lists, passing
// itself so that one handler can serve many buttons told apart by `index`, and answers a press
// with a short tween of scale, colour, alpha or rotation. A screen binds its click in the template,
// where a colour-tweened button also takes its resting blue:
//   <ButtonBase tweenerType="TweenColor" onClick="OnOkClick"/>
// SetClickEvent wires one in code, for a button made at run time.

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class ButtonBase : public Component {
 public:
  BRISVANE_MEMBER_ENUM(TouchType, Press = 0, Leave = 1)
  BRISVANE_MEMBER_ENUM(TweenType, TweenScale = 0, TweenColor = 1, TweenAlpha = 2, TweenRotation = 3,
                       None = 4)

  static void Describe(Class<ButtonBase>& c);

  // Adds `action` to the button on btnObj (made when missing) and sets its feedback. Wiring the
  // same action twice runs it twice a click. Null, logged, for no object.
  template <class C>
  static ButtonBase* SetClickEvent(Node* btnObj, C* owner, void (C::*action)(ButtonBase*),
                                   TweenType type = TweenType::TweenScale);
  // The button on the node, added when it has none.
  static ButtonBase* Get(Node& obj);

  bool isActive() const { return m_active; }
  void isActive(bool active) { m_active = active; }
  // Sets the pressed target of one feedback kind, leaving the kind in use as it is.
  void SetTweenType(TweenType tweenType, Color tweenCol, glm::vec3 tweenScale);
  // Connects the button to its node's touch reports, replacing what they held.
  void Init();

  void OnPressBtn(Node* obj, bool isPressing);
  void OnClickBtn(Node* obj);
  void OnDragBtn(Node* obj, glm::vec2 delta);
  // Starts the feedback tween on tweenerObj, or on the first child, or on the button itself.
  void SetState(TouchType touchType, Node* tweenerObj = nullptr);

  std::string extraInfo;
  bool canPlayAudio = false;
  int index = 0;
  int indexInList = 0;
  bool m_ButtonIsPressed = false;
  TweenType tweenerType = TweenType::TweenScale;
  float tweenDuration = 0.1f;  // seconds; 0.05 from the first frame on
  glm::vec3 PressedEuler{0, 0, 45};
  glm::vec3 PressedScale{0.9f};
  Color PressedAlpha{1, 1, 1, 0.6f};
  Color PressedColor{0, 0, 0.8f, 1};

  Event<ButtonBase*> OnClick, OnPress, OnLeave, OnTouch;
  // The template's action for a click, run after the OnClick handlers.
  Callback onClick;
  Event<ButtonBase*, glm::vec2> OnDrag;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  static ButtonBase* Prepare(Node* btnObj, TweenType type);
  void TouchStep();
  void LeaveStep();

  bool m_active = true;
};

template <class C>
ButtonBase* ButtonBase::SetClickEvent(Node* btnObj, C* owner, void (C::*action)(ButtonBase*),
                                      TweenType type) {
  ButtonBase* button = Prepare(btnObj, type);
  if (button != nullptr) button->OnClick.Add(owner, action);
  return button;
}

}  // namespace brisvane
