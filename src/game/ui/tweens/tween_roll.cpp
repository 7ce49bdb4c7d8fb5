/*
 * Moves a value from a start to an end in one shared loop, with a class for each kind of target.
 * Starting a roll stores the target and both ends, and Begin rearms the clock. OnAfterFrame then
 * calls Step, followed by Apply while the roll runs or by Finish at its end. Progress lives in
 * mFactor, a 0..1 fraction except in a uniform-speed slider, which keeps the slider's value there.
 */
#include "game/ui/tweens/tween_roll.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_slider.h"
#include "game/ui/bubble_cell_base.h"

namespace brisvane {
namespace {

// Reusing the component keeps two rolls of one type from writing to the same target. Listeners
// added to the earlier roll stay on it, since nothing here clears the events.
template <class T>
T* RollOn(Node& node) {
  auto existing = node.GetComponent<T>();
  return existing ? existing.Get() : node.AddComponent<T>();
}

// The number a label shows, cut to its whole part: a statistic of 61.5 rolls on from 61. Text that
// is no number starts from 0.
int64_t ShownWholeNumber(const UILabel& label) {
  // The integer parse comes first because a double holds every whole number exactly only up to
  // 2^53.
  if (std::optional<int64_t> whole = TryParseInt64(label.Text())) return *whole;
  const std::optional<double> number = TryParseDouble(label.Text());
  return number ? SaturateToInt64(std::trunc(*number)) : 0;
}

}  // namespace

void TweenRollBase::Begin(float duration) {
  m_Duration = duration;
  mFactor = 0;
  mIsFinished = false;
  // Needed for a reused roll, which disabled itself when it last finished.
  SetEnabled(true);
}

bool TweenRollBase::Step(float dt) {
  // Without a duration, adding 2 carries the factor past 1, so the first step ends the roll and
  // nothing is divided by 0.
  mFactor += m_Duration > 0 ? dt / m_Duration : 2;
  // A factor of exactly 1 still counts as running. With a duration of 0.5 and frames of 0.125, the
  // fourth step reaches 1 and is applied, and the fifth finishes.
  if (mFactor <= 1) return false;
  mFactor = 1;
  return true;
}

void TweenRollBase::OnAfterFrame() {
  // The flag starts as true, so a roll that was never begun writes nothing.
  if (mIsFinished) return;
  if (!Step(Time::UnscaledDeltaTime())) {
    Apply();
    return;
  }
  mIsFinished = true;
  Finish();
  SetEnabled(false);
}

// ---- numbers

void TweenNumberScroll::Describe(Class<TweenNumberScroll>& c) {
  c.Field("m_uiLabel", &TweenNumberScroll::m_uiLabel)
      .Field("strFormat", &TweenNumberScroll::strFormat);
}

void TweenNumberScroll::ScrollBegin(UILabel* label, float duration, int64_t endNumber,
                                    int64_t startNumber) {
  m_uiLabel = label;
  from = startNumber;
  to = endNumber;
  // A reused roll drops its earlier format here, so SetFormat has to be called after each start.
  isFormat = false;
  Begin(duration);
  // Puts the start on the label before the first frame and sets lastTemp, against which Apply
  // compares.
  Show(startNumber);
}

void TweenNumberScroll::SetFormat(std::string format) {
  strFormat = std::move(format);
  // The label is not rewritten here; the format shows from the next number written, at the latest
  // in Finish.
  isFormat = true;
}

void TweenNumberScroll::Show(int64_t number) {
  lastTemp = number;
  if (!m_uiLabel) return;
  m_uiLabel->SetText(isFormat ? Format(strFormat, number) : fmt::format("{}", number));
}

bool TweenNumberScroll::Step(float dt) {
  // Nothing to count: over at once.
  if (std::llabs(to - from) < 1) {
    mFactor = 1;
    return true;
  }
  return TweenRollBase::Step(dt);
}

void TweenNumberScroll::Apply() {
  // In doubles from the start, so that large numbers keep their last digits.
  double value = static_cast<double>(from) + static_cast<double>(to - from) *
                                                 std::clamp(static_cast<double>(mFactor), 0.0, 1.0);
  // The cast cuts the fraction: from 0 to 10 at a factor of 0.25 gives 2.5 and shows 2. The clamp
  // keeps rounding of large doubles from passing either end.
  int64_t shown = std::clamp(static_cast<int64_t>(value), std::min(from, to), std::max(from, to));
  // The label is rewritten only when the whole number changes, not on every frame.
  if (shown != lastTemp) Show(shown);
}

void TweenNumberScroll::Finish() {
  // Always written: the label may have changed since the last number this roll showed.
  Show(to);
  // Both events fire after the final number is written, so listeners find it on the label.
  OnFinishScroll.Fire();
  OnFinishScrollObj.Fire(&GetNode());
}

namespace TweenNumber {

TweenNumberScroll* StartScroll(UILabel* lable, int64_t endNumber, int64_t startNumer,
                               float duration) {
  if (lable == nullptr) return nullptr;
  if (duration <= 0) {
    lable->SetText(fmt::format("{}", endNumber));
    return nullptr;
  }
  // A label showing -5 yields -5 here, which the lower bound in the call below lifts to 0.
  if (startNumer < 0) startNumer = ShownWholeNumber(*lable);
  auto* roll = RollOn<TweenNumberScroll>(lable->GetNode());
  roll->ScrollBegin(lable, duration, std::max<int64_t>(endNumber, 0),
                    std::max<int64_t>(startNumer, 0));
  return roll;
}

void StartShake(UILabel* lable, int64_t number) {
  if (lable == nullptr) return;
  lable->SetText(fmt::format("{}", number));
  BubbleTools::SetActive(&lable->GetNode(), true, true, false);
}

}  // namespace TweenNumber

// ---- panel alpha

void TweenPanelAlpha::Describe(Class<TweenPanelAlpha>& c) {
  c.Field("m_uiPanel", &TweenPanelAlpha::m_uiPanel);
}

TweenPanelAlpha* TweenPanelAlpha::StartScroll(UIPanel* panel, float endValue, float startValue,
                                              float duration) {
  if (panel == nullptr) return nullptr;
  auto* roll = RollOn<TweenPanelAlpha>(panel->GetNode());
  roll->m_uiPanel = panel;
  roll->from = startValue;
  roll->to = endValue;
  // Only the clock is set here; the start alpha is not written, and the panel gets its first value
  // from OnAfterFrame.
  roll->Begin(duration);
  return roll;
}

void TweenPanelAlpha::Apply() {
  if (m_uiPanel) m_uiPanel->SetAlpha(std::lerp(from, to, std::clamp(mFactor, 0.0f, 1.0f)));
}

void TweenPanelAlpha::Finish() {
  if (m_uiPanel) m_uiPanel->SetAlpha(to);
  OnFinish.Fire();
}

// ---- size

void TweenSize::Describe(Class<TweenSize>& c) { c.Field("m_uiWidget", &TweenSize::m_uiWidget); }

TweenSize* TweenSize::StartScroll(UIWidget* widget, glm::vec2 endValue, glm::vec2 startValue,
                                  float duration) {
  if (widget == nullptr) return nullptr;
  auto* roll = RollOn<TweenSize>(widget->GetNode());
  roll->m_uiWidget = widget;
  roll->from = startValue;
  roll->to = endValue;
  roll->Begin(duration);
  return roll;
}

namespace {
// Dimensions are whole numbers, so the blended size is rounded before the cast, which alone would
// cut 99.9 to 99.
void Resize(UIWidget& widget, glm::vec2 size) {
  widget.SetDimensions(static_cast<int>(RoundHalfEven(size.x)),
                       static_cast<int>(RoundHalfEven(size.y)));
}
}  // namespace

void TweenSize::Apply() {
  if (m_uiWidget) Resize(*m_uiWidget, glm::mix(from, to, std::clamp(mFactor, 0.0f, 1.0f)));
}

void TweenSize::Finish() {
  // Writes the end size itself, not a blend, so the result does not depend on the last factor.
  if (m_uiWidget) Resize(*m_uiWidget, to);
  OnFinish.Fire();
}

// ---- slider

void TweenSlider::Describe(Class<TweenSlider>& c) {
  c.Field("m_uiSlider", &TweenSlider::m_uiSlider)
      .Field("m_TweenSliderType", &TweenSlider::m_TweenSliderType);
}

TweenSlider* TweenSlider::StartScroll(UISlider* slider, float endValue, float startValue,
                                      TweenSliderType tweenSliderType, float duration,
                                      float speed) {
  if (slider == nullptr) return nullptr;
  if (endValue < 0) {
    slider->SetValue(0);
    return nullptr;
  }
  // Read before the roll is set up, so a new roll can carry on from where the slider stands.
  if (startValue < 0) startValue = slider->Value();
  auto* roll = RollOn<TweenSlider>(slider->GetNode());
  roll->ScrollBegin(slider, tweenSliderType, duration, speed, std::clamp(startValue, 0.0f, 1.0f),
                    std::clamp(endValue, 0.0f, 1.0f));
  return roll;
}

void TweenSlider::ScrollBegin(UISlider* slider, TweenSliderType tweenSliderType, float duration,
                              float speed, float startValue, float endValue) {
  m_uiSlider = slider;
  m_TweenSliderType = tweenSliderType;
  from = startValue;
  to = endValue;
  Begin(duration);
  // This has to follow Begin, which resets mFactor to 0. In this mode the duration plays no part:
  // from 0.2 to 0.8 at a speed of 0.5 takes about 1.2 seconds.
  if (tweenSliderType == TweenSliderType::UniformSpeed) {
    m_Speed = startValue < endValue ? speed : -speed;
    mFactor = startValue;
  }
}

bool TweenSlider::Step(float dt) {
  if (m_TweenSliderType == TweenSliderType::UniformTime) return TweenRollBase::Step(dt);
  if (m_TweenSliderType != TweenSliderType::UniformSpeed) return false;
  mFactor += dt * m_Speed;
  // The sign of the speed tells which side of the end counts as passed, and an overshoot is pulled
  // back to the end. With equal ends and a positive speed argument, m_Speed is negative and the
  // first step finishes.
  if ((m_Speed > 0 && mFactor >= to) || (m_Speed <= 0 && mFactor <= to)) {
    mFactor = to;
    return true;
  }
  return false;
}

void TweenSlider::Apply() {
  if (!m_uiSlider) return;
  if (m_TweenSliderType == TweenSliderType::UniformTime)
    m_uiSlider->SetValue(std::lerp(from, to, std::clamp(mFactor, 0.0f, 1.0f)));
  else if (m_TweenSliderType == TweenSliderType::UniformSpeed)
    m_uiSlider->SetValue(mFactor);
}

void TweenSlider::Finish() {
  if (m_uiSlider) m_uiSlider->SetValue(to);
  OnFinish.Fire();
}

}  // namespace brisvane
