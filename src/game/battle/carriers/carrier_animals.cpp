/*
 * Moves targets on four animal carriers. Boar, deer and rabbit turn the elapsed time into a leg
 * number and a time within that leg: even legs go out, odd legs come back, and each ends with a
 * quick turn during which the colliders are off. The turkey instead walks by a looped animation,
 * whose end callback moves it on, then falls, slides back and stands up. SetTarget hangs the
 * target on the carrier and collects the colliders that the moves switch. The rabbit also has a
 * helper that plays its hops stage by stage from frame time.
 */
#include "game/battle/carriers/carrier_animals.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/battle/carriers/carrier_moves.h"
#include "game/battle/pose_util.h"
#include "game/battle/targets/target_base.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

using carrier::Lerp;

// The values carry no names, so their order is what tells them apart: a change of order changes
// the meaning of the text.
std::string Joined(std::initializer_list<float> values) {
  std::string text;
  for (float value : values) text += (text.empty() ? "" : "_") + FloatText(value);
  return text;
}

// The position is zeroed in either case; without resetAngles the target keeps the rotation that
// the parenting left it.
void MountAtOrigin(Node* target, Node* parent, bool resetAngles) {
  if (target == nullptr || parent == nullptr) return;
  target->SetParent(parent);
  target->SetLocalPosition(glm::vec3(0));
  if (resetAngles) target->SetLocalEulerAngles(glm::vec3(0));
}

void SetLocalX(Node* node, float x) {
  if (node == nullptr) return;
  glm::vec3 position = node->LocalPosition();
  position.x = x;
  node->SetLocalPosition(position);
}

void SetAboutZ(Node* node, float degrees) {
  if (node != nullptr) node->SetLocalEulerAngles({0, 0, degrees});
}

// The leg of a run: its number and the time into it, t + b * -length in single precision.
struct Leg {
  int64_t b;
  float s;
};
// For s = 7 and length = 3 this gives leg 2 and 1 into it. The quotient is taken in double and the
// remainder in single precision, so rounding near a boundary can leave s slightly off.
Leg LegAt(float s, float length) {
  int64_t b = SaturateToInt64(static_cast<double>(s) / static_cast<double>(length));
  return {b, s + static_cast<float>(b) * -length};
}

}  // namespace

// Shared.

void AnimalCarrier::SetColliderState(bool state) {
  // Until a target with a "Center" child has been set, the call does nothing, and m_bColliderState
  // keeps its value too.
  if (!hasColliderList_) return;
  m_bColliderState = state;
  for (const Ref<MeshCollider>& collider : meshColliderList) {
    if (collider) collider->SetEnabled(state);
  }
}

void AnimalCarrier::AddStand() {
  if (Ref<Node> stand = Scenes::Instantiate(animalStandPath, &GetNode())) {
    stand->SetLocalPosition(glm::vec3(0));
    stand->SetLocalEulerAngles(glm::vec3(0));
  }
}

// Adds to the list without emptying it. The flag goes up once "Center" is found, even if none of
// its children has a collider.
void AnimalCarrier::CollectColliders(Node* targetObj) {
  Node* centre = carrier::NamedChild(targetObj, "Center");
  if (centre == nullptr) return;
  hasColliderList_ = true;
  for (const auto& face : centre->Children()) {
    if (Ref<MeshCollider> collider = face->GetComponent<MeshCollider>())
      meshColliderList.push_back(collider);
  }
}

// Null when the target, its TargetBase or the anchor is missing, so callers test the result before
// they move it.
Node* AnimalCarrier::RedCross(Node* targetObj) {
  if (targetObj == nullptr) return nullptr;
  Ref<TargetBase> target = targetObj->GetComponent<TargetBase>();
  return target ? target->m_TAnchor_RedX.Get() : nullptr;
}

// Boar.

void CarrierBoar::Init() { AddStand(); }

void CarrierBoar::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  MountAtOrigin(targetObj, anchor.Get(), false);
  if (targetObj == nullptr) return;
  TurnUpTo(*targetObj, {0, 1, 0});
  _trsAnchor = carrier::NamedChild(targetObj, "Center/Anchor");
  // Emptied first, so that colliders of an earlier target are no longer switched.
  meshColliderList.clear();
  CollectColliders(targetObj);
  // A target without a red cross has nothing to keep beside the running boar.
  if (Node* cross = RedCross(targetObj); cross != nullptr && center) cross->SetParent(center.Get());
}

// A leg is a run of move_t followed by a turn for the rest of single_round_t. The pose follows
// from t alone, apart from the scratch fields, so the same t gives the same place.
void CarrierBoar::Cal(float t) {
  Leg leg = LegAt(movSpeed * t / speedFactor, single_round_t);
  float s = leg.s;
  ctl = s;
  if (leg.b % 2 != 0) {
    targetAngle = toLeftAngle;
    // The return leg runs the time backwards, from move_t at the right limit to 0 at the left.
    // During its turn s is therefore negative.
    s = move_t - s;
    ctl = s;
  } else {
    targetAngle = toRightAngle;
  }
  bool running = s >= 0 && s <= move_t;
  if (running) {
    if (center) center->SetLocalPosition({Lerp(leftLimit, rightLimit, ctl), 0, 0});
    if (anchor) anchor->SetLocalEulerAngles({0, targetAngle, 0});
  } else {
    // Either way ctl becomes the time since the turn began, by subtraction at the right end and by
    // fabs at the left. The factor 50 completes the turn after 0.02. With move_t = 1, a leg time
    // of 1.01 is halfway round: s is 1.01 on an even leg and -0.01 on an odd one.
    if (s >= move_t) ctl = s - move_t;
    if (center) center->SetLocalPosition({s >= move_t ? rightLimit : leftLimit, 0, 0});
    temp_ctl = std::fabs(ctl) * 50;
    if (anchor) anchor->SetLocalEulerAngles({0, Lerp(targetAngle, 180 - targetAngle, temp_ctl), 0});
  }
  // Colliders are on during the run and off during the turn; the comparison limits the switching
  // to changes.
  if (m_bColliderState != running) SetColliderState(running);
}

std::vector<wire::CCTargetSubObject> CarrierBoar::GetTargetLayerObject() {
  std::vector<wire::CCTargetSubObject> list;
  if (!center || !anchor) return list;
  list.push_back(
      SetUpSubObject(*center, static_cast<int>(EuTargetMoveStyle::eu_boar_center),
                     Joined({leftLimit, rightLimit, single_round_t, move_t, speedFactor})));
  list.push_back(
      SetUpSubObject(*anchor, static_cast<int>(EuTargetMoveStyle::eu_boar_anchor),
                     Joined({toRightAngle, toLeftAngle, single_round_t, move_t, speedFactor})));
  return list;
}

// Deer.

void CarrierDeer::Init() {
  AddStand();
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_deer;
  // CalMove takes the height and depth of the path from here and overwrites x as it goes.
  if (anchor) initPos = anchor->LocalPosition();
}

void CarrierDeer::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  _trsAnchor = anchorPos;
  MountAtOrigin(targetObj, anchorPos.Get(), true);
  CollectColliders(targetObj);
  if (Node* cross = RedCross(targetObj); cross != nullptr && center) {
    cross->SetParent(center.Get());
    cross->SetLocalPosition({0, -0.05f, 0.05f});
  }
}

void CarrierDeer::TargetMovType() {
  // The move comes first, so the centre, which carries the red cross, takes the target's position
  // of this frame.
  CalMove(CalMoveTime());
  if (center && anchorPos && anchorPos->ChildCount() > 0)
    center->SetPosition(anchorPos->Child(0)->Position());
}

void CarrierDeer::CalMove(float t) {
  // A negative step2_t means that the spans are not worked out yet. The first call derives them
  // and moves nothing.
  if (step2_t < 0) {
    step2_t = movSpeed;
    steps_t = movSpeed + move_t;
    sum_t = steps_t + rotate_t;
    return;
  }
  // A leg has a run-up of length 1, a jump of length step2_t, a run-out to steps_t and a turn to
  // sum_t. With movSpeed = 2 and move_t = 2, the jump lies between 1 and 3 and the run-out ends at
  // 4. As step2_t equals movSpeed, the jump lasts one unit of t at any speed.
  float s = movSpeed * t;
  int64_t a = SaturateToInt64(static_cast<double>(s) / static_cast<double>(sum_t));
  ctl = s - sum_t * static_cast<float>(a);
  bool even = a % 2 == 0;
  isRightToLeft = even;
  // The way back plays the same path in reverse, so its turn falls on negative values.
  if (!even) ctl = steps_t - ctl;
  if (!anchor) return;
  if (ctl >= 0 && ctl <= steps_t) {
    if (!m_bColliderState) SetColliderState(true);
    if (ctl < 1) {
      initPos.x = Lerp(-x_max, -x_min, ctl);
      anchor->SetLocalPosition(initPos);
    } else if (static_cast<double>(step2_t) + 1 > static_cast<double>(ctl)) {
      ctl = (ctl - 1) / step2_t;
      float theta = Lerp(jump_angle_max, jump_angle_min, ctl) * 0.017453292f;
      // The jump is an arc about the local origin, with the distance of the take-off point as
      // radius; the sign of x has no effect on it. For x_min = 3, y = 4 and z = 0 the radius is 5,
      // and an angle of 90 degrees puts the anchor at (0, 5).
      float r = glm::length(glm::vec3(isRightToLeft ? -x_min : x_min, initPos.y, initPos.z));
      anchor->SetLocalPosition({r * std::cos(theta), r * std::sin(theta), initPos.z});
    } else {
      ctl = ctl - (step2_t + 1);
      initPos.x = Lerp(x_min, x_max, ctl);
      anchor->SetLocalPosition(initPos);
    }
    anchor->SetLocalEulerAngles({0, isRightToLeft ? r_t_l_angle : l_t_r_angle, 0});
  } else {
    if (m_bColliderState) SetColliderState(false);
    if (ctl >= steps_t) ctl -= steps_t;
    // As with the boar, the turn is complete 0.02 after it began.
    temp_ctl = std::fabs(ctl) * 50;
    float yaw =
        even ? Lerp(r_t_l_angle, l_t_r_angle, temp_ctl) : Lerp(l_t_r_angle, r_t_l_angle, temp_ctl);
    anchor->SetLocalPosition({even ? x_max : -x_max, initPos.y, initPos.z});
    anchor->SetLocalEulerAngles({0, yaw, 0});
  }
}

std::vector<wire::CCTargetSubObject> CarrierDeer::GetTargetLayerObject() {
  std::vector<wire::CCTargetSubObject> list;
  if (!anchor || !anchorPos) return list;
  list.push_back(SetUpSubObject(*anchor, static_cast<int>(EuTargetMoveStyle::eu_deer),
                                Joined({move_t, rotate_t, x_max, x_min, jump_angle_min,
                                        jump_angle_max, r_t_l_angle, l_t_r_angle})));
  // CalMove does not move anchorPos itself, so it goes out without motion numbers.
  list.push_back(SetUpSubObject(*anchorPos, 0, ""));
  return list;
}

// Rabbit.

void CarrierRabbitHelper::Init(int index, CarrierRabbit* rabbitScript, bool rightToLeft) {
  carrierScript = rabbitScript;
  isRightToLeft = rightToLeft;
  center = rabbitScript->center;
  anchor = rabbitScript->anchor;
  // Places 0 to 3 lie at -1.2595, -0.4265, 0.4065 and 1.2395. The anchor starts 0.4165, half a
  // spacing, to one side of the centre, so a half turn carries it one whole place on: from -1.676
  // to -0.843, which is where the hop at place 1 begins.
  SetLocalX(center.Get(), static_cast<float>(index) * 0.833f - 1.2595f);
  SetAboutZ(center.Get(), rightToLeft ? 0 : -180);
  if (anchor && center) {
    anchor->SetParent(center.Get(), false);
    anchor->SetLocalPosition({-0.4165f, 0, 0});
  }
  step1 = true;
  step2 = step3 = false;
  ctl = 0;
  tempF = 0;
  stage_ = 0;
}

void CarrierRabbitHelper::Move() {
  if (carrierScript == nullptr || !anchor || !center) return;
  constexpr float kWait = 0.3f;
  float dt = Time::DeltaTime();
  float from = isRightToLeft ? 0 : -180;
  // Stages: 0 slide out, 1 wait, 2 swing over, 3 wait, 4 slide back.
  switch (stage_) {
    case 0:
    case 2:
    case 4:
      // Slides and swings last 1 / movSpeed seconds each, while the waits between them stay at 0.3
      // s whatever the speed.
      ctl = std::min(ctl + dt * carrierScript->movSpeed, 1.0f);
      if (stage_ == 0) anchor->SetLocalPosition({Lerp(-0.4165f, -0.32f, ctl), 0, 0});
      if (stage_ == 2) SetAboutZ(center.Get(), Lerp(from, from - 180, ctl));
      if (stage_ == 4) anchor->SetLocalPosition({Lerp(-0.32f, -0.4165f, ctl), 0, 0});
      step1 = stage_ == 0;
      step2 = stage_ == 2;
      step3 = stage_ == 4;
      if (ctl >= 1) {
        ctl = 0;
        // The wait that follows counts from zero.
        tempF = 0;
        if (stage_ == 4) {
          // The stage is set before the call because OnStepFinish may run Init, which puts it back
          // to 0 for the next hop. Set afterwards, 5 would halt the rabbit; the return keeps the
          // increment below from skipping stage 0.
          stage_ = 5;
          carrierScript->OnStepFinish();
          return;
        }
        ++stage_;
      }
      break;
    case 1:
    case 3:
      tempF += dt;
      if (tempF >= kWait) ++stage_;
      break;
    default: break;
  }
}

void CarrierRabbit::Init() {
  AddStand();
  flip = false;
  index = 0;
  dir = 1;
  helper = std::make_unique<CarrierRabbitHelper>();
  helper->Init(0, this, true);
}

void CarrierRabbit::OnStepFinish() {
  Log::Info(std::to_string(index) + "  " + std::to_string(dir));
  // Going up, the hops at places 0, 1, 2 and 3 are played, and the end of the last one stops the
  // carrier with its colliders off.
  if ((dir > 0 && index >= 3) || (dir < 0 && index <= 0)) {
    StopMove();
    DisableCollider();
    return;
  }
  index += dir;
  helper->Init(index, this, dir > 0);
}

void CarrierRabbit::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  _trsAnchor = anchorPos;
  MountAtOrigin(targetObj, anchorPos.Get(), true);
  CollectColliders(targetObj);
  trsRedX = RedCross(targetObj);
  // Kept because CalMove flips the cross to the negated z at the far end and restores this
  // position at the near end.
  if (trsRedX) vtRedXInptPos = trsRedX->LocalPosition();
}

void CarrierRabbit::CalMove(float t) {
  float s = movSpeed * t;
  Leg leg = LegAt(s, sum_t);
  ctl = leg.s;
  bool forward = leg.b % 2 == 0;
  if (!forward) ctl = steps_t - ctl;
  if (!center || !anchor) return;
  float yaw = 0;
  if (ctl >= 0 && ctl < steps_t) {
    if (!m_bColliderState) SetColliderState(true);
    // The number of the hop within the leg, which picks the place of the centre.
    auto e = static_cast<float>(
        SaturateToInt64(static_cast<double>(ctl) / static_cast<double>(single_step)));
    SetLocalX(center.Get(), center_pos_x_init + center_pos_x_off * e);
    // Within a hop, c runs through slide out (to 1), swing (to 2) and slide back. On the way back
    // both c and the two angles are reversed, so the poses retrace. With single_step = 3, 1.2 into
    // a hop is 0.2 of the swing going out; coming back c is 1.8, 0.8 of the swing from the other
    // angle, which is the same pose.
    float c = forward ? ctl - single_step * e : single_step - (ctl - single_step * e);
    float front = forward ? center_angle_front : center_angle_back;
    float back = forward ? center_angle_back : center_angle_front;
    if (c <= 1) {
      anchor->SetLocalPosition({Lerp(anchor_pos_x_min, anchor_pos_x_max, c), 0, 0});
      SetAboutZ(center.Get(), front);
    } else if (c <= 2) {
      anchor->SetLocalPosition({anchor_pos_x_max, 0, 0});
      SetAboutZ(center.Get(), Lerp(front, back, c - 1));
    } else {
      anchor->SetLocalPosition({Lerp(anchor_pos_x_max, anchor_pos_x_min, c - 2), 0, 0});
      SetAboutZ(center.Get(), back);
    }
    yaw = forward ? anchor_angle_front : anchor_angle_back;
  } else {
    if (m_bColliderState) SetColliderState(false);
    float x = center_pos_x_init;
    // Past steps_t the rabbit turns at the far end, mirrored about zero; a negative ctl on the way
    // back means the turn at the starting end.
    if (ctl >= steps_t) {
      ctl -= steps_t;
      anchor->SetLocalPosition({anchor_pos_x_min, 0, 0});
      x = -center_pos_x_init;
    } else {
      anchor->SetLocalPosition({anchor_pos_x_max, 0, 0});
    }
    float w = std::fabs(ctl) * 50;
    // Without a red cross on the target there is nothing to move to its other side.
    if (forward) {
      if (trsRedX) trsRedX->SetLocalPosition({vtRedXInptPos.x, vtRedXInptPos.y, -vtRedXInptPos.z});
      SetAboutZ(center.Get(), center_angle_back);
      yaw = Lerp(anchor_angle_front, anchor_angle_back, w);
    } else {
      if (trsRedX) trsRedX->SetLocalPosition(vtRedXInptPos);
      SetAboutZ(center.Get(), center_angle_front);
      yaw = Lerp(anchor_angle_back, anchor_angle_front, w);
    }
    SetLocalX(center.Get(), x);
  }
  // World angles, set last: the centre has been turned about z by now, and this keeps that turn
  // out of the anchor's final rotation.
  anchor->SetEulerAngles({0, yaw, 0});
}

std::vector<wire::CCTargetSubObject> CarrierRabbit::GetTargetLayerObject() {
  std::vector<wire::CCTargetSubObject> list;
  if (!center || !anchor || !anchorPos) return list;
  list.push_back(SetUpSubObject(*center, static_cast<int>(EuTargetMoveStyle::eu_rabbit_center),
                                Joined({single_step, steps_t, sum_t, center_pos_x_init,
                                        center_pos_x_off, center_angle_front, center_angle_back})));
  list.push_back(SetUpSubObject(*anchor, static_cast<int>(EuTargetMoveStyle::eu_rabbit_anchor),
                                Joined({single_step, steps_t, sum_t, anchor_pos_x_min,
                                        anchor_pos_x_max, anchor_angle_front, anchor_angle_back})));
  list.push_back(SetUpSubObject(*anchorPos, 0, ""));
  return list;
}

// Turkey.

void CarrierTurkey::Init() {
  if (anchor) anchor->SetLocalPosition(glm::vec3(0));
  reset = setTargetBack = false;
  // The place to which the fallen bird slides back.
  if (center) startPos = center->LocalPosition();
  AddStand();
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_turker;
}

void CarrierTurkey::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  MountAtOrigin(targetObj, anchorPos.Get(), false);
  meshColliderList.clear();
  CollectColliders(targetObj);
  StartAnimation();
}

std::vector<wire::CCTargetSubObject> CarrierTurkey::GetTargetLayerObject() { return {}; }

void CarrierTurkey::StartAnimation() {
  if (!anchor) return;
  anchor->SetLocalPosition(glm::vec3(0));
  Ref<Animation> animation = anchor->GetComponent<Animation>();
  if (!animation) return;
  if (AnimationState* state = animation->State(kWalk)) {
    state->wrapMode = WrapMode::Loop;
    state->speed = movSpeed;
  }
  animation->Play(kWalk);
}

void CarrierTurkey::AnimationEndCallBack() {
  index += 1;
  // The first six calls move the centre 0.48 each, 2.88 in all; the seventh ends the walk and
  // starts the fall.
  if (index < 7) {
    if (center) center->SetLocalPosition(center->LocalPosition() + glm::vec3(0.48f, 0, 0));
    return;
  }
  if (anchor) {
    if (Ref<Animation> animation = anchor->GetComponent<Animation>()) animation->Stop();
  }
  if (center && anchor) {
    // The bird falls where the walk took it: the centre moves to the animated node.
    anchor->SetParent(center->Parent());
    center->SetPosition(anchor->Position());
    anchor->SetParent(center.Get());
    endPos = center->LocalPosition();
  }
  index = 0;
  DisableCollider();
  ctl = 0;
  reset = true;
}

void CarrierTurkey::TargetMovType() {
  float dt = Time::DeltaTime();
  if (reset) {
    ctl += dt;
    bool done = ctl > 1;
    if (done) ctl = 1;
    // The bird tips over within the first 0.2 s, while the slide back to startPos takes the full
    // second.
    float k = std::min(ctl * 5, 1.0f);
    if (axis) axis->SetLocalEulerAngles(Lerp(glm::vec3(0), glm::vec3(90, 0, 0), k));
    if (center) center->SetLocalPosition(Lerp(endPos, startPos, ctl));
    if (done) {
      reset = false;
      // The block below tests this flag in the same call, so standing up begins without a frame
      // between.
      setTargetBack = true;
      ctl = 0;
    }
  }
  if (setTargetBack) {
    ctl += dt * 5;
    bool done = ctl > 1;
    if (done) ctl = 1;
    // It stands up to a slight tilt of a degree on each axis, not square.
    if (axis) axis->SetLocalEulerAngles(Lerp(glm::vec3(90, 0, 0), glm::vec3(1, 1, 1), ctl));
    if (done) {
      setTargetBack = false;
      // The walk and the colliders come back only once the bird is upright, about 1.2 s after the
      // fall began.
      StartAnimation();
      EnableCollider();
    }
  }
}

void CarrierTurkey::PauseAni() {
  Ref<Animation> animation = anchor ? anchor->GetComponent<Animation>() : Ref<Animation>();
  if (!animation) return;
  // Read before the state is disabled. A bird paused during its fall has its walk stopped already,
  // so StartAni will not set it walking.
  isPlayingAnimation = animation->IsPlaying(kWalk);
  if (AnimationState* state = animation->State(kWalk)) state->enabled = false;
}

void CarrierTurkey::StartAni() {
  Ref<Animation> animation = anchor ? anchor->GetComponent<Animation>() : Ref<Animation>();
  if (!animation || !isPlayingAnimation) return;
  if (AnimationState* state = animation->State(kWalk)) state->enabled = true;
}

void CarrierTurkey::StopMove() {
  TargetMoveBase::StopMove();
  PauseAni();
}

void CarrierTurkey::StartMove() {
  TargetMoveBase::StartMove();
  StartAni();
}

void ChickenCallBack::OnAnimationEnd() {
  if (turkey) turkey->AnimationEndCallBack();
}

}  // namespace brisvane
