/*
 * Poses the turning carriers in two ways. The windmill and the S-type work out their pose from the
 * time since mounting, using SweepAt to split that time into legs, so a skipped frame does no
 * harm. The three-target windmill and the frame-stepped S-type add to their last pose each frame
 * and so depend on the state left by the frame before. In each kind SetTarget hangs the target on
 * the anchor, and moving the anchor or a node above it carries the target along.
 */
#include "game/battle/carriers/carrier_windmills.h"

#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/battle/carriers/carrier_moves.h"
#include "game/battle/pose_util.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace carrier {

std::string VectorText(glm::vec3 v) {
  return FloatText(v.x) + "_" + FloatText(v.y) + "_" + FloatText(v.z);
}

}  // namespace carrier

namespace {

void MountAtOrigin(Node* target, Node* parent) {
  if (target == nullptr || parent == nullptr) return;
  // The parent comes first, because the local position and angles set next are measured from it.
  target->SetParent(parent);
  target->SetLocalPosition(glm::vec3(0));
  target->SetLocalEulerAngles(glm::vec3(0));
}

// The leg of a there-and-back sweep: its number a = floor-free truncation of x / 2, and how far out
// the sweep stands, 0 to 1.
struct Sweep {
  int64_t a;
  float w;
};
Sweep SweepAt(float x) {
  // Each leg spans 2 units of x, one out and one back. For x = 3.5, a is 1 and m is 1.5, so w is
  // 0.5: the second leg, halfway back.
  int64_t a = SaturateToInt64(static_cast<double>(x) * 0.5);
  float m = x - 2 * static_cast<float>(a);
  return {a, m <= 1 ? m : 2 - m};
}

}  // namespace

// Windmill.

void CarrierWindmill::Init() {
  _trsAnchor = anchor;
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_wind_mill_move;
  m_strMoveParams.clear();
  for (const Ref<Node>& blade : bladesPos) {
    if (!blade) continue;
    // The comma depends on the text so far and not on the place in the list, since a missing blade
    // is skipped.
    if (!m_strMoveParams.empty()) m_strMoveParams += ",";
    m_strMoveParams += carrier::VectorText(blade->LocalPosition());
  }
  Log::Info("CarrierWindmill " + m_strMoveParams);
  _vtWindRotate = {0, 0, 3};
}
void CarrierWindmill::InitTargetsRoundParent() { _trsTargetParent = anchor; }
void CarrierWindmill::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  MountAtOrigin(targetObj, anchor.Get());
}
// One blade takes 2 / movSpeed seconds, out and back, so at movSpeed 0.5 the anchor changes blade
// every 4 s. It does so at the hub, where the weight is 0, and therefore without a jump.
void CarrierWindmill::Cal(float t) {
  // Set from the full time rather than added up: after 10 s with movDir -1 the hub stands at 3 *
  // 10 * -1 = -30 degrees.
  if (center) center->SetLocalEulerAngles((_vtWindRotate * t) * movDir);
  if (bladesPos.empty() || !anchor) return;
  Sweep sweep = SweepAt(movSpeed * t);
  // A negative speed counts the legs below zero: wrap them into the blades all the same.
  auto count = static_cast<int64_t>(bladesPos.size());
  // The remainder keeps the sign of its left side: for leg -1 of 4 blades, -1 % 4 is -1, and
  // adding 4 before the second remainder gives blade 3.
  int64_t index = ((sweep.a % count) + count) % count;
  const Ref<Node>& blade = bladesPos[static_cast<size_t>(index)];
  // A missing blade still takes its turn, during which the anchor stays where it was.
  if (!blade) return;
  anchor->SetLocalPosition(carrier::Lerp(glm::vec3(0), blade->LocalPosition(), sweep.w));
}
std::vector<wire::CCTargetSubObject> CarrierWindmill::GetTargetLayerObject() {
  std::vector<wire::CCTargetSubObject> list;
  if (!center || !anchor) return list;
  // Two nodes move here, each in its own way, so each gets a record with its own style, the hub
  // before the anchor.
  list.push_back(SetUpSubObject(*center, static_cast<int>(EuTargetMoveStyle::eu_wind_mill_rotate),
                                carrier::VectorText(_vtWindRotate)));
  list.push_back(SetUpSubObject(*anchor, static_cast<int>(m_euTargetMoveStyle), m_strMoveParams));
  return list;
}

// Three-target windmill.

void CarrierWindmill3Target::Init() { m_euTargetMoveStyle = EuTargetMoveStyle::eu_wind_mill_3; }
void CarrierWindmill3Target::InitTargetsRoundParent() { _trsTargetParent = anchor; }
void CarrierWindmill3Target::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  _trsAnchor = anchor;
  MountAtOrigin(targetObj, anchor.Get());
  anchor1 = carrier::NamedChild(targetObj, "Round1");
  anchor2 = carrier::NamedChild(targetObj, "Round2");
  anchor3 = carrier::NamedChild(targetObj, "Round3");
}
std::vector<wire::CCTargetSubObject> CarrierWindmill3Target::GetTargetLayerObject() { return {}; }
void CarrierWindmill3Target::TargetMovType() {
  if (center) center->Rotate({0, 0, movDir * movSpeed});
}

// S-type.

void CarrierSType::Init() {
  _trsAnchor = anchor;
  _vtSRotate = {0, 0, 3};
}
void CarrierSType::InitTargetsRoundParent() { _trsTargetParent = anchor; }
void CarrierSType::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  step1 = true;
  step2 = false;
  ctl = 0;
  dir = 1;
  // The anchor must hang under center1, since Cal moves only center and center1 and the target has
  // to follow the arm.
  if (anchor && center1) anchor->SetParent(center1.Get());
  MountAtOrigin(targetObj, anchor.Get());
}
void CarrierSType::Cal(float t) {
  if (center) center->SetLocalEulerAngles((_vtSRotate * t) * movDir);
  if (!center1) return;
  Sweep sweep = SweepAt(movSpeed * t);
  // Even legs use the upper arc, odd ones the lower. At movSpeed 0.5 and t = 5, x is 2.5, so leg 1
  // is halfway out and the default angle is 180 + 230 * 0.5 = 295 degrees.
  bool upper = sweep.a % 2 == 0;
  // The arm's pivot jumps between legs. With the default values an anchor 0.5 above the pivot does
  // not: at 0 degrees it is at -0.5 + 0.5 = 0, and at 180 degrees at 0.5 - 0.5 = 0.
  center1->SetLocalPosition(upper ? topPos : downPos);
  float angle = upper ? carrier::Lerp(topAngleFrom, topAngleTo, sweep.w)
                      : carrier::Lerp(downAngleFrom, downAngleTo, sweep.w);
  center1->SetLocalEulerAngles({0, 0, angle});
}
std::vector<wire::CCTargetSubObject> CarrierSType::GetTargetLayerObject() {
  std::vector<wire::CCTargetSubObject> list;
  if (!center || !center1 || !anchor) return list;
  list.push_back(SetUpSubObject(*center, static_cast<int>(EuTargetMoveStyle::eu_s_rotate),
                                carrier::VectorText(_vtSRotate)));
  // Each arc is written as pivot, start angle and end angle, the upper one first, with a comma
  // between them.
  list.push_back(SetUpSubObject(*center1, static_cast<int>(EuTargetMoveStyle::eu_s_move),
                                carrier::VectorText(topPos) + "_" + FloatText(topAngleFrom) + "_" +
                                    FloatText(topAngleTo) + "," + carrier::VectorText(downPos) +
                                    "_" + FloatText(downAngleFrom) + "_" + FloatText(downAngleTo)));
  // The anchor has no movement of its own and is only carried by center1, hence style 0.
  list.push_back(SetUpSubObject(*anchor, 0, ""));
  return list;
}

// Frame-stepped S-type.

std::vector<wire::CCTargetSubObject> CarrierSTypeStatic::GetTargetLayerObject() { return {}; }
void CarrierSTypeStatic::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  step1 = true;
  step2 = false;
  ctl = 0;
  dir = 1;
  if (anchor && center1) anchor->SetParent(center1.Get());
  MountAtOrigin(targetObj, anchor.Get());
  // TargetMovType does not turn the frame, so this single random turn sets its tilt. A negative
  // movDir passes the test too.
  if (static_cast<double>(movDir) < 0.01 && center)
    center->Rotate({0, 0, static_cast<float>(Random::Game().Range(0, 361))});
}
// ctl and dir serve both arms, so only the arm in use may be passed. The arm is posed even on the
// call that returns false, which leaves it exactly at 0 degrees.
bool CarrierSTypeStatic::Swing(Node* arm) {
  bool swinging = true;
  if (ctl > 1) {
    ctl = 1;
    dir = -1;
  } else if (ctl < 0) {
    ctl = 0;
    swinging = false;
  }
  if (arm != nullptr) arm->SetLocalEulerAngles({0, 0, carrier::Lerp(0, 230, ctl)});
  return swinging;
}
void CarrierSTypeStatic::TargetMovType() {
  ctl += Time::DeltaTime() * dir * movSpeed;
  if (step1 && !Swing(center1.Get())) {
    step1 = false;
    step2 = true;
    ctl = 0;
    // dir is still -1 from the way back; left so, the next step would take ctl below 0 and end the
    // other arm's swing at once.
    dir = 1;
    if (anchor && center2) anchor->SetParent(center2.Get());
  }
  // This also runs in the frame in which the first arm finishes. ctl is then exactly 0, which
  // Swing does not count as having come back, so the second arm starts its swing.
  if (step2 && !Swing(center2.Get())) {
    step2 = false;
    step1 = true;
    ctl = 0;
    dir = 1;
    if (anchor && center1) anchor->SetParent(center1.Get());
  }
  // Done last, because posing the arm and changing the parent both affect how the anchor is
  // turned.
  if (anchor) TurnUpTo(*anchor, {0, 1, 0});
}

}  // namespace brisvane
