/*
 * Finds what a shot strikes in two stages. Rays from the eye, one per plane point, settle the
 * layer and the score; a ray from the camera then settles where the flight ends and which node it
 * reports. The first stage moves missed targets to another layer for a while, and the second must
 * see them restored.
 */
#include "game/battle/shot_cast.h"

#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/battle/bullet_properties.h"
#include "game/battle/target_base.h"
#include "game/frame/net_helper.h"
#include "game/frame/scene_name_util.h"

namespace brisvane {
namespace {

// The layers of a subtree, set aside so that later rays pass through it, and each put back.
class ParkedLayers {
 public:
  void Park(Node& root) {
    // The layers are saved before they are overwritten, or there would be nothing to restore.
    Save(root);
    root.SetLayerRecursively(ShotCast::kParkedLayer);
  }
  ~ParkedLayers() {
    for (auto& [node, layer] : saved_) {
      if (node) node->SetLayer(layer);
    }
  }

 private:
  void Save(Node& node) {
    saved_.emplace_back(Ref<Node>(&node), node.Layer());
    for (const auto& child : node.Children()) Save(*child);
  }
  std::vector<std::pair<Ref<Node>, int>> saved_;
};

}  // namespace

// hitPos is both the point aimed through and the result. Any strike updates it and trsHit, but
// only one on the target layer returns true.
bool ShotCast::CheckHitPosByRay(glm::vec3 beginPos, glm::vec3& hitPos, Ref<Node>& trsHit) {
  RaycastHit hit;
  if (!Physics::Raycast(beginPos, hitPos - beginPos, hit)) return false;
  hitPos = hit.point;
  trsHit = hit.node;
  return hit.node && hit.node->Layer() == SceneLayer::Target;
}

ShotCastResult ShotCast::Cast(glm::vec3 eye, glm::vec3 aim, std::span<const glm::vec3> points,
                              std::span<TargetBase* const> targets, glm::vec3 cameraPos) {
  ShotCastResult result;
  RaycastHit hit;
  bool struck = false;
  {
    // The enclosing block ends before the camera ray, so the destructor has put every saved layer
    // back by then.
    ParkedLayers parked;
    for (size_t i = 0; i < points.size() && !struck; ++i) {
      struck = Physics::Raycast(eye, points[i] - eye, hit, kRayLength,
                                static_cast<uint32_t>(SceneLayer::BulletHitLayerMask));
      // Once ray 0 misses target 0, that target can no longer stop ray 1 on its way to the next
      // plane.
      if (!struck && i < targets.size() && targets[i] != nullptr)
        parked.Park(targets[i]->GetNode());
    }
  }
  if (struck && hit.node) {
    result.hitLayer = hit.node->Layer();
    result.canHit = result.hitLayer == SceneLayer::Target;
    result.hitPos = NetHelper::FormatVector3(hit.point);
    Ref<TargetBase> target = hit.node->GetComponentInParent<TargetBase>(true);
    if (result.canHit && target && !targets.empty() && target.Get() == targets[0]) {
      result.ringNumber = target->CalculateRingVal(hit.point, result.ringIndex, result.hitDis);
    } else if (result.canHit && target) {
      result.ringNumber = 0;
      result.hitDis = kOtherTargetDis;
    }
  }
  // A ground hit keeps its real point. Otherwise, with the eye at the origin and a first point of
  // (0, 0, 10), the end becomes (0, 0, 60).
  if (!result.canHit && result.hitLayer != SceneLayer::Ground) {
    glm::vec3 first = points.empty() ? aim : points[0] - eye;
    result.hitPos = eye + BulletProperties::Normalized(first) * kMissDistance;
  }
  // The flight ends where the camera sees the end point, on whatever stands there.
  CheckHitPosByRay(cameraPos, result.hitPos, result.trsHit);
  return result;
}

}  // namespace brisvane
