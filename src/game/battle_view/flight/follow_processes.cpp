/*
 * Moves the bullet-time camera frame by frame through one shot. Reset takes the bullet, detaches
 * the camera from its parent and works out directions, path fractions and field of view, so it
 * must run before CameraMove. CameraMove then steps through stages held in flags or an enum,
 * following the bullet's progress until it stops, and calls the bullet's CameraLookTargetEvent at
 * most once per shot. The shake and the camera and bullet references live in the base class. The
 * slow, great and fast processes also change the global time scale, which stretches what they time
 * by DeltaTime but not by RealTime.
 */
#include "game/battle_view/flight/follow_processes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/bullet_special_tail.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/flight/time_mgr.h"

namespace brisvane {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

void SetScale(float scale) { TimeMgr::Instance().SetTimeScale(scale); }

void ResetScale() { TimeMgr::Instance().ResetTimeScale(); }

}  // namespace

// The eye follow.

CamMoveProcessSlow::CamMoveProcessSlow(Camera* camera, float power)
    : ProcessFactoryBase(camera, power), power(power) {}

// The constant 3.6 factors cancel, leaving 0.5 * T / (T0 * dis), where T0 is T at 5 m. That gives
// 0.1 at 5 m and about 0.027 at 110 m. Past 110 m T stays fixed, but the division by dis still
// lowers the scale; dis must not be 0.
float CamMoveProcessSlow::SlowTimeScale(float dis, float power) {
  float p = power;
  float dd = std::min(dis, 110.0f) - 5;
  float f = p * (0.3f - 0.25f * dd / 105) + (1 - p) * (0.15f - 0.125f * dd / 105);
  float T = 1 / (f * 10);
  float T0 = 1 / ((p * 0.3f + (1 - p) * 0.15f) * 10);
  return (T / dis) * (0.6f + 3) * (0.1f / ((T0 / 5) * (0.6f + 3)));
}

void CamMoveProcessSlow::Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) {
  bulletBaseScript = Ref<BulletBase>(bulletBase);
  BulletNode().SetActive(false);  // launched once the camera has swung out
  CamNode().SetParent(nullptr);
  float L = glm::length(hitPos - camStartPos);
  _vtMoveDir = (hitPos - camStartPos) / L;
  // The two distances become fractions of the path, which needs L above 0: for 30 m, step 1 ends
  // at 0.02 and the bullet is then moved to 0.9.
  step1Percent = bulletMoveDisDurationStep1 / L;
  dir2 = glm::normalize(glm::vec3(-_vtMoveDir.z, 0, -_vtMoveDir.x));
  _fBeginTime = Time::RealTime();
  step2Percent = 1 - bulletMoveDisDurationStep2 / L;
  _bSendBullet = true;
  _fPercent = 0;
  m_euFollowStep = EuFollowStep::eu_focus_send_bullet;
  SetBulletCameraFOV(60);
  // Only worked out here; Launch applies it, so the clock is not slowed while the bullet is still
  // hidden.
  timeScale = SlowTimeScale(L, power);
}

// Clearing _bSendBullet limits this to one launch per Reset, since the swing stage tests the flag
// on each frame.
void CamMoveProcessSlow::Launch() {
  SetScale(timeScale);
  BulletNode().SetActive(true);
  _bSendBullet = false;
  if (BeginMoveHandlerEvent) BeginMoveHandlerEvent();
}

void CamMoveProcessSlow::CameraMove() {
  BulletBase& bullet = Bullet();
  switch (m_euFollowStep) {
    case EuFollowStep::eu_focus_send_bullet: {
      // Real time keeps the swing at about 1.33 s even though Launch slows the game clock part of
      // the way through; the launch itself comes after about 0.27 s.
      float a = static_cast<float>(Time::RealTime() - _fBeginTime) * 0.75f;
      if (a >= 1) {
        a = 1;
        // A late frame may end the swing before any frame saw it past 0.2: the bullet still goes.
        if (_bSendBullet) Launch();
        m_euFollowStep = EuFollowStep::eu_set_camera_pos_and_euler;
      } else if (a > 0.2f && _bSendBullet) {
        Launch();
      }
      glm::vec3 start = bullet.StartMovePos();
      CamNode().SetPosition(start + Lerp01(_vtMoveDir, dir2, a) * step1CameraVertiOff);
      CamNode().LookAt(Lerp01(start, start + _vtMoveDir * 0.2f, a));
      break;
    }
    case EuFollowStep::eu_set_camera_pos_and_euler: {
      if (bullet.BulletMovePercent() <= step1Percent) break;
      bullet.SetBulletMovePercent(step2Percent);
      // The node is moved along with the percentage because the camera is placed from the node's
      // transform in this same frame.
      BulletNode().SetPosition(Lerp01(bullet.StartMovePos(), bullet.EndMovePos(), step2Percent));
      // The skipped middle leaves no streak across the view.
      if (BulletSpecialTail* tail = bullet.SpecialTail()) tail->ClearTrails();
      CamNode().SetPosition(BulletNode().TransformPoint(localPos2));
      LookAtBullet();
      m_euFollowStep = EuFollowStep::eu_look_bullet_hit_target;
      _fBeginTime = Time::RealTime();
      SetScale(timeScale * 0.5f);
      break;
    }
    case EuFollowStep::eu_look_bullet_hit_target: {
      if (bullet.IsBulletMoving()) {
        // Real seconds since the jump serve as the blend weight. The blend starts from the
        // camera's current place, so it closes in faster than linearly and sits on the target from
        // one second on.
        _fPercent = static_cast<float>(Time::RealTime() - _fBeginTime);
        glm::vec3 toEnd = bullet.EndMovePos() - BulletNode().Position();
        // A squared distance: normal speed returns about 2.6 m before the end.
        if (glm::dot(toEnd, toEnd) < 7) ResetScale();
        CamNode().SetPosition(Lerp01(CamNode().Position(),
                                     BulletNode().TransformPoint(cameraRelaBulletPos), _fPercent));
        LookAtBullet();
      } else {
        m_euFollowStep = EuFollowStep::eu_stare;
        // Takes the first shake step itself; the stare stage takes the remaining ones.
        InitShakeData(CamNode().Position(), CamNode().Forward());
        _fBeginTime = Time::RealTime();
        ResetScale();
        if (EndMoveHandlerEvent) EndMoveHandlerEvent();
      }
      break;
    }
    case EuFollowStep::eu_stare: {
      // The stare is held for 1.5 s of real time, far longer than the few frames of shake.
      if (Time::RealTime() - _fBeginTime > 1.5) {
        m_euFollowStep = EuFollowStep::eu_follow_complete;
        ResetScale();
        bullet.CameraLookTargetEvent();
      }
      CameraShake();
      break;
    }
    default: break;
  }
}

// The great follow.

CameraFollowGreat::CameraFollowGreat(Camera* camera, float power)
    : ProcessFactoryBase(camera, power) {}

void CameraFollowGreat::Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) {
  bulletBaseScript = Ref<BulletBase>(bulletBase);
  float L = glm::length(hitPos - camStartPos);
  // Maps 15 to 110 m onto 0 to 1. At 62.5 m a is 0.5, giving a focus fraction of 0.75, a field of
  // view of 10 and a velocity factor of 0.8.
  float a = (std::clamp(L, 15.0f, 110.0f) - 15) / 95;
  _fFocusBulletPercent = Lerp01(0.6f, 0.9f, a);
  _fOverPerFacTo = 1;
  _fOverPerFacFrom = Lerp01(0.7f, 0.9f, a);
  m_fFocusBulletFOV = Lerp01(8.0f, 12.0f, a);
  _fVelocityBuff = Lerp01(0.7f, 0.9f, a);
  _fFocusMoveDirOff = -1.5f;
  _vtMoveDir = (hitPos - camStartPos) / L;
  CamNode().SetParent(nullptr);
  // Horizontal and at right angles to the flight; it divides by the direction's z, which must not
  // be 0. For a flight along -z this is +x and the cross direction is +y.
  _vtVerticalDir = glm::normalize(glm::vec3(1, 0, -_vtMoveDir.x / _vtMoveDir.z));
  _vtCrossDir = glm::cross(_vtVerticalDir, _vtMoveDir);
  Random& random = Random::Game();
  _vtCameraOffPos.y = random.Range(0.2f, 0.3f);
  _vtCameraOffPos.x = random.Range(0.0f, 0.25f);
  int m = random.Range(1, 1000);
  bool even = m % 2 == 0;
  // Indoors the height offset is halved and the sideways flip goes to odd draws instead of even
  // ones.
  if (Scenes::Current().Name() == "SceneIndoor") {
    _vtCameraOffPos.y *= 0.5f;
    if (!even) _vtCameraOffPos.x = -_vtCameraOffPos.x;
  } else if (even) {
    _vtCameraOffPos.x = -_vtCameraOffPos.x;
  }
  _fPercent = 0;
  t = 0;
  m_bFollowComplete = false;
  _bFastFollow = true;
  SetScale(_fEnterTimeScale);
  SetBulletCameraFOV(m_fFocusBulletFOV);
  int id = bulletBase->GetBulletId();
  // The id sets how far ahead of the bullet the camera looks while it flies: 5050 gives 0.03 m,
  // 5110 gives 0.04 m and 5140 gives 0.07 m.
  _fFocuesOff = id < 5050 ? 0.02f : id < 5110 ? 0.03f : id < 5140 ? 0.04f : 0.07f;
}

void CameraFollowGreat::CameraMove() {
  BulletBase& bullet = Bullet();
  Node& cam = CamNode();
  glm::vec3 pos = BulletNode().Position();
  if (bullet.IsBulletMoving()) {
    float p = bullet.BulletMovePercent();
    if (p >= _fFocusBulletPercent) {
      // This is the bullet's movement in one frame, not per second. The camera takes only part of
      // it, so the bullet draws ahead: at 62.5 m and p = 0.75 the part is 0.8 * 0.85 = 0.68.
      velocity = pos - _bulletLastPos;
      _bulletLastPos = pos;
      glm::vec3 c = cam.Position();
      cam.SetPosition(
          Lerp01(c, c + velocity * _fVelocityBuff, Lerp01(_fOverPerFacTo, _fOverPerFacFrom, p)));
    } else {
      // Kept up to date while riding behind, so that the first frame past the focus fraction
      // measures a single frame's movement.
      _bulletLastPos = pos;
      cam.SetPosition(pos + _vtMoveDir * _fFocusMoveDirOff + _vtVerticalDir * _vtCameraOffPos.x +
                      _vtCrossDir * _vtCameraOffPos.y);
    }
    cam.LookAt(pos + _vtMoveDir * _fFocuesOff, kUp);
    return;
  }
  if (_bFastFollow) {
    // Half a second of scaled time from the impact until the camera stands 0.9 m behind the
    // bullet.
    _fPercent += 2 * Time::DeltaTime();
    if (_fPercent >= 1) {
      cam.SetPosition(pos + _vtMoveDir * -0.9f);
      _bDoLookTargetEvent = true;
      _fPercent = 1;
      t = 0;
      _bFastFollow = false;
      InitShakeData(cam.Position(), pos - cam.Position());
    } else {
      velocity = Lerp01(velocity, glm::vec3(0), Clamp01(2 * _fPercent));
      velocity.y = 0;
      cam.SetPosition(
          Lerp01(cam.Position(), pos - velocity * _fVelocityBuff + _vtMoveDir * -0.9f, _fPercent));
    }
    // The clock is back at full speed halfway through the approach, while the field of view opens
    // over the whole of it.
    SetScale(Lerp01(_fEnterTimeScale, 1.0f, 2 * _fPercent));
    SetBulletCameraFOV(Lerp01(m_fFocusBulletFOV, 60.0f, _fPercent));
    LookAtBullet();
    return;
  }
  // CameraShake stands first so that it runs on each frame; the flag then lets the event fire only
  // once, when the shake has ended.
  if (!CameraShake() && _bDoLookTargetEvent) {
    _bDoLookTargetEvent = false;
    ResetScale();
    bullet.CameraLookTargetEvent();
  }
  t += Time::DeltaTime();
  if (t >= 1) m_bFollowComplete = true;
  LookAtBullet();
}

// The fast follow.

CameraFollowFast::CameraFollowFast(Camera* camera, float power)
    : ProcessFactoryBase(camera, power) {}

// The angle that shows kFrameHalfHeight above and below the bullet: about 11.4 degrees at 3 m. The
// limits take over nearer than about 1.1 m and farther than about 11.5 m. The result is stored
// because the chase widens from the last framed angle.
void CameraFollowFast::FrameBullet() {
  const float d = glm::distance(CamNode().Position(), BulletNode().Position());
  m_fFocusBulletFOV =
      std::clamp(glm::degrees(2 * std::atan(kFrameHalfHeight / std::max(d, 0.01f))), 3.0f, 30.0f);
  SetBulletCameraFOV(m_fFocusBulletFOV);
}

// Without a bullet it counts as finished. A miss ends as soon as the bullet stops, while a hit
// also needs the chase and one more second of scaled time.
bool CameraFollowFast::IsProcessFinish() {
  if (!bulletBaseScript) return true;
  if (!Bullet().IsBulletHitTarget) return !_bTailFollow;
  return !_bTailFollow && !_bFastFollow && t >= 1;
}

void CameraFollowFast::Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) {
  bulletBaseScript = Ref<BulletBase>(bulletBase);
  _bTailFollow = true;
  Node& cam = CamNode();
  cam.SetParent(nullptr);
  _camFollowBullet->SetEnabled(true);
  _bFastFollow = false;
  _fPercent = 0;
  t = 0;
  glm::vec3 start = bulletBase->StartMovePos();
  glm::vec3 end = bulletBase->EndMovePos();
  movDir = glm::normalize(end - start);
  // Level and at right angles to the path, which must not be vertical; upDir then always leans
  // upwards.
  vertiDir = glm::normalize(glm::vec3(-movDir.z, 0, movDir.x));
  upDir = glm::cross(vertiDir, movDir);
  float L = glm::length(hitPos - camStartPos);
  m_fFocusBulletFOV = L > 10 ? 6 : 24 - 1.8f * L;
  if (!bulletBase->IsBulletHitTarget) m_fFocusBulletFOV = 1;
  SetBulletCameraFOV(m_fFocusBulletFOV);
  // The camera waits beside the path a few metres out, where the bullet is seen from the side
  // against the range rather than nose-on from far off; the time slows so that the approach
  // lasts as long as it would from 40% of the way.
  pathLength = glm::length(end - start);
  // A 40 m path gives 0.2 and a time scale of 0.25; at 20 m or less it stays 0.4 and the scale
  // 0.5.
  del = std::min(0.4f, kWatchDistance / std::max(pathLength, 0.01f));
  SetScale(bulletBase->IsBulletHitTarget ? 0.5f * del / 0.4f : 0.5f);
  cam.SetPosition(Lerp01(start, end, del) + vertiDir * kWatchSide + upDir * kWatchRise);
}

void CameraFollowFast::CameraMove() {
  BulletBase& bullet = Bullet();
  Node& cam = CamNode();
  glm::vec3 start = bullet.StartMovePos();
  glm::vec3 end = bullet.EndMovePos();
  if (_bTailFollow) {
    // Only the flags change here: the trailing placement below still runs this frame, and the
    // chase starts on the next.
    if (!bullet.IsBulletMoving()) {
      _bTailFollow = false;
      _bFastFollow = true;
      if (!bullet.IsBulletHitTarget) bullet.CameraLookTargetEvent();
    }
    float p = bullet.BulletMovePercent();
    bullet.SetBulletTailLine(true);
    // A miss skips the side view and is trailed from the start, keeping the field of view of 1 set
    // by Reset.
    if (p < del && bullet.IsBulletHitTarget) {
      FrameBullet();
      LookAtBullet();
      return;
    }
    SetScale(1);
    // Trailing the bullet by up to a few metres, so it stays a clear shape ahead of the camera.
    const float back = std::min(0.3f * p * pathLength, kTailBack);
    // On a 40 m path the lag is 2.4 m at p = 0.2 and reaches its 3 m limit at p = 0.25.
    cam.SetPosition(Lerp01(start, end, p) - movDir * back + upDir * 0.2f + vertiDir * 0.4f);
    if (bullet.IsBulletHitTarget) FrameBullet();
  } else if (_bFastFollow) {
    glm::vec3 pos = BulletNode().Position();
    _fPercent += 3 * Time::DeltaTime();
    if (_fPercent >= 1) {
      cam.SetPosition(pos + movDir * -0.9f);
      _bDoLookTargetEvent = true;
      _fPercent = 1;
      _bFastFollow = false;
      t = 0;
      InitShakeData(cam.Position(), pos - cam.Position());
    } else {
      glm::vec2 offset = Lerp01(glm::vec2(_vtCameraOffPos), glm::vec2(0), Clamp01(2 * _fPercent));
      glm::vec3 target = pos + upDir * offset.y + vertiDir * offset.x + movDir * -0.9f;
      // The battle scene's chase curve eases the approach.
      GameMgr* root = GameMgr::Instance();
      // With no GameMgr or an empty curve the approach falls back to plain linear progress.
      float ease = root != nullptr && !root->_animCurve1.Empty()
                       ? root->_animCurve1.Evaluate(_fPercent)
                       : _fPercent;
      cam.SetPosition(Lerp01(cam.Position(), target, ease));
    }
    // Fully open at a quarter of the chase, well before the camera arrives.
    SetBulletCameraFOV(Lerp01(m_fFocusBulletFOV, 60.0f, Clamp01(4 * _fPercent)));
  } else {
    if (!CameraShake() && _bDoLookTargetEvent) {
      _bDoLookTargetEvent = false;
      bullet.CameraLookTargetEvent();
    }
    t += Time::DeltaTime();
  }
  LookAtBullet();
}

// The miss follow.

CameraMoveMiss::CameraMoveMiss(Camera* camera, float power) : ProcessFactoryBase(camera, power) {}

void CameraMoveMiss::Reset(glm::vec3 camStartPos, glm::vec3 hitPos, BulletBase* bulletBase) {
  bulletBaseScript = Ref<BulletBase>(bulletBase);
  CamNode().SetParent(nullptr);
  _bHitObject = false;
  _bNoMoreTarget = false;
  float L = glm::length(hitPos - camStartPos);
  dis = L;
  _vtMoveDir = (hitPos - camStartPos) / L;
  vertiDir = glm::normalize(glm::vec3(-_vtMoveDir.z, 0, _vtMoveDir.x));
  upDir = glm::cross(vertiDir, _vtMoveDir);
  // Without a targets manager the plane is infinitely far, so the shot is never taken as having
  // passed it.
  float z0 = targetsMgr ? std::abs(targetsMgr->GetTargetZPlane(0) - camStartPos.z) : INFINITY;
  _fOffMaxDis = 2;
  if (z0 < std::abs(hitPos.z - camStartPos.z)) {
    _bNoMoreTarget = true;
    // Where along the path the camera ends up: at the plane, but at least 2 m short of the hit
    // point. With L = 50, a plane at 40 gives 0.8 and one at 49 gives 0.96.
    _fOffPercent = (1 - z0 / L) * L < 2 ? (L - 2) / L : z0 / L;
  } else {
    RaycastHit hit;
    if (Physics::Raycast(camStartPos, _vtMoveDir, hit, L + 0.5f, ~0u)) {
      _bHitObject = true;
      // Limits the camera's lag to a fifth of the distance to the obstacle, 6 m for one at 30 m.
      _fOffMaxDis = 0.2f * hit.distance;
    }
  }
  CamNode().SetPosition(bulletBase->StartMovePos());
  _bLookBullet = false;
  t = 0;
  m_fFocusBulletFOV = z0 > 10 ? 10 : 30 - 2 * z0;
  SetBulletCameraFOV(m_fFocusBulletFOV);
}

void CameraMoveMiss::CameraMove() {
  BulletBase& bullet = Bullet();
  SetBulletCameraFOV(Lerp01(m_fFocusBulletFOV, 60.0f, Time::DeltaTime()));
  if (bullet.IsBulletMoving()) {
    float p = bullet.BulletMovePercent();
    if (_bNoMoreTarget) {
      wantedPos = Lerp01(bullet.StartMovePos(), bullet.EndMovePos(), p * _fOffPercent);
    } else {
      // The lag grows as fast as the bullet advances, so the camera stays near the start until the
      // obstacle's limit makes it follow.
      float back = p * dis;
      if (_bHitObject) back = std::min(back, _fOffMaxDis);
      wantedPos = BulletNode().Position() - _vtMoveDir * back;
    }
    CamNode().SetPosition(wantedPos + upDir * 0.4f);
    LookAtBullet();
  } else if (!_bLookBullet) {
    SetBulletCameraFOV(60);
    _bLookBullet = true;
    bullet.CameraLookTargetEvent();
  } else {
    t += Time::DeltaTime();
  }
}

}  // namespace brisvane
