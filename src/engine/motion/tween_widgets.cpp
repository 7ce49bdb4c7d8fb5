/*
 * Binds the library's general tweens to widgets, panels and labels through their getters and
 * setters. The widget is also the tween's target, so the captured pointer is no longer used once
 * the widget is gone.
 */
#include "engine/motion/tween_widgets.h"

#include <fmt/format.h>

#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane::Tweens {

Tween& Fade(UIWidget& widget, float alpha, float duration) {
  UIWidget* w = &widget;
  return Float(
      w, [w] { return w->Alpha(); }, [w](float a) { w->SetAlpha(a); }, alpha, duration);
}

Tween& Fade(UIPanel& panel, float alpha, float duration) {
  UIPanel* p = &panel;
  return Float(
      p, [p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, alpha, duration);
}

Tween& Tint(UIWidget& widget, Color color, float duration) {
  UIWidget* w = &widget;
  // Five arguments select the general Tint, not this overload again.
  return Tint(
      w, [w] { return w->GetColor(); }, [w](Color c) { w->SetColor(c); }, color, duration);
}

Tween& Number(UILabel& label, int64_t from, int64_t to, float duration) {
  UILabel* l = &label;
  return Number(l, from, to, duration, [l](int64_t v) { l->SetText(fmt::format("{}", v)); });
}

Tween& Typing(UILabel& label, std::string text, float duration) {
  UILabel* l = &label;
  // Called only when the visible prefix changes, so the label is not set on every step.
  return Typing(l, std::move(text), duration, [l](const std::string& t) { l->SetText(t); });
}

}  // namespace brisvane::Tweens
