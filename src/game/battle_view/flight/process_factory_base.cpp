/*
 * Holds what the follow processes share: access to the camera and bullet nodes, a scenery check
 * and a short shake, plus the chained step base. The node helpers dereference their references
 * directly, so a camera must have been given and a bullet set by Reset before they are used.
 * InitShakeData must come before CameraShake, which otherwise does nothing.
 */
#include "game/battle_view/flight/process_factory_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle_view/flight/motion_blur.h"
#include "game/frame/base/scene_name_util.h"

namespace brisvane {

ProcessFactoryBase::ProcessFactoryBase(Camera* camera, float /*power*/) : _camFollowBullet(camera) {
  if (camera == nullptr) return;
  if (Ref<Node> blur = camera->GetNode().Find("MotionBlurCam")) {
    _camMotionblur = blur->GetComponent<Camera>();
  }
}

MotionBlur* ProcessFactoryBase::FirstChildMotionBlur() const {
  if (!_camFollowBullet || CamNode().ChildCount() == 0) return nullptr;
  return CamNode().Child(0)->GetComponent<MotionBlur>().Get();
}

Node& ProcessFactoryBase::CamNode() const { return _camFollowBullet->GetNode(); }

Node& ProcessFactoryBase::BulletNode() const { return bulletBaseScript->GetNode(); }

void ProcessFactoryBase::LookAtBullet() { CamNode().LookAt(BulletNode().Position()); }

// Casts from the bullet towards the camera and past it by the clearance, so a camera standing just
// before a wall is moved too. With the camera 2 m away and a wall at 1.2 m, the hit is at 1.15 and
// the camera goes to 1.05 m.
void ProcessFactoryBase::KeepOutOfScenery() {
  if (!bulletBaseScript) return;
  constexpr uint32_t kScenery =
      1u << SceneLayer::Ground | 1u << SceneLayer::Metal | 1u << SceneLayer::Woodiness;
  constexpr float kLift = 0.05f;       // metres off the bullet, which may rest on a surface
  constexpr float kClearance = 0.15f;  // metres kept before what the camera would enter
  const glm::vec3 bullet = BulletNode().Position();
  const glm::vec3 offset = CamNode().Position() - bullet;
  const float length = glm::length(offset);
  if (length <= kLift + kClearance) return;
  const glm::vec3 dir = offset / length;
  RaycastHit hit;
  if (!Physics::Raycast(bullet + dir * kLift, dir, hit, length - kLift + kClearance, kScenery))
    return;
  // The lower bound of 0 keeps the camera from crossing to the bullet's other side when the hit is
  // very near.
  CamNode().SetPosition(bullet + dir * (kLift + std::max(0.0f, hit.distance - kClearance)));
  LookAtBullet();
}

float ProcessFactoryBase::BulletCameraFOV() const { return _camFollowBullet->fieldOfView; }

void ProcessFactoryBase::SetBulletCameraFOV(float fov) { _camFollowBullet->fieldOfView = fov; }

// oriMoveDir is not normalised, so its length scales the shake along it, while the vertical part
// keeps its size.
void ProcessFactoryBase::InitShakeData(glm::vec3 curCamPos, glm::vec3 oriMoveDir) {
  _bShake = true;
  _vtShakeOriginPos = curCamPos;
  _vtShakeDir = oriMoveDir;
  _iShakeTimes = 0;
  float r = Random::Game().Range(0.0015f, 0.002f);
  _fdecreaseOff = r;
  _fShakeRange = r * 3 * 2;
  CameraShake();
}

// Offsets alternate and shrink by r: 6r, -5r, 4r, -3r, counting the step taken by InitShakeData.
// The fourth still moves the camera but returns false.
bool ProcessFactoryBase::CameraShake() {
  if (!_bShake) return false;
  int n = _iShakeTimes++;
  if (n + 1 > SHAKE_TOTAL_TIMES) _bShake = false;
  float a = n % 2 == 1 ? -_fShakeRange : _fShakeRange;
  camShakePos = _vtShakeOriginPos + _vtShakeDir * a + glm::vec3(0, 1, 0) * a;
  CamNode().SetPosition(camShakePos);
  _fShakeRange -= _fdecreaseOff;
  return _bShake;
}

// Rises to 1 at t = 0.8 and stays there; 0.2 gives 0.5. t must not be negative.
float ProcessFactoryBase::SqrtCurve(float t) { return t < 0.8f ? std::sqrt(t / 0.8f) : 1.0f; }

glm::vec3 ProcessFactoryBase::GetVerticalVector(glm::vec3 initVec) {
  return glm::normalize(glm::vec3(1, 0, -initVec.x / initVec.z));
}

BulletTimeProcessBase::BulletTimeProcessBase(ProcessFactoryBase* owner) : factory(owner) {
  if (factory == nullptr) return;
  motionBlurScript = factory->FirstChildMotionBlur();
  if (motionBlurScript) motionBlurScript->SetEnabled(false);
}

// Resets this step alone; the steps linked after it keep their state.
void BulletTimeProcessBase::Reset() {
  isCurProcessEnd = false;
  movCtl = 0;
}

bool BulletTimeProcessBase::IsProcessEnd() const {
  // The chain must end in null, as a loop of ended steps would never leave here.
  for (const BulletTimeProcessBase* step = this; step != nullptr; step = step->nextStep) {
    if (!step->isCurProcessEnd) return false;
  }
  return true;
}

}  // namespace brisvane
