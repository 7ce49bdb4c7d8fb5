#pragma once
// The canvas family's controls: a button with click listeners, a slider between a minimum and a
// maximum, and a scroll rectangle that moves its content inside a clipping viewport.

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_slider.h"

namespace brisvane {

// `onClick` listeners are the button's `clicked` event; `interactable` is its enabled state.
class CanvasButton : public UIButton {
 public:
  static void Describe(Class<CanvasButton>& c);
  bool Interactable() const { return IsEnabled(); }
  void SetInteractable(bool value) { SetEnabled(value); }

 protected:
  void OnCreated() override;

 private:
  bool interactable = true;
};

// The value runs from `minValue` to `maxValue` (whole numbers with `wholeNumbers`).
class CanvasSlider : public UISlider {
 public:
  static void Describe(Class<CanvasSlider>& c);
  float GetValue() const;
  void SetValueInRange(float v);

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

 protected:
  void OnCreated() override;
};

BRISVANE_ENUM(ScrollMovementType, Unrestricted = 0, Elastic = 1, Clamped = 2)

// Sits on the viewport (a clipping panel) and moves `content`, a child of it.
class CanvasScrollRect : public UIScrollView {
 public:
  static void Describe(Class<CanvasScrollRect>& c);

  Ref<Node> content;
  bool horizontal = false, vertical = true, inertia = true;
  ScrollMovementType movementType = ScrollMovementType::Elastic;
  float decelerationRate = 0.135f;  // of the speed kept after a second
  Event<glm::vec2> onValueChanged;

  // 0 to 1 along each axis: (0, 1) shows the content's top left.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  void StopMovement() { StopMoving(); }

  glm::vec3 ScrollPosition() const override;

 protected:
  void OnCreated() override;
  void Shift(glm::vec2 delta) override;
};

}  // namespace brisvane
