/*
 * Flips a toggle between ON and OFF, reading the current state from the status text; the Status
 * field is only written, as the last step.
 */
#include "game/ui/toggle_button.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

void ToggleButton::Describe(Class<ToggleButton>& c) {
  c.Field("ToggleImage", &ToggleButton::ToggleImage)
      .Field("TextTstatus", &ToggleButton::TextTstatus)
      .Field("ToggleOffColor", &ToggleButton::ToggleOffColor)
      .Field("Status", &ToggleButton::Status);
}

void ToggleButton::DoToggle() {
  if (!ToggleImage || !TextTstatus) return;
  // The two sides mirror each other around x = 0 of the parent: an image at x = 30 slides to -30
  // and keeps its y and z.
  glm::vec3 at = ToggleImage->LocalPosition();
  Tweens::MoveLocal(*ToggleImage, {-at.x, at.y, at.z}, 0.1f);
  UIWidget* image = ToggleImage->GetComponent<UIWidget>().Get();
  UILabel* text = TextTstatus->GetComponent<UILabel>().Get();
  if (text == nullptr) return;
  const bool turnOn = text->Text() == "OFF";
  if (!turnOn && text->Text() != "ON") return;
  // The ON colour is fixed here, while the OFF colour comes from the field.
  const Color look = turnOn ? Color{1, 0.9215686f, 0.0156863f, 1} : ToggleOffColor;
  if (image != nullptr) image->SetColor(look);
  text->SetColor(look);
  text->SetText(turnOn ? "ON" : "OFF");
  // Labels centre their lines vertically; only the side changes.
  text->SetAlignment(turnOn ? UITextAlignment::Left : UITextAlignment::Right);
  Status = turnOn;
}

}  // namespace brisvane
