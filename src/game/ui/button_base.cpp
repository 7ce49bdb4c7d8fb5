/*
 * Turns the touch reports of a node into the button's events and its press feedback. Init connects
 * the listener at start; a press then runs through OnPressBtn and TouchStep to SetState, a release
 * through LeaveStep to the same place, and TweenTo plays the change. m_active gates the events and
 * the feedback they start, while m_ButtonIsPressed remembers the last report so that a repeated
 * press is not taken for a new touch.
 */
#include "game/ui/button_base.h"

#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_sprite.h"
#include "game/frame/dev/debugger_util.h"

namespace brisvane {

namespace {

// Used both for the look at rest and as the target of a release, so the two cannot drift apart.
constexpr Color kRestingBlue{0, 0, 1, 1};

const char* Text(bool value) { return value ? "True" : "False"; }

// Moves the tweened property of node from its current value to `to`.
template <class T, class V>
void TweenTo(Node& node, float duration, V from, V to) {
  // One tween component is reused for each property. Starting from the current value lets a quick
  // release turn back smoothly: let go at scale 0.95, the button grows from 0.95 to 1.
  Ref<T> tween = node.GetComponent<T>();
  T* t = tween ? tween.Get() : node.AddComponent<T>();
  t->from = from;
  t->to = to;
  t->duration = duration;
  t->style = TweenStyle::Once;
  t->PlayForward();
  t->ResetToBeginning();
}

Color ColorOf(Node& node) {
  Ref<UIWidget> widget = node.GetComponent<UIWidget>();
  return widget ? widget->GetColor() : Color::White();
}

}  // namespace

void ButtonBase::Describe(Class<ButtonBase>& c) {
  c.Field("extraInfo", &ButtonBase::extraInfo)
      .Field("canPlayAudio", &ButtonBase::canPlayAudio)
      .Field("m_active", &ButtonBase::m_active)
      .Field("index", &ButtonBase::index)
      .Field("indexInList", &ButtonBase::indexInList)
      .Field("tweenerType", &ButtonBase::tweenerType)
      .Field("tweenDuration", &ButtonBase::tweenDuration)
      .Field("PressedEuler", &ButtonBase::PressedEuler)
      .Field("PressedScale", &ButtonBase::PressedScale)
      .Field("PressedAlpha", &ButtonBase::PressedAlpha)
      .Field("PressedColor", &ButtonBase::PressedColor)
      .Field("onClick", &ButtonBase::onClick);
}

ButtonBase* ButtonBase::Get(Node& obj) {
  Ref<ButtonBase> button = obj.GetComponent<ButtonBase>();
  return button ? button.Get() : obj.AddComponent<ButtonBase>();
}

namespace {

// A colour-tweened button rests blue: its first child's sprite takes the colour it tweens back to.
void RestBlue(Node& btnObj) {
  // The first child is also the one SetState tweens by default, so the colour set here is on the
  // node that will later change.
  if (btnObj.ChildCount() == 0) return;
  if (Ref<UISprite> sprite = btnObj.Child(0)->GetComponent<UISprite>())
    sprite->SetColor(kRestingBlue);
}

}  // namespace

ButtonBase* ButtonBase::Prepare(Node* btnObj, TweenType type) {
  if (btnObj == nullptr) {
    Log::Error("btnTrans is null");
    return nullptr;
  }
  // A button added by Get begins with the default TweenScale, so the blue is applied here and not
  // left to OnCreated.
  if (type == TweenType::TweenColor) RestBlue(*btnObj);
  ButtonBase* button = Get(*btnObj);
  button->tweenerType = type;
  return button;
}

void ButtonBase::OnCreated() {
  if (tweenerType == TweenType::TweenColor) RestBlue(GetNode());
}

void ButtonBase::OnStarted() {
  Init();
  // This replaces a duration set earlier by the template or by code; another value has to be set
  // after the start.
  tweenDuration = 0.05f;
}

void ButtonBase::Init() {
  m_ButtonIsPressed = false;
  UIEventListener* listener = UIEventListener::Get(GetNode());
  // Clearing first keeps a second Init from connecting the button twice, which would run its
  // handlers twice for one click.
  listener->onPress.Clear();
  listener->onClick.Clear();
  listener->onDrag.Clear();
  listener->onPress.Add(this, &ButtonBase::OnPressBtn);
  listener->onClick.Add(this, &ButtonBase::OnClickBtn);
  listener->onDrag.Add(this, &ButtonBase::OnDragBtn);
  // A button in a list scrolls it when dragged, with no helper on the cell.
  listener->passesDrags = true;
}

// The two value arguments serve several kinds: tweenCol is the whole pressed colour for TweenAlpha
// too, and tweenScale holds Euler angles in degrees for TweenRotation.
void ButtonBase::SetTweenType(TweenType tweenType, Color tweenCol, glm::vec3 tweenScale) {
  switch (tweenType) {
    case TweenType::TweenScale: PressedScale = tweenScale; break;
    case TweenType::TweenColor: PressedColor = tweenCol; break;
    case TweenType::TweenAlpha: PressedAlpha = tweenCol; break;
    case TweenType::TweenRotation: PressedEuler = tweenScale; break;
    case TweenType::None: break;
  }
}

void ButtonBase::OnPressBtn(Node* /*obj*/, bool isPressing) {
  DebuggerUtil::Log(std::string(Text(isPressing)) + " - " + Text(m_ButtonIsPressed));
  if (isPressing) {
    // Repeated press reports start the feedback and OnTouch once, but fire OnPress each time. The
    // flag is updated last because this test needs the previous report.
    if (!m_ButtonIsPressed) TouchStep();
    if (m_active && !OnPress.Empty()) OnPress.Fire(this);
  } else {
    LeaveStep();
  }
  m_ButtonIsPressed = isPressing;
}

void ButtonBase::TouchStep() {
  DebuggerUtil::Log(std::string("Is Active: ") + Text(m_active));
  if (!m_active) return;
  SetState(TouchType::Press);
  if (!OnTouch.Empty()) {
    DebuggerUtil::Log("Go To On Touch");
    OnTouch.Fire(this);
  }
}

void ButtonBase::LeaveStep() {
  if (!m_active) return;
  SetState(TouchType::Leave);
  OnLeave.Fire(this);
}

void ButtonBase::OnClickBtn(Node* /*obj*/) {
  // Tested once, before the handlers: one that turns the button off does not stop the template's
  // action for this click.
  if (!m_active) return;
  OnClick.Fire(this);
  if (onClick) onClick.Invoke();
}

void ButtonBase::OnDragBtn(Node* /*obj*/, glm::vec2 delta) {
  if (m_active) OnDrag.Fire(this, delta);
}

void ButtonBase::SetState(TouchType touchType, Node* tweenerObj) {
  Node& target = tweenerObj != nullptr        ? *tweenerObj
                 : GetNode().ChildCount() > 0 ? *GetNode().Child(0)
                                              : GetNode();
  bool press = touchType == TouchType::Press;
  float d = tweenDuration;
  // A release goes to fixed resting values, not to those from before the press: a child laid out
  // at scale 1.2 comes to rest at 1.
  switch (tweenerType) {
    case TweenType::TweenScale:
      TweenTo<TweenScale>(target, d, target.LocalScale(), press ? PressedScale : glm::vec3(1));
      break;
    case TweenType::TweenColor:
      TweenTo<TweenColor>(target, d, ColorOf(target), press ? PressedColor : kRestingBlue);
      break;
    case TweenType::TweenAlpha:
      // Alpha is tweened as a whole colour, so the target's tint takes part as well and ends white
      // after a release.
      TweenTo<TweenColor>(target, d, ColorOf(target), press ? PressedAlpha : Color::White());
      break;
    case TweenType::TweenRotation:
      TweenTo<TweenRotation>(target, d, target.LocalEulerAngles(),
                             press ? PressedEuler : glm::vec3(0));
      break;
    case TweenType::None: break;
  }
}

}  // namespace brisvane
