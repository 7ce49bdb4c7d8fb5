#pragma once
// What a released shot strikes: rays from the eye toward each target plane's point, in turn, over
// 500 m against the layers a bullet hits. A target whose ray strikes nothing is set aside for the
// later rays. A face of the shooter's target is scored by its rings. The aim controller calls this
// with its eye, the plane points of the shot path and the targets in seat order.

#include <glm/glm.hpp>
#include <span>

#include "engine/core/ref.h"

namespace brisvane {

class Node;
class TargetBase;

struct ShotCastResult {
  bool canHit = false;  // a target face was struck
  glm::vec3 hitPos{0};  // where the flight ends
  int hitLayer = -1;    // the layer of what the shot rays struck, -1 for nothing
  int ringNumber = -1;  // the score; 0 on another seat's target, -1 off every target
  int ringIndex = -1;
  float hitDis = -1;
  Ref<Node> trsHit;  // what the last ray from the camera struck
};

class ShotCast {
 public:
  static constexpr float kRayLength = 500;    // metres
  static constexpr float kMissDistance = 60;  // metres along the first ray
  static constexpr float kOtherTargetDis = 1000;
  static constexpr int kParkedLayer = 1;

  // targets[0] is the shooter's own. No points (an aim that meets no plane) is a miss.
  static ShotCastResult Cast(glm::vec3 eye, glm::vec3 aim, std::span<const glm::vec3> points,
                             std::span<TargetBase* const> targets, glm::vec3 cameraPos);
  // One ray from beginPos toward hitPos on the default layers: the point and what it struck.
  // hitPos and trsHit are left as they are when it strikes nothing.
  static bool CheckHitPosByRay(glm::vec3 beginPos, glm::vec3& hitPos, Ref<Node>& trsHit);
};

}  // namespace brisvane
