/*
 * Turns presses and drags along the node's widget into a fraction from 0 to 1 and draws that
 * fraction. OnPress and OnDrag both go through SetFromTouch, which measures the touch in the
 * slider's own space and hands the fraction to SetValue. SetValue clamps, snaps and stores it, has
 * Show redraw the foreground and thumb, and then tells listeners.
 */
#include "engine/widgets/ui_slider.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"

namespace brisvane {

void UISlider::Describe(Class<UISlider>& c) {
  c.Field("value", &UISlider::value)
      .Field("foregroundWidget", &UISlider::foregroundWidget)
      .Field("thumb", &UISlider::thumb)
      .Field("direction", &UISlider::direction)
      .Field("numberOfSteps", &UISlider::numberOfSteps)
      .Field("onChange", &UISlider::onChange);
}

void UISlider::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    // N steps have N - 1 gaps between them: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    float steps = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * steps) / steps;
  }
  // Compared after snapping, so a drag that stays within one step fires nothing.
  if (v == value) return;
  value = v;
  // Redrawn before the events, so listeners find the thumb and foreground already at the new
  // value.
  Show();
  changed.Fire(value);
  if (onChange) onChange.Invoke();
}

void UISlider::Show() {
  auto widget = GetComponent<UIWidget>();
  if (!widget) return;
  UIRectangle r = widget->LocalRect();
  int axis = direction == UISliderDirection::Horizontal ? 0 : 1;
  if (Node* fg = foregroundWidget.Get()) {
    if (auto sprite = fg->GetComponent<UISprite>();
        sprite && sprite->Type() == UISpriteType::Filled) {
      sprite->SetFillAmount(value);
    } else if (auto w = fg->GetComponent<UIWidget>()) {
      float full = r.Size()[axis];
      int length = static_cast<int>(std::lround(full * value));
      axis == 0 ? w->SetWidth(length) : w->SetHeight(length);
    }
  }
  if (Node* t = thumb.Get()) {
    glm::vec3 p = t->LocalPosition();
    glm::vec3 local(0);
    local[axis] = r.min[axis] + r.Size()[axis] * value;
    if (t->Parent() == &GetNode()) {
      // A child needs no world space, which a dialog scaled to nothing has none of.
      p[axis] = local[axis];
    } else {
      // The thumb may sit under another node: place it through world space.
      glm::vec3 world = GetNode().TransformPoint(local);
      glm::vec3 inParent =
          t->Parent() != nullptr ? t->Parent()->InverseTransformPoint(world) : world;
      // Only the sliding axis is replaced; the thumb keeps its offset on the others.
      p[axis] = inParent[axis];
    }
    t->SetLocalPosition(p);
  }
}

void UISlider::SetFromTouch() {
  auto widget = GetComponent<UIWidget>();
  auto root = GetComponentInParent<UIRoot>(true);
  if (!widget || !root) return;
  glm::vec2 layout = root->ScreenToLayout(UICamera::CurrentTouch().position);
  glm::vec3 local = GetNode().InverseTransformPoint(root->GetNode().TransformPoint({layout, 0}));
  UIRectangle r = widget->LocalRect();
  int axis = direction == UISliderDirection::Horizontal ? 0 : 1;
  float size = r.Size()[axis];
  // A widget without extent would divide by zero. Touches beyond the ends give fractions outside 0
  // to 1, which SetValue clamps.
  if (size > 0) SetValue((local[axis] - r.min[axis]) / size);
}

void UISlider::OnPress(bool pressed) {
  if (pressed) SetFromTouch();
}

void UISlider::OnDrag(glm::vec2 /*delta*/) { SetFromTouch(); }

}  // namespace brisvane
