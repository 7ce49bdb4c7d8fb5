#include "game/battle_view/camera_ctl.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/battle/bullet_base.h"
#include "game/battle/target_move_base.h"
#include "game/battle/targets_mgr.h"
#include "game/battle_view/bullet_cam_ctl.h"
#include "game/battle_view/gesture_recognition_shoot.h"
#include "game/battle_view/process_factory_base.h"
#include "game/services/vibration.h"

namespace brisvane {

void CameraCtl::Describe(Class<CameraCtl>& c) {
  c.Field("ThisMainCamera", &CameraCtl::ThisMainCamera)
      .Field("CamPositoin", &CameraCtl::CamPositoin)
      .Field("CamRotation", &CameraCtl::CamRotation)
      .Field("CamScale", &CameraCtl::CamScale)
      .Field("IsEndGame", &CameraCtl::IsEndGame)
      .Field("Targets", &CameraCtl::Targets)
      .Field("ControlButtonBase", &CameraCtl::ControlButtonBase)
      .Field("bulletTimeScript", &CameraCtl::bulletTimeScript);
}

glm::vec2 CameraCtl::ViewOff(float validFov) {
  if (validFov < 0.001f) return {15, 20};
  return {4 * validFov + 2.2f, 5.334f * validFov + 2.934f};
}

glm::vec3 CameraCtl::SlideStep(glm::vec3 delta) {
  return {std::min(360.0f, delta.x) / 360, std::min(640.0f, delta.y) / 640, delta.z};
}

Camera* CameraCtl::OwnCamera() const { return GetComponent<Camera>().Get(); }

void CameraCtl::OnCreated() {
  dirHelper = Ref<Node>(Scenes::Current().CreateNode("DirectionHelper"));
  _Awake();
}

void CameraCtl::_Awake() {
  if (Targets) targetsMgr = Targets->GetComponent<TargetsMgr>();
  if (bulletTimeScript) bulletTimeScript->targetsMgr = targetsMgr;
  if (ControlButtonBase) {
    ControlButtonBase->OnTouch.Add(this, &CameraCtl::OnTouch);
    ControlButtonBase->OnLeave.Add(this, &CameraCtl::OnLeave);
    ControlButtonBase->setActive(false);
  }
  // TODO(SimulateBulletResult): outside Single mode the shot tracker m_oCurSimulateResult is made.
}

void CameraCtl::InitData(glm::vec3 /*playerEuler*/, BulletBase* bulletbase) {
  bulletScript = Ref<BulletBase>(bulletbase);
  // TODO(GameMgr): playerMgr and m_NetMgr come from the battle root; the model's look-at-target
  // listener is OnBulletHit and its end-of-movement listener ResetPlayer.
}

void CameraCtl::FillTargetList() {
  targetList.clear();
  if (!targetsMgr) return;
  for (Node* target : targetsMgr->GetTargetsObj()) targetList.emplace_back(target);
}

void CameraCtl::InitWindData(float wind, glm::vec3 windDir) {
  m_fCurWindValue = wind;
  m_vtWindDir = windDir;
}

void CameraCtl::OnFrame() {
  // TODO(GameData): the controller runs only while g_euGameState is eu_gaming_state; any other
  // state but eu_playing_ui_anim sets IsEndGame once and plays CameraEndAnimation.
  // TODO(GameMgr): _Update runs only while IsSelf().
  _Update();
  if (!changeFov) return;
  fovFloat += Time::DeltaTime() / changeFovTime;
  if (fovFloat >= 1) {
    fovFloat = 1;
    changeFov = false;
  }
  if (Camera* camera = OwnCamera()) camera->fieldOfView = Lerp01(startFOV, targetFOV, fovFloat);
}

void CameraCtl::_Update() {
  if (m_bCanCtl) CameraMove();
}

void CameraCtl::CameraMove() {
  bool down =
      ControlButtonBase && ControlButtonBase->m_IsTouchStart && ControlButtonBase->isActive();
  if (down && !m_bCameraLockTarget) {
    m_bCameraLockTarget = true;
    // TODO(GunBase): SetSightFovToAim(TargetsMgr.TargetVerticalDis) gives the sight its aiming FOV.
  }
  // TODO(PlayerAniMgr): with the finger down, by the model's state: Stand or BackToStand start an
  // FOV transition to 60 and enter ChangingMagazine (after ReloadMagazine) or Load; Load and
  // ChangingMagazine call ToAim once CanExit; Aimming calls Aimming; Shoot and AimToStand log
  // "not deal state " and the state. With the finger up, any state but Stand and BackToStand
  // enters BackToStand, GunBase.SetSightFovToStand, clears the lock and tells the play panel
  // OnRecallShoot; BackToStand enters Stand once CanExit.
}

void CameraCtl::ToAim() {
  _SetAimingDir();
  // TODO(GameMgr): EnableSightCamera(true).
  m_fBeginAimTime = Time::RealTime();
  // TODO(PlayerAniMgr): enter Aimming; the play panel gets OnStartAimShoot.
  // TODO(GunBase): StartChangeCameraFOV(SightFov * Var::EXPAND_SIGHT_FOV_BUFF) and
  // SetViewOff(ValidFov).
  DoVibrate();
  BeginSwing(ControlButtonBase ? GestureRecognitionShoot::TouchStandardPos() : glm::vec3(0));
}

void CameraCtl::BeginSwing(glm::vec3 touchPos) {
  _vtBeginAimPos = touchPos;
  _vtLastTouchPos = touchPos;
  _vtSlideDir = glm::vec3(0);
}

void CameraCtl::SetViewOff(float validFov) {
  glm::vec2 off = ViewOff(validFov);
  xOff = off.x;
  yOff = off.y;
  glm::vec3 e = dirHelper->EulerAngles();
  _vtCurDirEuler = e;
  xMin = e.x - xOff;
  xMax = e.x + xOff;
  yMin = e.y - yOff;
  yMax = e.y + yOff;
}

void CameraCtl::_SetAimingDir() {
  // TODO(TutorialInfoMgr): the spread factor is TutorialVar's aim range during the shooting and
  // box-opening lessons.
  if (!targetsMgr) return;
  Node* carrier = targetsMgr->GetTarget(0);
  Node* aim = targetsMgr->GetAimPos(0);
  Ref<TargetMoveBase> mover =
      carrier != nullptr ? carrier->GetComponent<TargetMoveBase>() : Ref<TargetMoveBase>();
  if (aim == nullptr || !mover) return;
  float b = -0.0054f * targetsMgr->TargetVerticalDis() + 0.6536f;
  glm::vec2 range = mover->aimPosRandomRange;
  Random& random = Random::Game();
  float u1 = random.Range(-b, b);
  float u2 = random.Range(-b, b);
  glm::vec3 point = aim->Position() + glm::vec3(range.x * u1, range.y * u2, 0);
  dirHelper->SetPosition(GetNode().Position());
  dirHelper->LookAt(point);
  _vtCurDirEuler = dirHelper->EulerAngles();
}

void CameraCtl::Aimming() {
  // TODO(PlayerAniMgr): a ray from the camera towards SightCenter, 300 m on layer 10, sets
  // aimTargetStatus when it strikes "TargetRound"; the play panel gets UpdateAimTargetStatus.
  // TODO(GunBase): k = MoveBuffByDurationTime(ms of aiming) * SLIDE_SCREEN_SPEED_FACTOR * 10 *
  // lerp(1, FOV_SCALE_SPEED_FACTOR, FovFactor), ms from the turn clock in Round mode.
  // TODO(NetMgr): SendPlayerDir once a second of unscaled time, never in Single mode.
  // TODO(UIPlay): UpdateTouchPos(current touch position).
}

void CameraCtl::SwingAim(glm::vec3 touchPos, float k, float dt) {
  _vtSlideDir += SlideStep(touchPos - _vtLastTouchPos);
  _vtLastTouchPos = touchPos;
  _vtCurDirEuler.x = std::clamp(_vtCurDirEuler.x - k * _vtSlideDir.y * dt, xMin, xMax);
  _vtCurDirEuler.y = std::clamp(_vtCurDirEuler.y + k * _vtSlideDir.x * dt, yMin, yMax);
  dirHelper->SetEulerAngles(_vtCurDirEuler);
  // TODO(PlayerAniMgr): SetForward(dirHelper's forward) turns the model with the aim.
}

void CameraCtl::OnTouch() {
  // TODO(GameMgr): only while IsSelf().
  _OnTouch();
}

void CameraCtl::_OnTouch() {
  // TODO(GameMgr): OnEnterShoot() tells the battle that aiming starts.
}

void CameraCtl::_OnLeave() {
  // TODO(PlayerAniMgr): only in Aimming (and GameMgr.IsSelf()): stop carrier 0, switch the
  // recogniser off, resolve the shot, enter Shoot, send it, start the bullet time through
  // GameMgr, and clear m_bCanCtl.
}

void CameraCtl::StartCtl() {
  // TODO(GameData): nothing once g_euGameState is eu_over_state.
  if (m_bCanCtl) return;
  m_bHadSendShootInfo = false;
  m_bCanCtl = true;
  m_bPlayerTurn = true;
  SetCameraPosFirstShoot();
  // TODO(PlayerAniMgr): face TargetsMgr.PlayerInitForward, play CameraStandAniName over 0.5 s and
  // set Stand.
  if (ControlButtonBase) ControlButtonBase->setActive(true);
  m_bCameraLockTarget = false;
  _StartCtl();
}

void CameraCtl::StopCtl() {
  // TODO(GameMgr): PlayerShootEnd() tells the play panel OnFinishShoot.
  // TODO(GunBase): the gun goes to layer 21; TODO(PlayerAniMgr): Stand.
  StartChangeCameraFOV(60);
  SetCameraPosThirdShoot();
  m_bCanCtl = false;
  m_bCameraLockTarget = false;
  if (ControlButtonBase) ControlButtonBase->setActive(false);
  m_bPlayerTurn = false;
}

void CameraCtl::SetCameraPosFirstShoot() {
  StartChangeCameraFOV(60);
  // TODO(GunBase): SetRecusivelyLayer(14) for the gun and the model holding it; own head on 17.
  StandStateMainCameraPos();
  if (bulletTimeScript) bulletTimeScript->SetBulletCameraState(false);
}

void CameraCtl::SetCameraPosThirdShoot() {
  // TODO(PlayerAniMgr): stop the camera's clip; own head on layer 18; with an opponent model the
  // camera takes its thirdPersonCameraPos and thirdPersonCameraEuler.
  GetNode().SetParent(nullptr);
  if (bulletTimeScript) bulletTimeScript->SetBulletCameraState(false);
}

void CameraCtl::StandStateMainCameraPos() {
  // TODO(PlayerAniMgr): parent the camera to the model and sample the first pose of its standing
  // camera clip.
}

void CameraCtl::_SetAimingPosition() {
  // TODO(PlayerAniMgr): parent the camera to MainCameraPosition keeping its world pose, then a
  // 0.15 s position tween to the anchor and a zero local rotation.
}

void CameraCtl::StartChangeCameraFOV(float fov) {
  Camera* camera = OwnCamera();
  fovFloat = 0;
  changeFov = true;
  startFOV = camera != nullptr ? camera->fieldOfView : fov;
  targetFOV = fov;
}

void CameraCtl::SetCameraFov(float fov) {
  if (fov > 0)
    StartChangeCameraFOV(fov);
  else
    Log::Warning("SetCameraFov {}", fov);
}

void CameraCtl::DoVibrate() {
  if (Store::GetInt("Vibration", 1) == 1) Vibration::Vibrate(80);
}

void CameraCtl::CancelAim() {
  if (ControlButtonBase) ControlButtonBase->setActive(false);
  m_bCameraLockTarget = false;
  StartChangeCameraFOV(60);
  ResetPlayer();
  if (ControlButtonBase) ControlButtonBase->setActive(true);
  DoVibrate();
}

void CameraCtl::ResetPlayer() {
  // TODO(PlayerAniMgr): turn the model back to GameMgr's playerEuler and set Stand.
}

void CameraCtl::CameraEndAnimation() {
  if (!ThisMainCamera) return;
  Node& cam = ThisMainCamera->GetNode();
  cam.SetPosition(CamPositoin);
  cam.SetEulerAngles(CamRotation);
  cam.SetLocalScale(CamScale);
  ThisMainCamera->fieldOfView = 70;
  // TODO(Tween): the FOV bounces out to 40 over 1 s, then backs in to 70 over 1 s.
}

}  // namespace brisvane
