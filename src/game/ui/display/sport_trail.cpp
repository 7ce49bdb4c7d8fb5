#include "game/ui/display/sport_trail.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "game/ui/display/rotate_self.h"

namespace brisvane {

void SportTrail::Describe(Class<SportTrail>& c) {
  c.Field("rotateSpeed", &SportTrail::rotateSpeed)
      .Field("rotateSpeedSlowRate", &SportTrail::rotateSpeedSlowRate)
      .Field("poositionSpeed_AnimationCurve", &SportTrail::poositionSpeed_AnimationCurve)
      .Field("movePosition", &SportTrail::movePosition)
      .Field("arrStageTime", &SportTrail::arrStageTime)
      .Field("speed", &SportTrail::speed);
}

SportTrail::SportTrail() : poositionSpeed_AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 1}}) {}

void SportTrail::OnCreated() {
  rotateSelf = GetComponent<RotateSelf>();
  tweener = GetComponent<UITweener>();
  if (rotateSelf) rotateSelf->SetEnabled(false);
  if (tweener) tweener->SetEnabled(false);
  SetEnabled(false);
}

bool SportTrail::Ready() {
  if (movePosition.size() >= 4 && arrStageTime.size() >= 4 && rotateSelf) return true;
  Log::Warning(
      "SportTrail on {}: needs four movePosition entries and a RotateSelf; the trail is off",
      GetNode().Path());
  SetEnabled(false);
  return false;
}

void SportTrail::ResetTrail(SportMode sportMode) {
  if (!Ready()) return;
  Node& node = GetNode();
  if (sportMode == SportMode::Sport_Add_Rotate) {
    node.SetLocalPosition(movePosition[0]);
    stageIndex = 0;
    time = 0;
  } else {
    node.SetLocalPosition(movePosition[1]);
  }
  SetEnabled(sportMode == SportMode::Sport_Add_Rotate);
  rotateSelf->SetEnabled(sportMode == SportMode::Sport_Add_Rotate ||
                         sportMode == SportMode::Only_Rotate);
  if (tweener) tweener->SetEnabled(sportMode == SportMode::Self_Tween);
  node.SetLocalEulerAngles(glm::vec3(0));
}

void SportTrail::OnFrame() {
  if (movePosition.size() < 4 || arrStageTime.size() < 4 || !rotateSelf) {
    Ready();
    return;
  }
  Node& node = GetNode();
  time += Time::DeltaTime() * speed;
  if (time > 1) {
    stageIndex = 0;
    time = 0;
    node.SetLocalEulerAngles(glm::vec3(0));
  }
  if (time > arrStageTime[static_cast<std::size_t>(stageIndex)])
    stageIndex = std::min(stageIndex + 1, 3);
  rotateSelf->rotateSpeed = rotateSpeed * (time >= arrStageTime[0] ? rotateSpeedSlowRate : 1.0f);
  const auto& [a, b] = arrStagePosition[static_cast<std::size_t>(stageIndex)];
  node.SetLocalPosition(glm::mix(movePosition[static_cast<std::size_t>(a)],
                                 movePosition[static_cast<std::size_t>(b)],
                                 poositionSpeed_AnimationCurve.Evaluate(time)));
}

}  // namespace brisvane
