/*
 * Tints a widget to match the button's state and passes clicks on. OnPress and OnClick do nothing
 * while the button is disabled, and later colour changes go through TintTo, while a button created
 * disabled gets its colour directly.
 */
#include "engine/widgets/ui_button.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

void UIButton::Describe(Class<UIButton>& c) {
  c.Field("tweenTarget", &UIButton::tweenTarget)
      .Field("defaultColor", &UIButton::defaultColor)
      .Field("pressedColor", &UIButton::pressedColor)
      .Field("disabledColor", &UIButton::disabledColor)
      .Field("duration", &UIButton::duration)
      .Field("isEnabled", &UIButton::isEnabled)
      .Field("onClick", &UIButton::onClick);
}

UIWidget* UIButton::Target() const {
  Node* node = tweenTarget ? tweenTarget.Get() : &GetNode();
  return node != nullptr ? node->GetComponent<UIWidget>().Get() : nullptr;
}

void UIButton::OnCreated() {
  if (UIWidget* w = Target(); w != nullptr && !isEnabled) w->SetColor(disabledColor);
}

void UIButton::SetEnabled(bool enabled) {
  isEnabled = enabled;
  TintTo(enabled ? defaultColor : disabledColor, true);
}

void UIButton::TintTo(Color color, bool instant) {
  UIWidget* w = Target();
  if (w == nullptr) return;
  // A tint still running would go on writing its own colour over this one, so it is stopped first,
  // even before an instant change.
  Tweens::Kill(w);
  if (instant || duration <= 0) {
    w->SetColor(color);
    return;
  }
  Tweens::Tint(
      w, [w] { return w->GetColor(); }, [w](Color c) { w->SetColor(c); }, color, duration)
      .SetUnscaled()
      .SetEase(Ease::Linear);
}

void UIButton::OnPress(bool pressed) {
  if (!isEnabled) return;
  TintTo(pressed ? pressedColor : defaultColor, false);
}

void UIButton::OnClick() {
  if (!isEnabled) return;
  // Listeners of the event hear the click before the template's callback does.
  clicked.Fire(this);
  if (onClick) onClick.Invoke();
}

}  // namespace brisvane
