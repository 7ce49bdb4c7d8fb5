#pragma once
// The base of every carrier: the component on a carrier template that mounts a target, poses the
// carrier's nodes each frame from the scaled game time since the target was mounted, says whether
// the target can be hit now, and describes its chain of nodes for the match's scene data.
// Stopping freezes the nodes but not the clock, so a restarted carrier jumps to its current pose.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle/carriers/carrier_math.h"

namespace brisvane {

class Node;
namespace wire {
class CCTargetSubObject;
}

// The movement kinds; the value travels as move_type of a sub-object record.
BRISVANE_ENUM(EuTargetMoveStyle, eu_static = 0, eu_vertical_move = 1, eu_horizontal_move = 2,
              eu_flip_over = 3, eu_round_move = 4, eu_pendulum = 5, eu_poker = 6,
              eu_wind_mill_rotate = 7, eu_wind_mill_move = 8, eu_s_rotate = 9, eu_s_move = 10,
              eu_tumbler = 11, eu_boar_center = 12, eu_boar_anchor = 13, eu_deer = 14,
              eu_rabbit_center = 15, eu_rabbit_anchor = 16, eu_turker = 17, eu_wind_mill_3 = 18)

class TargetMoveBase : public Component {
 public:
  BRISVANE_MEMBER_ENUM(LoopType, Loop = 0, PingPong = 1, Once = 2)
  static void Describe(Class<TargetMoveBase>& c);

  static constexpr std::string_view animalStandPath = "Pfb/AnimalStand";
  static constexpr std::string_view pokerStandPath = "Pfb/PokerStand";

  // Stores the target and starts the clock; each kind then mounts the target on its node.
  virtual void SetTarget(Node* targetObj);
  virtual void InitTargetsRoundParent() = 0;
  virtual void Init() = 0;
  virtual void StopMove() { canMov = false; }
  virtual void StartMove() { canMov = true; }
  // The kind's pose for this frame.
  virtual void TargetMovType() {}
  virtual std::vector<wire::CCTargetSubObject> GetTargetLayerObject();
  virtual bool CanShoot() { return m_bColliderState; }

  // Seconds of game time since the target was mounted; kept in TargetMoveTime().
  float CalMoveTime();
  static wire::CCTargetSubObject SetUpSubObject(const Node& trs, int moveStyle,
                                                const std::string& pam);

  Node* TrsAnchor() const { return _trsAnchor.Get(); }
  float TargetMoveTime() const { return _fTargetMoveTime; }
  float MoveSpeed() const { return movSpeed; }
  void SetMoveSpeed(float speed) { movSpeed = speed; }
  float MoveDir() const { return movDir; }
  void SetMoveDir(float dir) { movDir = dir; }
  EuTargetMoveStyle MoveStyle() const { return m_euTargetMoveStyle; }
  bool CanMove() const { return canMov; }
  Node* TargetObj() const { return _objTargetObj.Get(); }

  std::string m_strMoveParams;
  // The per-axis range of the random offset of the starting aim around the carrier's aim point.
  glm::vec2 aimPosRandomRange{0};
  LoopType curLoopType = LoopType::Loop;
  float movSpeed = 0;  // its meaning differs by kind
  float movDir = 0;    // direction or amplitude, by kind

 protected:
  void OnCreated() override;
  void OnFrame() override;

  // Form A: the anchor with this kind's style, below every ancestor that has a parent.
  std::vector<wire::CCTargetSubObject> AnchorChain();
  // Form B: from the target's parent up, every node that has a parent; `moving` carries the style.
  std::vector<wire::CCTargetSubObject> ParentChain(const Node* moving);

  bool canMov = true;
  bool m_bColliderState = true;
  Ref<Node> _trsAnchor;
  float _fBeginMoveTime = 0;
  float _fTargetMoveTime = 0;
  EuTargetMoveStyle m_euTargetMoveStyle = EuTargetMoveStyle::eu_static;
  Ref<Node> _objTargetObj;
  Ref<Node> _trsTargetParent;
};

}  // namespace brisvane
