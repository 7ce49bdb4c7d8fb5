/*
 * Places a target on its carrier and moves the carrier's nodes by the clock. Each SetTarget runs
 * the base step, then Init to fill in missing nodes, then Mount, which needs those nodes. Each
 * TargetMovType works its pose out from CalMoveTime instead of adding to the last pose, so a
 * dropped frame leaves no drift; the flip-over alone also remembers its last phase. A node that is
 * not found is null, and the steps that need it are skipped.
 */
#include "game/battle/carriers/carrier_moves.h"

#include <cmath>

#include "engine/core/convert.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/battle/pose_util.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace carrier {

// Null in gives null out, so lookups can be nested without a check between them.
Node* FirstChild(Node* node) {
  return node != nullptr && node->ChildCount() > 0 ? node->Child(0) : nullptr;
}

Node* NamedChild(Node* node, std::string_view name) {
  return node != nullptr ? node->Find(name).Get() : nullptr;
}

}  // namespace carrier

namespace {

using carrier::FirstChild;
using carrier::NamedChild;

// Puts the target under parent at its origin; optionally with no turn and unit scale.
void Mount(Node* target, Node* parent, bool resetAngles, bool resetScale = false) {
  if (target == nullptr || parent == nullptr) return;
  // The parent comes first, because the local values set below are relative to it.
  target->SetParent(parent);
  target->SetLocalPosition(glm::vec3(0));
  if (resetAngles) target->SetLocalEulerAngles(glm::vec3(0));
  if (resetScale) target->SetLocalScale(glm::vec3(1));
}

void SetLocalAxis(Node* node, int axis, float value) {
  if (node == nullptr) return;
  glm::vec3 position = node->LocalPosition();
  position[axis] = value;
  node->SetLocalPosition(position);
}

std::string JoinLimits(float a, float b) { return FloatText(a) + "_" + FloatText(b); }

}  // namespace

// Static.

void CarrierStatic::Init() {
  // A node that is already set is kept, so Init can run again for each new target.
  if (!_trsAnchor) _trsAnchor = NamedChild(&GetNode(), "Anchor");
}
void CarrierStatic::InitTargetsRoundParent() { _trsTargetParent = _trsAnchor; }
void CarrierStatic::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  Init();
  Mount(targetObj, _trsAnchor.Get(), true, true);
}

// Vertical.

void VerticalMove::Init() {
  if (!_trsAnchor) _trsAnchor = FirstChild(&GetNode());
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_vertical_move;
  // The limits are joined in the order the weight runs, from 0 at the top to 1 at the bottom.
  m_strMoveParams = JoinLimits(topLimit, botomLimit);
}
void VerticalMove::InitTargetsRoundParent() { _trsTargetParent = _trsAnchor; }
void VerticalMove::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  Init();
  Mount(targetObj, _trsAnchor.Get(), false);
}
void VerticalMove::TargetMovType() {
  float t = CalMoveTime();
  // Tri needs u >= 0, so fabs drops the sign of the speed and dir. A leg lasts 1 / |movSpeed *
  // dir|: at speed 0.5 and t = 3, u is 1.5 and the target is halfway back to topLimit.
  ctl = carrier::Tri(std::fabs(t * movSpeed * dir));
  SetLocalAxis(_trsAnchor.Get(), 1, carrier::Lerp(topLimit, botomLimit, ctl));
}

// Horizontal.

void HorizontalMove::Init() {
  if (!center) center = FirstChild(&GetNode());
  if (!_trsAnchor) _trsAnchor = NamedChild(center.Get(), "Anchor");
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_horizontal_move;
  m_strMoveParams = JoinLimits(leftLimit, rightLimit);
}
void HorizontalMove::InitTargetsRoundParent() { _trsTargetParent = FirstChild(center.Get()); }
void HorizontalMove::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  Init();
  // Looked up afresh even if Init kept an earlier node; the target itself goes under center's
  // first child, as in InitTargetsRoundParent.
  _trsAnchor = NamedChild(center.Get(), "Anchor");
  Mount(targetObj, FirstChild(center.Get()), false);
  if (targetObj != nullptr) TurnUpTo(*targetObj, {0, 1, 0});
}
void HorizontalMove::TargetMovType() {
  float t = CalMoveTime();
  ctl = carrier::Tri(std::fabs(t * movSpeed * dir));
  // Moves center, so everything mounted below it goes along while the target's own place stays at
  // the origin.
  SetLocalAxis(center.Get(), 0, carrier::Lerp(leftLimit, rightLimit, ctl));
}
std::vector<wire::CCTargetSubObject> HorizontalMove::GetTargetLayerObject() {
  return ParentChain(center.Get());
}

// Flip-over.

void FlipOver::Init() {
  if (!_trsAnchor) _trsAnchor = NamedChild(&GetNode(), "Anchor");
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_flip_over;
}
void FlipOver::InitTargetsRoundParent() { _trsTargetParent = _trsAnchor; }
void FlipOver::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  Init();
  Mount(targetObj, _trsAnchor.Get(), true);
  targetTopPart = NamedChild(targetObj, "Center");
  // Cleared before the early return, so colliders of the previous target are never switched on
  // behalf of this one.
  meshColliderList.clear();
  if (!targetTopPart) return;
  for (const auto& face : targetTopPart->Children()) {
    if (Ref<MeshCollider> collider = face->GetComponent<MeshCollider>())
      meshColliderList.push_back(collider);
  }
}
void FlipOver::SetColliders(bool enabled) {
  for (const Ref<MeshCollider>& collider : meshColliderList) {
    if (collider) collider->SetEnabled(enabled);
  }
  // Set even when the list is empty, so the flag follows the phase for a target without colliders
  // too.
  m_bColliderState = enabled;
}
void FlipOver::TargetMovType() {
  float t = CalMoveTime();
  // Without a phase length the target stays up.
  if (movSpeed > 0) {
    // Time is cut into phases of length movSpeed, up in even ones and down in odd ones: with 2, t
    // = 3 gives k = 1, down, and t = 5 gives k = 2, up. Comparing with state makes each change act
    // once, not on every frame of the phase.
    int64_t k = SaturateToInt64(static_cast<double>(t) / static_cast<double>(movSpeed));
    bool odd = k % 2 != 0;
    if (odd && state) {
      state = false;
      // The colliders switch as the turn begins, so a falling target stops taking shots at once
      // and a rising one takes them before it is upright.
      SetColliders(false);
      _fChangeStartTime = t;
      _vtFromEuler = glm::vec3(0);
      _vtToEuler = glm::vec3(-90, 0, 0);
    } else if (!odd && !state) {
      state = true;
      SetColliders(true);
      _fChangeStartTime = t;
      _vtFromEuler = glm::vec3(-90, 0, 0);
      _vtToEuler = glm::vec3(0);
    }
  }
  // The factor 5 ends a turn 0.2 after its start, and Lerp's clamp then holds the end pose. For a
  // fall begun at 3.0, t = 3.1 gives w = 0.5 and an angle of -45.
  auto w = static_cast<float>((static_cast<double>(t) - _fChangeStartTime) * 5);
  if (_trsAnchor) _trsAnchor->SetLocalEulerAngles(carrier::Lerp(_vtFromEuler, _vtToEuler, w));
}

// Round.

void RoundMove::Init() {
  if (!_trsCenter) _trsCenter = FirstChild(&GetNode());
  if (!_trsAnchor) _trsAnchor = FirstChild(_trsCenter.Get());
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_round_move;
}
void RoundMove::InitTargetsRoundParent() { _trsTargetParent = _trsAnchor; }
void RoundMove::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  Init();
  Mount(targetObj, _trsAnchor.Get(), false);
}
void RoundMove::TargetMovType() {
  float t = CalMoveTime();
  // 57.325 degrees a unit of speed, a shade more than a radian: the turn rate players know.
  float degrees = ((movSpeed * t) * 57.325f) * movDir;
  if (_trsCenter) _trsCenter->SetLocalEulerAngles({0, 0, degrees});
  // With no turn of its own the anchor takes on the whole turn of the center, so the target tilts
  // as it goes round.
  if (_trsAnchor) _trsAnchor->SetLocalEulerAngles(glm::vec3(0));
}
std::vector<wire::CCTargetSubObject> RoundMove::GetTargetLayerObject() {
  return ParentChain(_trsCenter.Get());
}

// Pendulum.

void CarrierPendulum::Init() {
  if (!_trsCenter) _trsCenter = FirstChild(&GetNode());
  // The anchor sits two levels below the center, with one node between them.
  if (!_trsAnchor) _trsAnchor = FirstChild(FirstChild(_trsCenter.Get()));
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_pendulum;
}
void CarrierPendulum::InitTargetsRoundParent() { _trsTargetParent = _trsAnchor; }
void CarrierPendulum::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  Init();
  Mount(targetObj, _trsAnchor.Get(), false);
}
void CarrierPendulum::TargetMovType() {
  float t = CalMoveTime();
  ctl = t * movSpeed;
  // 1.570796 is kept as it stands, short of the exact quarter turn: both ends of a match swing
  // by this constant.
  angle = std::cos(ctl * 1.570796f) * movDir;
  if (_trsCenter) _trsCenter->SetLocalEulerAngles({0, 0, angle});
}
std::vector<wire::CCTargetSubObject> CarrierPendulum::GetTargetLayerObject() {
  return ParentChain(_trsCenter.Get());
}

// Tumbler.

void CarrierTumbler::Init() {
  // Only the anchor is looked up here; center has to be set beforehand, or there is nothing to
  // search and nothing to swing.
  if (!_trsAnchor) _trsAnchor = NamedChild(center.Get(), "Anchor");
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_tumbler;
}
void CarrierTumbler::InitTargetsRoundParent() { _trsTargetParent = _trsAnchor; }
void CarrierTumbler::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  Init();
  Mount(targetObj, _trsAnchor.Get(), true);
  ctl = 0.5f;
}
void CarrierTumbler::TargetMovType() {
  float t = CalMoveTime();
  float x = movSpeed * t;
  // Folds x into a wave of period 2, from -movDir to movDir and back. With movDir = 20 and x =
  // 3.25, k is 1, m is 1.25, w is 0.75 and the factor is 10, which scales each axis of _vtSwing.
  auto k = static_cast<float>(SaturateToInt64(static_cast<double>(x) * 0.5));
  float m = x - 2 * k;
  float w = m <= 1 ? m : 2 - m;
  if (center) center->SetLocalEulerAngles(_vtSwing * carrier::Lerp(-movDir, movDir, w));
}
std::vector<wire::CCTargetSubObject> CarrierTumbler::GetTargetLayerObject() {
  std::vector<wire::CCTargetSubObject> list;
  // Both nodes or none: a chain with one record missing would put the target in the wrong place.
  if (!center || !_trsAnchor) return list;
  list.push_back(SetUpSubObject(
      *center, static_cast<int>(EuTargetMoveStyle::eu_tumbler),
      FloatText(_vtSwing.x) + "_" + FloatText(_vtSwing.y) + "_" + FloatText(_vtSwing.z)));
  // The anchor does not move by itself, so it has type 0 and no parameters; the swing is described
  // by the record before it.
  list.push_back(SetUpSubObject(*_trsAnchor, 0, ""));
  return list;
}

}  // namespace brisvane
