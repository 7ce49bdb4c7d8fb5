#pragma once
// Turning models in the screens' 3D views. RotateSelf spins its node about one of twelve axes,
// smoothly or in steps of `intervalAngle`; RotateToCam keeps an effect turned about its own up
// axis toward the battle's bullet-effect camera.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class RotateSelf : public Component {
 public:
  BRISVANE_MEMBER_ENUM(RotateMode, NoIntervalAngle = 1, IntervalAngle = 2)
  BRISVANE_MEMBER_ENUM(RotateDirection, X_P = 1, Y_P = 2, Z_P = 3, X_N = 4, Y_N = 5, Z_N = 6,
                       XY_P = 7, XZ_P = 8, YZ_P = 9, XY_N = 10, XZ_N = 11, YZ_N = 12)
  static void Describe(Class<RotateSelf>& c);

  // The axis of a direction; a value outside the table changes nothing.
  void SetDirection(RotateDirection direction);
  // The step orientations, 360 / intervalAngle of them; an angle outside 1 to 360 is clamped.
  void SetIntervalAngleVector3();

  RotateMode rotateMode = RotateMode::NoIntervalAngle;
  RotateDirection rotateDirection = RotateDirection::Y_P;
  float rotateSpeed = 60;  // degrees a second, or steps a second in step mode
  int intervalAngle = 10;  // degrees a step
  glm::vec3 directionVector3{0, 1, 0};
  std::vector<glm::vec3> intervalAngleVector3;
  float time = 0;  // the step clock

 protected:
  void OnStarted() override;
  void OnFrame() override;
};

class RotateToCam : public Component {
 public:
  static void Describe(Class<RotateToCam>&) {}
  // The yaw in degrees that turns the local forward axis toward a point of the node's space, or
  // none when the point lies straight above or below.
  static bool YawToward(glm::vec3 local, float& degrees);

  Ref<Node> bulletCam;

 protected:
  void OnStarted() override;
  void OnFrame() override;
};

}  // namespace brisvane
