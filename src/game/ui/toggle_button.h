#pragma once
// An ON/OFF toggle of the screen-space interface: a sliding image and a status text. Its control
// in the template calls DoToggle.

#include "engine/core/color.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class ToggleButton : public Component {
 public:
  static void Describe(Class<ToggleButton>& c);

  // Slides the image to the other side in 0.1 s and flips the text between "OFF" and "ON".
  void DoToggle();

  Ref<Node> ToggleImage;  // carries a canvas image
  Ref<Node> TextTstatus;  // carries a canvas text
  Color ToggleOffColor = Color::White();
  bool Status = false;
};

}  // namespace brisvane
