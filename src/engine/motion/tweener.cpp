/*
 * Runs tweens that live as components on nodes. Enabling one puts it in a shared list, and
 * StepComponents advances the active ones each frame. Advance moves `factor_` between 0 and 1 by
 * the frame's share of the duration, Sample shapes it by curve or method, and the subclass's
 * OnUpdate writes the result to the node or widget. The sign of `amountPerDelta_` records the
 * direction of play.
 */
#include "engine/motion/tweener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/clock.h"
#include "engine/motion/tween_ease.h"
#include "engine/motion/tween_systems.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

namespace {
// A tweener enters when first enabled and leaves in its destructor, not when disabled. That is why
// OnEnabled looks for itself first and the step checks for active ones.
std::vector<UITweener*>& Live() {
  static std::vector<UITweener*> live;
  return live;
}

float Shape(TweenMethod method, float t) {
  switch (method) {
    case TweenMethod::Linear: return t;
    case TweenMethod::EaseIn: return Evaluate(Ease::InSine, t);
    case TweenMethod::EaseOut: return Evaluate(Ease::OutSine, t);
    case TweenMethod::EaseInOut: return Evaluate(Ease::InOutSine, t);
    case TweenMethod::BounceIn: return Evaluate(Ease::InBounce, t);
    case TweenMethod::BounceOut: return Evaluate(Ease::OutBounce, t);
  }
  return t;
}
}  // namespace

namespace TweenSystems {
void StepComponents() {
  // Tweeners made or destroyed during the step are seen next time.
  static std::vector<Ref<UITweener>> live;  // kept: a warm frame allocates nothing
  // Advance can run listeners that create or destroy tweeners and so change Live(). The copy keeps
  // the loop valid, and a destroyed tweener reads as null.
  live.assign(Live().begin(), Live().end());
  for (const Ref<UITweener>& ref : live) {
    UITweener* t = ref.Get();
    if (t != nullptr && t->ActiveAndEnabled()) t->Advance();
  }
}
}  // namespace TweenSystems

void UITweener::Describe(Class<UITweener>& c) {
  c.Field("duration", &UITweener::duration)
      .Field("delay", &UITweener::delay)
      .Field("style", &UITweener::style)
      .Field("method", &UITweener::method)
      .Field("animationCurve", &UITweener::animationCurve)
      .Field("ignoreTimeScale", &UITweener::ignoreTimeScale)
      .Field("tweenGroup", &UITweener::tweenGroup)
      .Field("onFinished", &UITweener::onFinished)
      .Action("PlayForward", &UITweener::PlayForward)
      .Action("PlayReverse", &UITweener::PlayReverse)
      .Action("ResetToBeginning", &UITweener::ResetToBeginning)
      .Action("Toggle", &UITweener::Toggle);
}

UITweener::~UITweener() { std::erase(Live(), this); }

void UITweener::OnEnabled() {
  TweenSystems::Ensure();
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
  // A negative start time means not yet started, so the next Advance counts the delay anew.
  startTime_ = -1;
}

// Sets the direction but leaves `factor_` alone, so reversing halfway carries on from the current
// value after the delay. Taking the absolute value first keeps repeated calls from flipping the
// direction.
void UITweener::Play(bool forward) {
  amountPerDelta_ = std::abs(amountPerDelta_) * (forward ? 1.0f : -1.0f);
  if (!Enabled()) SetEnabled(true);
  startTime_ = -1;
}

// The beginning depends on the direction: 1 when playing in reverse. The value is written at once,
// before any delay, so choose the direction first.
void UITweener::ResetToBeginning() {
  startTime_ = -1;
  factor_ = amountPerDelta_ < 0 ? 1.0f : 0.0f;
  Sample(factor_, false);
}

// Turns round from the current position; a running tweener does so without waiting for its delay
// again.
void UITweener::Toggle() {
  amountPerDelta_ = -amountPerDelta_;
  if (!Enabled()) SetEnabled(true);
}

void UITweener::Sample(float factor, bool /*finished*/) {
  float t = std::clamp(factor, 0.0f, 1.0f);
  // A curve with keys replaces the method altogether.
  OnUpdate(animationCurve.Empty() ? Shape(method, t) : animationCurve.Evaluate(t));
}

void UITweener::Advance() {
  double now = ignoreTimeScale ? Time::UnscaledTime() : Time::GameTime();
  float delta = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // The delay counts from the first step after enabling or playing; that step moves nothing.
  bool first = startTime_ < 0;
  if (first) startTime_ = now + delay;
  if (now < startTime_) return;
  // The frame in which the delay ends counts only the time past it: with a start at 10.1, now
  // 10.11 and a delta of 0.016, dt is 0.01, which moves a 0.5 second tween by 0.02.
  float dt = first ? 0.0f : std::min(delta, static_cast<float>(now - startTime_));
  float step = duration > 0 ? dt / duration : 1.0f;
  factor_ += step * static_cast<float>(Direction());
  if (style == TweenStyle::Loop) {
    // Keeps the remainder, so no time is lost at the seam: 1.03 becomes 0.03, and in reverse -0.02
    // becomes 0.98.
    factor_ -= std::floor(factor_);
  } else if (style == TweenStyle::PingPong) {
    if (factor_ > 1) {
      // The overshoot is reflected: 1.1 becomes 0.9, now heading down.
      factor_ = 2 - factor_;
      amountPerDelta_ = -std::abs(amountPerDelta_);
    } else if (factor_ < 0) {
      factor_ = -factor_;
      amountPerDelta_ = std::abs(amountPerDelta_);
    }
  } else if (Direction() > 0 ? factor_ >= 1 : factor_ <= 0) {
    factor_ = Direction() > 0 ? 1.0f : 0.0f;
    Sample(factor_, true);
    // Disabled before the listeners run, so one that plays this tweener again is not undone
    // afterwards.
    SetEnabled(false);
    finished.Fire(this);
    if (onFinished) onFinished.Invoke();
    return;
  }
  Sample(factor_, false);
}

void TweenPosition::Describe(Class<TweenPosition>& c) {
  c.Base<UITweener>()
      .Field("from", &TweenPosition::from)
      .Field("to", &TweenPosition::to)
      .Field("worldSpace", &TweenPosition::worldSpace);
}
namespace {

// Adds or reuses a tween of kind T on the node and plays it once from `from` to `to`.
template <class T, class V>
T* BeginTween(Node& node, float duration, V from, V to) {
  // A reused tween keeps its delay, method, curve and choice of clock, as only the fields below
  // are set.
  auto existing = node.GetComponent<T>();
  T* tween = existing ? existing.Get() : node.AddComponent<T>();
  tween->from = from;
  tween->to = to;
  tween->duration = duration;
  tween->style = TweenStyle::Once;
  // The direction has to be forward before the reset, which then starts at 0 and writes `from` to
  // the node straight away.
  tween->PlayForward();
  tween->ResetToBeginning();
  return tween;
}

}  // namespace

TweenPosition* TweenPosition::Begin(Node& node, float duration, glm::vec3 to) {
  // The start value is a local position, so a reused tween must leave world space before
  // BeginTween writes its first value.
  if (auto existing = node.GetComponent<TweenPosition>()) existing->worldSpace = false;
  return BeginTween<TweenPosition>(node, duration, node.LocalPosition(), to);
}

TweenScale* TweenScale::Begin(Node& node, float duration, glm::vec3 to) {
  return BeginTween<TweenScale>(node, duration, node.LocalScale(), to);
}

TweenColor* TweenColor::Begin(Node& node, float duration, Color to) {
  auto widget = node.GetComponent<UIWidget>();
  // Without a widget the tween starts from white, and OnUpdate has nothing to write to.
  return BeginTween<TweenColor>(node, duration, widget ? widget->GetColor() : Color::White(), to);
}

void TweenPosition::OnUpdate(float t) {
  glm::vec3 v = from + (to - from) * t;
  worldSpace ? GetNode().SetPosition(v) : GetNode().SetLocalPosition(v);
}

void TweenScale::Describe(Class<TweenScale>& c) {
  c.Base<UITweener>().Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}
void TweenScale::OnUpdate(float t) { GetNode().SetLocalScale(from + (to - from) * t); }

void TweenRotation::Describe(Class<TweenRotation>& c) {
  c.Base<UITweener>().Field("from", &TweenRotation::from).Field("to", &TweenRotation::to);
}
// Blends the angles one by one, not along the shortest way: 350 to 0 passes through 175, and 0 to
// 360 makes a full turn.
void TweenRotation::OnUpdate(float t) { GetNode().SetLocalEulerAngles(from + (to - from) * t); }

void TweenColor::Describe(Class<TweenColor>& c) {
  c.Base<UITweener>().Field("from", &TweenColor::from).Field("to", &TweenColor::to);
}
void TweenColor::OnUpdate(float t) {
  if (auto widget = GetComponent<UIWidget>()) {
    widget->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                      from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
  }
}

void TweenAlpha::Describe(Class<TweenAlpha>& c) {
  c.Base<UITweener>().Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
}
void TweenAlpha::OnUpdate(float t) {
  float a = from + (to - from) * t;
  // A widget takes precedence; a panel on the same node is faded only when there is no widget.
  if (auto widget = GetComponent<UIWidget>())
    widget->SetAlpha(a);
  else if (auto panel = GetComponent<UIPanel>())
    panel->SetAlpha(a);
}

}  // namespace brisvane
