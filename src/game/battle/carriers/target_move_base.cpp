/*
 * Runs the life of a carrier and leaves the movement itself to the kinds. Creation prepares the
 * kind, SetTarget starts the clock, and each frame hands over to TargetMovType, where a kind may
 * ask CalMoveTime for its time. The two chain methods describe the nodes above the target as
 * records, outermost first.
 */
#include "game/battle/carriers/target_move_base.h"

#include <algorithm>

#include "engine/core/convert.h"

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "game/wire/match.wire.h"

namespace brisvane {

void TargetMoveBase::Describe(Class<TargetMoveBase>& c) {
  c.Field("aimPosRandomRange", &TargetMoveBase::aimPosRandomRange)
      .Field("curLoopType", &TargetMoveBase::curLoopType)
      .Field("movSpeed", &TargetMoveBase::movSpeed)
      .Field("movDir", &TargetMoveBase::movDir);
}

void TargetMoveBase::OnCreated() {
  // Init runs before a target is mounted, and kinds count on it: CarrierPoker::SetTarget reads the
  // points that its Init collected.
  Init();
  InitTargetsRoundParent();
}

void TargetMoveBase::OnFrame() {
  if (canMov) TargetMovType();
}

void TargetMoveBase::SetTarget(Node* targetObj) {
  _objTargetObj = targetObj;
  // Mounting again restarts the movement from time zero.
  _fBeginMoveTime = static_cast<float>(Time::GameTime());
}

float TargetMoveBase::CalMoveTime() {
  // A start at 12 s and a game time of 15.5 s give 3.5. TargetMoveTime() returns the result of the
  // latest call and does not refresh it.
  _fTargetMoveTime = static_cast<float>(Time::GameTime()) - _fBeginMoveTime;
  return _fTargetMoveTime;
}

wire::CCTargetSubObject TargetMoveBase::SetUpSubObject(const Node& trs, int moveStyle,
                                                       const std::string& pam) {
  auto vector = [](glm::vec3 v) {
    return wire::CCVector3::CreateBuilder().SetX(v.x).SetY(v.y).SetZ(v.z).Build();
  };
  return wire::CCTargetSubObject::CreateBuilder()
      .SetLocalPos(vector(trs.LocalPosition()))
      .SetLocalEuler(vector(trs.LocalEulerAngles()))
      .SetMoveType(moveStyle)
      .SetMoveParams(pam)
      .Build();
}

std::vector<wire::CCTargetSubObject> TargetMoveBase::GetTargetLayerObject() {
  return AnchorChain();
}

std::vector<wire::CCTargetSubObject> TargetMoveBase::AnchorChain() {
  std::vector<wire::CCTargetSubObject> list;
  if (!_trsAnchor) return list;
  list.push_back(
      SetUpSubObject(*_trsAnchor, static_cast<int>(m_euTargetMoveStyle), m_strMoveParams));
  // The topmost node, which has no parent, is left out: for root, A, B, anchor the list is A, B,
  // anchor.
  for (Node* node = _trsAnchor->Parent(); node != nullptr && node->Parent() != nullptr;
       node = node->Parent()) {
    list.insert(list.begin(), SetUpSubObject(*node, 0, ""));
  }
  return list;
}

std::vector<wire::CCTargetSubObject> TargetMoveBase::ParentChain(const Node* moving) {
  std::vector<wire::CCTargetSubObject> list;
  // Before a target is mounted, the chain starts at the parent the kind named in
  // InitTargetsRoundParent.
  Node* start = _objTargetObj ? _objTargetObj->Parent() : _trsTargetParent.Get();
  for (Node* node = start; node != nullptr && node->Parent() != nullptr; node = node->Parent()) {
    // If moving is not in the chain, every record gets style 0 and empty parameters.
    bool isMoving = node == moving;
    list.insert(list.begin(),
                SetUpSubObject(*node, isMoving ? static_cast<int>(m_euTargetMoveStyle) : 0,
                               isMoving ? m_strMoveParams : std::string()));
  }
  return list;
}

}  // namespace brisvane
