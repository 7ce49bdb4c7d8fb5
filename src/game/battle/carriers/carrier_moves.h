#pragma once
// The simple carrier kinds: static, vertical, horizontal, flip-over, round, pendulum and tumbler.
// Each poses its moving node from the carrier's clock, speed and direction alone.

#include <glm/glm.hpp>
#include <vector>

#include "game/battle/carriers/target_move_base.h"

namespace brisvane {

class MeshCollider;

// Finders shared by the kinds: nullptr where the template lacks the node.
namespace carrier {
Node* FirstChild(Node* node);
Node* NamedChild(Node* node, std::string_view name);
}  // namespace carrier

class CarrierStatic : public TargetMoveBase {
 public:
  static void Describe(Class<CarrierStatic>& c) { c.Base<TargetMoveBase>(); }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
};

// The anchor slides from 2.5 m down to 1 m and back, movSpeed sweeps a second.
class VerticalMove : public TargetMoveBase {
 public:
  static void Describe(Class<VerticalMove>& c) { c.Base<TargetMoveBase>(); }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override;

  float dir = 1;
  static constexpr float topLimit = 2.5f;
  static constexpr float botomLimit = 1;
  float ctl = 0;
};

// The centre slides from x -1 to 1 and back, movSpeed sweeps a second.
class HorizontalMove : public TargetMoveBase {
 public:
  static void Describe(Class<HorizontalMove>& c) { c.Base<TargetMoveBase>(); }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override;
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;

  static constexpr float leftLimit = -1;
  static constexpr float rightLimit = 1;
  float dir = 1;
  float ctl = 0;
  Ref<Node> center;
};

// Up and hittable for movSpeed seconds, then down (turned -90 degrees about x, colliders off) for
// as long; each turn takes 0.2 s.
class FlipOver : public TargetMoveBase {
 public:
  static void Describe(Class<FlipOver>& c) { c.Base<TargetMoveBase>(); }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override;

  Ref<Node> targetTopPart;
  bool state = true;
  float _fChangeStartTime = 0;
  glm::vec3 _vtFromEuler{0};
  glm::vec3 _vtToEuler{0};
  std::vector<Ref<MeshCollider>> meshColliderList;

 private:
  void SetColliders(bool enabled);
};

// Turns about z at movSpeed * 57.325 degrees a second, times movDir.
class RoundMove : public TargetMoveBase {
 public:
  static void Describe(Class<RoundMove>& c) { c.Base<TargetMoveBase>(); }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override;
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;

  Ref<Node> _trsCenter;
};

// Swings about z between +movDir and -movDir degrees, a full period every 4 / movSpeed seconds.
class CarrierPendulum : public TargetMoveBase {
 public:
  static void Describe(Class<CarrierPendulum>& c) { c.Base<TargetMoveBase>(); }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override;
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;

  Ref<Node> _trsCenter;
  float ctl = 0;
  float angle = 0;
};

// Rocks its centre about _vtSwing from -movDir to movDir degrees and back, movSpeed sweeps a
// second.
class CarrierTumbler : public TargetMoveBase {
 public:
  static void Describe(Class<CarrierTumbler>& c) {
    c.Base<TargetMoveBase>().Field("center", &CarrierTumbler::center);
  }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override;
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;

  int dir = 1;
  Ref<Node> center;
  glm::vec3 _vtSwing{0, 0, 1};
  float ctl = 0;
};

}  // namespace brisvane
