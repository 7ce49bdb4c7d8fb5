/*
 * Fits the canvas family's button, slider and scroll rectangle onto the toolkit's own widgets.
 * Describe lists the fields a class exposes by name, and OnCreated turns them into the base
 * widget's state, so the fields need their values before OnCreated runs. From then on the slider
 * and the scroll rectangle convert between the base's units and the caller's, and report changes
 * through onValueChanged.
 */
#include "engine/widgets/canvas/canvas_controls.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"

namespace brisvane {

void CanvasButton::Describe(Class<CanvasButton>& c) {
  c.Base<UIButton>().Field("interactable", &CanvasButton::interactable);
}

void CanvasButton::OnCreated() {
  UIButton::OnCreated();
  if (!interactable) SetEnabled(false);
}

void CanvasSlider::Describe(Class<CanvasSlider>& c) {
  c.Base<UISlider>()
      .Field("minValue", &CanvasSlider::minValue)
      .Field("maxValue", &CanvasSlider::maxValue)
      .Field("wholeNumbers", &CanvasSlider::wholeNumbers);
}

void CanvasSlider::OnCreated() {
  UISlider::OnCreated();
  // The number the base reports is dropped: listeners get the value within the range, rounded just
  // as GetValue rounds it.
  changed.Add(this, [this](float) { onValueChanged.Fire(GetValue()); });
}

float CanvasSlider::GetValue() const {
  float v = minValue + (maxValue - minValue) * Value();
  return wholeNumbers ? std::round(v) : v;
}

void CanvasSlider::SetValueInRange(float v) {
  // The inverse of GetValue: in a range from 10 to 20, 15 becomes 0.5. An empty range would divide
  // by zero, so it gives 0.
  float span = maxValue - minValue;
  SetValue(span != 0 ? (v - minValue) / span : 0);
}

void CanvasScrollRect::Describe(Class<CanvasScrollRect>& c) {
  c.Base<UIScrollView>()
      .Field("content", &CanvasScrollRect::content)
      .Field("horizontal", &CanvasScrollRect::horizontal)
      .Field("vertical", &CanvasScrollRect::vertical)
      .Field("inertia", &CanvasScrollRect::inertia)
      .Field("movementType", &CanvasScrollRect::movementType)
      .Field("decelerationRate", &CanvasScrollRect::decelerationRate);
}

void CanvasScrollRect::OnCreated() {
  movement = horizontal && vertical ? UIScrollMovement::Unrestricted
             : horizontal           ? UIScrollMovement::Horizontal
                                    : UIScrollMovement::Vertical;
  restrictWithinPanel = movementType != ScrollMovementType::Unrestricted;
  dragEffect = !inertia                                      ? UIDragEffect::None
               : movementType == ScrollMovementType::Elastic ? UIDragEffect::MomentumAndSpring
                                                             : UIDragEffect::Momentum;
  // Speed that decays as exp(-deceleration * t) keeps decelerationRate of itself after one second,
  // so 0.135 gives about 2.0. At 0 or below the logarithm has no finite value, and from 1 up the
  // speed would never fall, so such rates leave deceleration as it was.
  if (decelerationRate > 0 && decelerationRate < 1) deceleration = -std::log(decelerationRate);
}

glm::vec3 CanvasScrollRect::ScrollPosition() const {
  return content ? content->LocalPosition() : glm::vec3(0);
}

void CanvasScrollRect::Shift(glm::vec2 delta) {
  if (!content) return;
  content->SetLocalPosition(content->LocalPosition() + glm::vec3(delta, 0));
  onValueChanged.Fire(NormalizedPosition());
}

glm::vec2 CanvasScrollRect::NormalizedPosition() const {
  UIPanel* panel = Panel();
  if (panel == nullptr) return {0, 1};
  UIRectangle region = panel->ClipRect(), b = Bounds();
  glm::vec2 spare = b.Size() - region.Size();
  // A viewport from 0 to 100 over content from -200 to 100 has 200 to spare, which gives 200 / 200
  // = 1 upwards, the top. An axis where the content fits has nothing to divide by and takes the
  // top left value.
  glm::vec2 p(spare.x > 0 ? (region.min.x - b.min.x) / spare.x : 0,
              spare.y > 0 ? (region.min.y - b.min.y) / spare.y : 1);
  return glm::clamp(p, glm::vec2(0), glm::vec2(1));
}

void CanvasScrollRect::SetNormalizedPosition(glm::vec2 position) {
  UIPanel* panel = Panel();
  if (panel == nullptr) return;
  StopMoving();
  UIRectangle region = panel->ClipRect(), b = Bounds();
  glm::vec2 spare = glm::max(b.Size() - region.Size(), glm::vec2(0));
  // Where the content's bottom left must be for the position asked.
  glm::vec2 wanted = region.min - spare * position;
  MoveRelative(wanted - b.min);
  StopMoving();
}

}  // namespace brisvane
