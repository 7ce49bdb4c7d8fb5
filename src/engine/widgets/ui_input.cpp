#include "engine/widgets/ui_input.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/utf8.h"

namespace brisvane {

namespace {
Ref<UIInput>& Selected() {
  static Ref<UIInput> selected;
  return selected;
}
constexpr double kBlink = 0.5;  // seconds of real time per caret phase
}  // namespace

void UIInput::Describe(Class<UIInput>& c) {
  c.Field("label", &UIInput::label)
      .Field("value", &UIInput::value)
      .Field("defaultText", &UIInput::defaultText)
      .Field("defaultColor", &UIInput::defaultColor)
      .Field("characterLimit", &UIInput::characterLimit)
      .Field("onSubmit", &UIInput::onSubmit)
      .Field("onChange", &UIInput::onChange);
}

UIInput* UIInput::Selection() { return Selected().Get(); }
bool UIInput::IsSelected() const { return Selected().Get() == this; }

UILabel* UIInput::Label() const {
  Node* node = label ? label.Get() : &GetNode();
  return node != nullptr ? node->GetComponent<UILabel>().Get() : nullptr;
}

void UIInput::OnCreated() {
  if (UILabel* l = Label()) {
    l->SetSupportEncoding(false);
    textColor_ = l->GetColor();
  }
  Show();
}

void UIInput::OnDisabled() {
  if (IsSelected()) SetSelected(false);
}

void UIInput::SetValue(std::string_view text) {
  std::u32string chars = DecodeUtf8(text);
  if (characterLimit > 0 && chars.size() > static_cast<std::size_t>(characterLimit))
    chars.resize(static_cast<std::size_t>(characterLimit));
  std::string clean = EncodeUtf8(chars);  // broken bytes become marks here, once
  if (clean == value) return;
  value = std::move(clean);
  Show();
  changed.Fire(value);
  if (onChange) onChange.Invoke();
}

void UIInput::SetSelected(bool selected) {
  if (selected == IsSelected()) return;
  if (selected) {
    if (UIInput* other = Selection()) other->SetSelected(false);
    Selected() = this;
    selectedAt_ = Time::UnscaledTime();
  } else {
    Selected() = {};
  }
  Show();
}

void UIInput::Show() {
  UILabel* l = Label();
  if (l == nullptr) return;
  caretShown_ = IsSelected() && std::fmod(Time::UnscaledTime() - selectedAt_, 2 * kBlink) < kBlink;
  if (value.empty() && !IsSelected()) {
    l->SetText(defaultText);
    l->SetColor(defaultColor);
    return;
  }
  l->SetColor(textColor_);
  l->SetText(caretShown_ ? value + "|" : value);
}

void UIInput::OnFrame() {
  if (!IsSelected()) return;
  // A touch that began on something else ends the typing.
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && UICamera::LastHit().Get() != &GetNode()) {
      SetSelected(false);
      return;
    }
  }
  std::string text = value;
  if (Input::GetKeyDown(Key::Backspace) && !text.empty()) {
    std::u32string chars = DecodeUtf8(text);
    chars.pop_back();
    text = EncodeUtf8(chars);
  }
  for (char c : Input::Text())
    if (c != '\n' && c != '\r') text.push_back(c);
  SetValue(text);
  if (Input::GetKeyDown(Key::Enter)) {
    SetSelected(false);
    submitted.Fire(value);
    if (onSubmit) onSubmit.Invoke();
    return;
  }
  bool caret = std::fmod(Time::UnscaledTime() - selectedAt_, 2 * kBlink) < kBlink;
  if (caret != caretShown_) Show();
}

}  // namespace brisvane
