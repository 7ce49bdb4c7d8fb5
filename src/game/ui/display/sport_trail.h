#pragma once
// The showcase motion of a rifle or a part in a screen's 3D view: over a 20-second cycle the model
// sweeps between four staged positions while it spins, fast for a moment and then slowly. Other
// modes hold it still, only spin it, or leave it to its own tween.

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class RotateSelf;
class UITweener;

class SportTrail : public Component {
 public:
  BRISVANE_MEMBER_ENUM(SportMode, Static = 0, Sport_Add_Rotate = 1, Only_Rotate = 2, Self_Tween = 3)
  static void Describe(Class<SportTrail>& c);
  SportTrail();

  // Restarts the motion for a mode. Without its four positions or its RotateSelf the trail stays
  // off, with a log.
  void ResetTrail(SportMode sportMode = SportMode::Sport_Add_Rotate);

  float rotateSpeed = 500;  // degrees a second at first
  float rotateSpeedSlowRate = 0.05f;
  KeyCurve poositionSpeed_AnimationCurve;  // progress of the cycle to progress of the sweep
  std::vector<glm::vec3> movePosition;     // four local positions
  static constexpr std::array<std::array<int, 2>, 4> arrStagePosition{
      {{0, 1}, {2, 1}, {2, 3}, {1, 3}}};
  std::vector<float> arrStageTime{0.04f, 0.3f, 0.75f, 0.1f};  // cycle progress at each stage's end
  float speed = 0.05f;                                        // cycle progress a second
  int stageIndex = 0;
  float time = 0;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  bool Ready();
  Ref<RotateSelf> rotateSelf;
  Ref<UITweener> tweener;
};

}  // namespace brisvane
