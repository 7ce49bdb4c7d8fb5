#pragma once
// The animal carriers: the boar runs from side to side and turns at each end; the deer runs, leaps
// over an arc, runs on and turns; the rabbit crosses in four hops and turns; the turkey walks by a
// looping clip, falls over after seven loops and gets up again at its start. While an animal
// turns, falls or gets up, its target's ring colliders are off and it cannot be shot.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "game/battle/carriers/target_move_base.h"

namespace brisvane {

class MeshCollider;

// The ring colliders of a mounted target and the switch that shows them to shots.
class AnimalCarrier : public TargetMoveBase {
 public:
  static void Describe(Class<AnimalCarrier>& c) { c.Base<TargetMoveBase>(); }
  // Sets the shot flag and every collider of the list; nothing happens without a list.
  void SetColliderState(bool state);
  void EnableCollider() { SetColliderState(true); }
  void DisableCollider() { SetColliderState(false); }

  std::vector<Ref<MeshCollider>> meshColliderList;

 protected:
  // Puts the stand "Pfb/AnimalStand" under the carrier.
  void AddStand();
  // Appends the colliders present on the direct children of the target's "Center".
  void CollectColliders(Node* targetObj);
  // The target's red cross, or none.
  static Node* RedCross(Node* targetObj);
  bool hasColliderList_ = false;
};

class CarrierBoar : public AnimalCarrier {
 public:
  static void Describe(Class<CarrierBoar>& c) {
    c.Base<AnimalCarrier>()
        .Field("center", &CarrierBoar::center)
        .Field("anchor", &CarrierBoar::anchor);
  }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override { _trsTargetParent = anchor; }
  void Init() override;
  void TargetMovType() override { Cal(CalMoveTime()); }
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;
  void Cal(float t);

  float dir = 1;
  bool mov_flag = true;
  float targetAngle = 180;  // the yaw of the current leg
  float speedFactor = 3;
  float move_t = 1;  // the running part of a leg
  float leftLimit = -1.5f;
  float rightLimit = 1.5f;
  float toLeftAngle = 180;
  static constexpr float single_round_t = 1.02f;  // a leg, running and turning
  Ref<Node> center;                               // runs along x
  Ref<Node> anchor;                               // turns; holds the target
  float ctl = 0;
  bool flip_flag = false;
  float temp_ctl = 0;
  float toRightAngle = 0;
};

class CarrierDeer : public AnimalCarrier {
 public:
  static void Describe(Class<CarrierDeer>& c) {
    c.Base<AnimalCarrier>()
        .Field("center", &CarrierDeer::center)
        .Field("anchor", &CarrierDeer::anchor)
        .Field("anchorPos", &CarrierDeer::anchorPos);
  }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override { _trsTargetParent = anchorPos; }
  void Init() override;
  void TargetMovType() override;
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;
  void CalMove(float t);

  float dir = 1;
  bool step1 = true;
  bool isRightToLeft = true;
  float move_t = 2;  // the two runs
  float rotate_t = 0.02f;
  float step2_t = -1;  // the leap, fixed on the first frame
  float x_max = 1.6f;
  float x_min = 1.2f;
  float jump_angle_min = 26;
  float jump_angle_max = 154;
  float l_t_r_angle = 180;
  Ref<Node> center;     // follows the target; holds the red cross
  Ref<Node> anchor;     // runs and leaps
  Ref<Node> anchorPos;  // holds the target
  float ctl = 0;
  float temp_ctl = 0;
  bool step2 = false, step3 = false, flip = false;
  glm::vec3 initPos{0};
  float steps_t = 0;
  float sum_t = 0;  // one leg
  float r_t_l_angle = 0;
};

class CarrierRabbit;

// A frame-stepped hop of the rabbit: slide out, wait, swing over, wait, slide back.
class CarrierRabbitHelper {
 public:
  void Init(int index, CarrierRabbit* rabbitScript, bool rightToLeft);
  void Move();

  bool isRightToLeft = true;
  Ref<Node> center;
  Ref<Node> anchor;
  CarrierRabbit* carrierScript = nullptr;  // the owner
  bool step1 = false, step2 = false, step3 = false;
  float ctl = 0;
  float tempF = 0;  // seconds waited

 private:
  int stage_ = 0;
};

class CarrierRabbit : public AnimalCarrier {
 public:
  static void Describe(Class<CarrierRabbit>& c) {
    c.Base<AnimalCarrier>()
        .Field("center", &CarrierRabbit::center)
        .Field("anchor", &CarrierRabbit::anchor)
        .Field("anchorPos", &CarrierRabbit::anchorPos);
  }
  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override { _trsTargetParent = anchorPos; }
  void Init() override;
  void TargetMovType() override { CalMove(CalMoveTime()); }
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;
  void CalMove(float t);
  // The end of a helper's hop: on to the next, or stop after the last.
  void OnStepFinish();

  float single_step = 3;  // one hop
  float steps_t = 12;     // four hops
  float center_pos_x_init = -1.2595f;
  float center_pos_x_off = 0.833f;  // the advance per hop
  float center_angle_back = -180;
  float anchor_pos_x_min = -0.4165f;
  float anchor_pos_x_max = -0.32f;
  float anchor_angle_back = 180;
  static constexpr float sum_t = 12.02f;  // a leg, four hops and the turn
  Ref<Node> center;                       // the hop pivot
  Ref<Node> anchor;                       // slides on the pivot's arm
  Ref<Node> anchorPos;                    // holds the target
  int index = 0;
  int dir = 1;
  std::unique_ptr<CarrierRabbitHelper> helper;
  Ref<Node> trsRedX;
  glm::vec3 vtRedXInptPos{0};
  float center_angle_front = 0;
  float anchor_angle_front = 0;
  bool flip = false;
  float tempF = 0;
  float ctl = 0;

 protected:
  void OnDestroyed() override { helper.reset(); }
};

class CarrierTurkey : public AnimalCarrier {
 public:
  static void Describe(Class<CarrierTurkey>& c) {
    c.Base<AnimalCarrier>()
        .Field("axis", &CarrierTurkey::axis)
        .Field("anchor", &CarrierTurkey::anchor)
        .Field("center", &CarrierTurkey::center)
        .Field("anchorPos", &CarrierTurkey::anchorPos);
  }
  static constexpr std::string_view kWalk = "Chicken";

  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override { _trsTargetParent = anchorPos; }
  void Init() override;
  void TargetMovType() override;
  void StopMove() override;
  void StartMove() override;
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject() override;
  // The end of a loop of the walk.
  void AnimationEndCallBack();
  void StartAnimation();
  void PauseAni();
  void StartAni();
  void StartResetCenter() {
    ctl = 0;
    reset = true;
  }

  Ref<Node> axis;       // tilts when the bird falls
  Ref<Node> anchor;     // the animated node
  Ref<Node> center;     // carries the walk forward
  Ref<Node> anchorPos;  // holds the target
  int index = 0;        // loops walked
  float stopAnimationTime = 0;
  bool isPlayingAnimation = false;
  bool reset = false;  // falling and sliding back
  float ctl = 0;
  bool setTargetBack = false;  // getting up
  glm::vec3 endPos{0}, startPos{0};
};

// Relays the end event of the turkey's walk clip from the animated node to the carrier.
class ChickenCallBack : public Component {
 public:
  static void Describe(Class<ChickenCallBack>& c) {
    c.Field("turkey", &ChickenCallBack::turkey)
        .Action("OnAnimationEnd", &ChickenCallBack::OnAnimationEnd);
  }
  void OnAnimationEnd();
  Ref<CarrierTurkey> turkey;
};

}  // namespace brisvane
