#pragma once
// The four ways the bullet-time camera follows a flight: the slow eye follow that skips the middle
// of the flight and stares at the impact, the great follow riding behind the bullet, the fast
// follow watching from the side and then chasing, and the miss follow trailing a stray bullet.
// Each moves only the bullet-time camera and sets the global time scale.

#include <functional>
#include <glm/glm.hpp>

#include "game/battle_view/flight/process_factory_base.h"

namespace brisvane {

class TargetsMgr;

class CamMoveProcessSlow : public ProcessFactoryBase {
 public:
  enum class EuFollowStep {
    eu_focus_send_bullet = 0,
    eu_set_camera_pos_and_euler = 1,
    eu_look_bullet_hit_target = 2,
    eu_follow_complete = 3,
    eu_stare = 4,
    eu_default = 5
  };

  CamMoveProcessSlow(Camera* camera, float power);
  bool IsProcessFinish() override { return m_euFollowStep == EuFollowStep::eu_follow_complete; }
  void Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) override;
  void CameraMove() override;

  // Slow-motion scale of a flight of length dis (m) for a gun power fraction.
  static float SlowTimeScale(float dis, float power);

  float bulletMoveDisDurationStep1 = 0.6f;  // m
  float bulletMoveDisDurationStep2 = 3;     // m
  glm::vec3 cameraRelaBulletPos{0.119f, -0.526f, 0.04886f};
  glm::vec3 localPos2{0.2f, -3, 0.2f};
  float step1CameraVertiOff = 0.75f;
  std::function<void()> BeginMoveHandlerEvent;  // the bullet-fly sound starts
  std::function<void()> EndMoveHandlerEvent;    // and stops
  EuFollowStep FollowStep() const { return m_euFollowStep; }
  float TimeScaleOfFlight() const { return timeScale; }

 private:
  void Launch();

  float power;
  glm::vec3 _vtMoveDir{0};
  glm::vec3 dir2{0};
  float step1Percent = 0;
  float step2Percent = 0;
  double _fBeginTime = 0;  // real time
  bool _bSendBullet = false;
  float _fPercent = 0;
  EuFollowStep m_euFollowStep = EuFollowStep::eu_default;
  float timeScale = 1;
};

class CameraFollowGreat : public ProcessFactoryBase {
 public:
  CameraFollowGreat(Camera* camera, float power);
  bool IsProcessFinish() override { return m_bFollowComplete; }
  void Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) override;
  void CameraMove() override;

  float FocusBulletPercent() const { return _fFocusBulletPercent; }
  float FocusFov() const { return m_fFocusBulletFOV; }

 private:
  float _fFocusBulletPercent = 0;
  glm::vec3 _vtCameraOffPos{0, 0, -0.9f};
  float _fFocusMoveDirOff = 0;
  float _fEnterTimeScale = 0.65f;
  float _fVelocityBuff = 0;
  glm::vec3 _vtMoveDir{0};
  glm::vec3 _vtVerticalDir{0};
  glm::vec3 _vtCrossDir{0};
  bool _bFastFollow = false;
  float _fPercent = 0;
  float t = 0;
  glm::vec3 _bulletLastPos{0};
  glm::vec3 velocity{0};
  bool m_bFollowComplete = false;
  float _fFocuesOff = 0;
  float _fOverPerFacTo = 0;
  float _fOverPerFacFrom = 0;
};

class CameraFollowFast : public ProcessFactoryBase {
 public:
  CameraFollowFast(Camera* camera, float power);
  bool IsProcessFinish() override;
  void Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) override;
  void CameraMove() override;

  float FocusFov() const { return m_fFocusBulletFOV; }

 private:
  glm::vec3 _vtCameraOffPos{0.4f, 0.2f, -0.9f};
  float t = 0;
  bool _bTailFollow = false;
  bool _bFastFollow = false;
  float _fPercent = 0;
  // The view's field narrows or widens with the bullet's distance, so that it spans about a
  // tenth of the screen's height wherever it is.
  void FrameBullet();
  static constexpr float kWatchDistance = 8;       // m out along the path, at most
  static constexpr float kWatchSide = 2.5f;        // m beside it
  static constexpr float kWatchRise = 0.25f;       // m above it
  static constexpr float kTailBack = 3;            // m the tail camera lags, at most
  static constexpr float kFrameHalfHeight = 0.3f;  // m seen above and below the bullet
  float del = 0.4f;                                // the part of the path watched from the side
  float pathLength = 0;
  glm::vec3 vertiDir{0};
  glm::vec3 movDir{0};
  glm::vec3 upDir{0};
};

class CameraMoveMiss : public ProcessFactoryBase {
 public:
  CameraMoveMiss(Camera* camera, float power);
  bool IsProcessFinish() override { return t >= 1; }
  void Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) override;
  void CameraMove() override;

  float OffPercent() const { return _fOffPercent; }
  bool NoMoreTarget() const { return _bNoMoreTarget; }

  // The planes of the targets, given by the bullet-time camera.
  Ref<TargetsMgr> targetsMgr;

 private:
  float t = 0;
  bool _bLookBullet = false;
  bool _bHitObject = false;
  bool _bNoMoreTarget = false;
  float _fOffPercent = 0;
  glm::vec3 _vtMoveDir{0};
  glm::vec3 vertiDir{0};
  glm::vec3 upDir{0};
  float dis = 0;
  float _fOffMaxDis = 0;
  glm::vec3 wantedPos{0};
};

}  // namespace brisvane
