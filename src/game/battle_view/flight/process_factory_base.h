#pragma once
// The base of the bullet-time follow processes: the bullet-time camera and its motion-blur child,
// the FOV a process focuses with, and a short shake of the camera when the bullet strikes.

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace brisvane {

class BulletBase;
class Camera;
class MotionBlur;
class Node;

class ProcessFactoryBase {
 public:
  static constexpr int SHAKE_TOTAL_TIMES = 3;

  // The camera is the bullet-time camera; power is the gun's power over 100.
  ProcessFactoryBase(Camera* camera, float power);
  virtual ~ProcessFactoryBase() = default;

  virtual bool IsProcessFinish() = 0;
  virtual void Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) = 0;
  // One frame of camera work, after all other per-frame work.
  virtual void CameraMove() = 0;
  // After a frame's camera work: when scenery (ground, steel or wood) stands between the bullet
  // and the camera, or holds the camera, the camera comes forward to stand just before it.
  void KeepOutOfScenery();

  // The motion-blur effect on the bullet-time camera's first child, if it has one.
  MotionBlur* FirstChildMotionBlur() const;

  float BulletCameraFOV() const;
  void SetBulletCameraFOV(float fov);

  // Starts the shake about curCamPos along oriMoveDir and takes its first step.
  void InitShakeData(glm::vec3 curCamPos, glm::vec3 oriMoveDir);
  // One shake step; whether the shake goes on.
  bool CameraShake();
  static float SqrtCurve(float t);
  // The horizontal unit vector perpendicular to initVec.
  static glm::vec3 GetVerticalVector(glm::vec3 initVec);

  glm::vec3 camShakePos{0};

 protected:
  Node& CamNode() const;
  BulletBase& Bullet() const { return *bulletBaseScript; }
  Node& BulletNode() const;
  void LookAtBullet();

  float _fdecreaseOff = 0.0012f;
  Ref<BulletBase> bulletBaseScript;
  Ref<Camera> _camFollowBullet;
  Ref<Camera> _camMotionblur;
  float m_fFocusBulletFOV = 0;
  bool _bDoLookTargetEvent = false;
  int _iShakeTimes = 0;
  float _fShakeRange = 0;
  glm::vec3 _vtShakeOriginPos{0};
  glm::vec3 _vtShakeDir{0};
  bool _bShake = false;
};

// A step of a chained camera move, timed or by the bullet's progress. No follow process builds
// these steps yet; they are kept for camera moves put together from steps.
class BulletTimeProcessBase {
 public:
  enum class BulletProcessType { CtlByTime = 0, CtlByPropotion = 1 };

  explicit BulletTimeProcessBase(ProcessFactoryBase* owner);
  virtual ~BulletTimeProcessBase() = default;

  void Reset();
  // This step and every step after it have ended.
  bool IsProcessEnd() const;
  virtual void CamMoveType() {}

  bool enableMotionBlur = true;
  ProcessFactoryBase* factory = nullptr;
  bool enableTail = false;
  Ref<MotionBlur> motionBlurScript;
  BulletProcessType processType = BulletProcessType::CtlByTime;
  BulletTimeProcessBase* nextStep = nullptr;
  Ref<Node> center;
  float movCtl = 0;
  std::function<float(float)> MoveCurve;
  float duration = 1;
  float processStartTime = 0;
  Ref<Camera> bulletEffectCam;
  Ref<BulletBase> bulletBase;
  float timescale = 1;
  float camMovTimeScale = 0;
  bool isCurProcessEnd = false;
};

// lerp(a, b, x) with x clamped to [0, 1].
template <class T>
T Lerp01(T a, T b, float x) {
  x = x < 0 ? 0 : (x > 1 ? 1 : x);
  return a + (b - a) * x;
}

}  // namespace brisvane
