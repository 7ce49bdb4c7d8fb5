#pragma once
// The motion-blur effect of the bullet-time camera, on its first child ("MotionBlurCam"): a switch
// that the chained bullet-time steps set through the component's enabled flag. Every step switches
// it off when it is made and nothing in the game switches it back on, so the effect never shows;
// it therefore draws nothing, and its camera (which renders no layer) only follows the bullet-time
// camera on and off.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class MotionBlur : public Component {
 public:
  static void Describe(Class<MotionBlur>&) {}
};

}  // namespace brisvane
