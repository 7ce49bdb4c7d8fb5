#pragma once
// The turning carriers: the windmill, whose target slides out along one blade and back and then
// along the next while the hub turns; the three-target windmill, whose hub turns a fixed angle a
// frame; the S-type, whose arm swings the target over an upper and a lower arc in turn while the
// frame turns; and the frame-stepped S-type, whose target passes from one arm to the other.

#include <glm/glm.hpp>
#include <vector>

#include "game/battle/carriers/target_move_base.h"

namespace brisvane {

class CarrierWindmill : public TargetMoveBase {
 public:
  static void Describe(Class<CarrierWindmill>& c) {
    c.Base<TargetMoveBase>()
        .Field("bladesPos", &CarrierWindmill::bladesPos)
        .Field("anchor", &CarrierWindmill::anchor)
        .Field("center", &CarrierWindmill::center);
  }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override { Cal(CalMoveTime()); }
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;
  void Cal(float t);

  std::vector<Ref<Node>> bladesPos;  // one marker per blade, at its far point
  Ref<Node> anchor;
  Ref<Node> center;
  glm::vec3 _vtWindRotate{0, 0, 3};  // degrees a second about z, before movDir
};

// Its hub turns by movDir * movSpeed degrees every frame, so its speed follows the frame rate.
class CarrierWindmill3Target : public TargetMoveBase {
 public:
  static void Describe(Class<CarrierWindmill3Target>& c) {
    c.Base<TargetMoveBase>()
        .Field("anchor", &CarrierWindmill3Target::anchor)
        .Field("center", &CarrierWindmill3Target::center);
  }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override;
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;  // none

  Ref<Node> anchor;
  Ref<Node> center;
  Ref<Node> anchor1, anchor2, anchor3;  // the target's "Round1" to "Round3"
};

class CarrierSType : public TargetMoveBase {
 public:
  static void Describe(Class<CarrierSType>& c) {
    c.Base<TargetMoveBase>()
        .Field("center1", &CarrierSType::center1)
        .Field("center2", &CarrierSType::center2)
        .Field("anchor", &CarrierSType::anchor)
        .Field("center", &CarrierSType::center);
  }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override;
  void Init() override;
  void TargetMovType() override { Cal(CalMoveTime()); }
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;
  void Cal(float t);

  glm::vec3 topPos{0, -0.5f, 0};
  glm::vec3 downPos{0, 0.5f, 0};
  float topAngleTo = 230;
  float downAngleFrom = 180;
  float downAngleTo = 410;
  Ref<Node> center1;
  Ref<Node> center2;  // not used by this kind
  Ref<Node> anchor;
  Ref<Node> center;
  bool step1 = false;
  bool step2 = false;
  float ctl = 0;
  float dir = 0;
  glm::vec3 _vtSRotate{0, 0, 3};
  float topAngleFrom = 0;
};

// Stepped by frame time: each arm swings out to 230 degrees and back, then the target passes to
// the other arm.
class CarrierSTypeStatic : public TargetMoveBase {
 public:
  static void Describe(Class<CarrierSTypeStatic>& c) {
    c.Base<TargetMoveBase>()
        .Field("center1", &CarrierSTypeStatic::center1)
        .Field("center2", &CarrierSTypeStatic::center2)
        .Field("anchor", &CarrierSTypeStatic::anchor)
        .Field("center", &CarrierSTypeStatic::center);
  }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override {}
  void Init() override {}
  void TargetMovType() override;
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;  // none

  Ref<Node> center1;
  Ref<Node> center2;
  Ref<Node> anchor;
  Ref<Node> center;
  bool step1 = false;
  bool step2 = false;
  float ctl = 0;
  float dir = 0;  // +1 outward, -1 back

 private:
  // Poses one arm from ctl; false once it has come back.
  bool Swing(Node* arm);
};

namespace carrier {
// The text "x_y_z" of a vector, numbers in their shortest form.
std::string VectorText(glm::vec3 v);
}  // namespace carrier

}  // namespace brisvane
