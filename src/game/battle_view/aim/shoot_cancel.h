#pragma once
// The cancel-shot button of a match's heads-up panel: a tap on it, or the aiming finger slid onto
// it, abandons the aim. Its area is kept in the 720-wide touch frame so that the aim's touch
// positions can be tested against it every frame.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class ButtonBase;
class UIPlay;
class UIWidget;

class ShootCancel : public Component {
 public:
  static void Describe(Class<ShootCancel>& c);

  // Takes the area from the button's own widget and wires its click.
  void Init();
  // The area again from the button's widget where it stands now.
  void RefreshArea();
  void SetUIPlay(UIPlay* play);
  // An aiming touch in the standard touch frame; inside the area (edges included) it cancels.
  void UpdateTouchPos(glm::vec2 touchPos);
  void OnClickCancel(ButtonBase* button);
  // The widget's rectangle in the first widget root, in the touch frame. With a root and a window
  // it goes through the screen's pixels; else the root's x is scaled by 0.5625 over the aspect.
  void CalAreaPosition(UIWidget* widget);
  // A root position's x turned into the 720-wide touch frame, for the current window.
  static glm::vec2 StandardPosition(glm::vec2 oldPosition);
  // The same for a window of that width over height.
  static glm::vec2 StandardPosition(glm::vec2 oldPosition, float aspect);

  glm::vec2 AreaFirstPosition{0};   // lower left
  glm::vec2 AreaSecondPosition{0};  // upper right
  Ref<UIPlay> uiPlay;
};

}  // namespace brisvane
