/*
 * Runs the local player's shot from press to release, and the main camera around it. OnFrame feeds
 * CameraMove, which turns the button's state and the model's animation state into steps: load,
 * aim, return to stand. While aiming, touch movement swings dirHelper, a separate node that holds
 * the aim direction, and the model is turned to follow it. StartCtl opens a turn, and _OnLeave or
 * StopCtl closes it through m_bCanCtl. InitData fills in playerMgr if it is unset, and without it
 * CameraMove does nothing. StartChangeCameraFOV only requests a change; OnFrame carries it out
 * over the following frames.
 */
#include "game/battle_view/camera_ctl.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/battle/bullet_base.h"
#include "game/battle/game_mgr.h"
#include "game/battle/play_equipped_mgr.h"
#include "game/battle/target_move_base.h"
#include "game/battle/targets_mgr.h"
#include "game/battle_view/bullet_cam_ctl.h"
#include "game/battle_view/gesture_recognition_shoot.h"
#include "game/battle_view/gun_base.h"
#include "game/battle_view/player_ani_mgr.h"
#include "game/battle_view/process_factory_base.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/var.h"
#include "game/net/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/services/vibration.h"
#include "game/single/tutorial_info_mgr.h"

namespace brisvane {

namespace {

// Outside a match, and on the local player's turn in one.
bool RootSaysSelf() {
  GameMgr* root = GameMgr::Instance();
  return root == nullptr || root->IsSelf();
}

}  // namespace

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

// Gives how far the aim may turn from its start, in degrees: x is the pitch limit, y the yaw
// limit. A fov of 5 gives 4*5+2.2 = 22.2 and 5.334*5+2.934 = 29.604; one below 0.001 takes the
// fixed pair 15 and 20.
glm::vec2 CameraCtl::ViewOff(float validFov) {
  if (validFov < 0.001f) return {15, 20};
  return {4 * validFov + 2.2f, 5.334f * validFov + 2.934f};
}

// Turns a touch movement into fractions of a 360 by 640 area, so (90, 64) becomes (0.25, 0.1).
glm::vec3 CameraCtl::SlideStep(glm::vec3 delta) {
  return {std::min(360.0f, delta.x) / 360, std::min(640.0f, delta.y) / 640, delta.z};
}

Camera* CameraCtl::OwnCamera() const { return GetComponent<Camera>().Get(); }

GunBase* CameraCtl::Gun() const { return playerMgr ? playerMgr->GunScript() : nullptr; }

void CameraCtl::OnCreated() {
  // SetViewOff and SwingAim use this node without a null check, so it is made before anything
  // else. It lets the aim be computed without moving the camera or the model.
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

// Without a GameMgr only the bullet is stored and no callbacks are registered. The hit callback
// goes through OnBulletHit, so the mode's own controller decides what follows a hit.
void CameraCtl::InitData(glm::vec3 /*playerEuler*/, BulletBase* bulletbase) {
  bulletScript = Ref<BulletBase>(bulletbase);
  GameMgr* root = GameMgr::Instance();
  if (root == nullptr) return;
  if (!playerMgr) playerMgr = root->playerMgr;
  if (!playerMgr) return;
  playerMgr->RegisterCameraLookTargetAction(this, [this] { OnBulletHit(); });
  playerMgr->RegisterBulletMoveEndAction(this, [this](Node*, int32_t) { ResetPlayer(); });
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
  const EuCameraState state = GameData::Instance().g_euGameState();
  // Outside the gaming state neither control nor the field-of-view blend advances. IsEndGame lets
  // the closing camera move start only once, and the UI animation state doesn't trigger it.
  if (state != EuCameraState::eu_gaming_state) {
    if (state != EuCameraState::eu_playing_ui_anim && !IsEndGame) {
      IsEndGame = true;
      CameraEndAnimation();
    }
    return;
  }
  if (RootSaysSelf()) _Update();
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

// While the button is held, the model goes from stand to load or magazine change, then aims once
// that animation can exit. When it isn't held, any state but Stand goes to BackToStand and from
// there to Stand. Letting go before Aimming therefore ends without a shot.
void CameraCtl::CameraMove() {
  if (!playerMgr) return;
  PlayerAniMgr& model = *playerMgr;
  bool down =
      ControlButtonBase && ControlButtonBase->m_IsTouchStart && ControlButtonBase->isActive();
  AnimState state = model.curState();
  if (down) {
    // Set on the first frame of a press, so the sight is fitted to the target distance once per
    // press.
    if (!m_bCameraLockTarget) {
      m_bCameraLockTarget = true;
      if (GunBase* gun = Gun(); gun != nullptr && targetsMgr)
        gun->SetSightFovToAim(targetsMgr->TargetVerticalDis());
    }
    switch (state) {
      case AnimState::Stand:
      case AnimState::BackToStand:
        StartChangeCameraFOV(60);
        if (model.IsChangeMagazine()) {
          model.ReloadMagazine();
          model.ChangePlayerAnimationState(AnimState::ChangingMagazine);
        } else {
          model.ChangePlayerAnimationState(AnimState::Load);
        }
        break;
      case AnimState::Load:
      case AnimState::ChangingMagazine:
        if (AnimFSM* fsm = model.GetAnimFSM(); fsm != nullptr && fsm->CanExit()) ToAim();
        break;
      case AnimState::Aimming: Aimming(); break;
      default: Log::Info("not deal state {}", EnumName(state)); break;
    }
    return;
  }
  if (state == AnimState::Stand) return;
  if (state != AnimState::BackToStand) {
    model.ChangePlayerAnimationState(AnimState::BackToStand);
    if (GunBase* gun = Gun()) gun->SetSightFovToStand();
    m_bCameraLockTarget = false;
    // TODO(UIPlay): OnRecallShoot() on the play panel.
  } else if (AnimFSM* fsm = model.GetAnimFSM(); fsm != nullptr && fsm->CanExit()) {
    model.ChangePlayerAnimationState(AnimState::Stand);
  }
}

void CameraCtl::ToAim() {
  // The direction comes first: SetViewOff centres its limits on dirHelper's angles, so run the
  // other way round they would belong to the previous aim.
  _SetAimingDir();
  if (GameMgr* root = GameMgr::Instance()) root->EnableSightCamera(true);
  m_fBeginAimTime = Time::RealTime();
  // The play panel's OnStartAimShoot comes with the model's aim state.
  playerMgr->ChangePlayerAnimationState(AnimState::Aimming);
  glm::vec3 touch = GestureRecognitionShoot::TouchStandardPos();
  _vtBeginAimPos = touch;
  if (GunBase* gun = Gun()) {
    StartChangeCameraFOV(gun->SightFov() * static_cast<float>(Var::EXPAND_SIGHT_FOV_BUFF));
    SetViewOff(gun->ValidFov());
  }
  DoVibrate();
  BeginSwing(touch);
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
  // The limits are fixed around the direction held now and don't follow the aim. With a pitch of
  // 10 and xOff 22.2, pitch stays between -12.2 and 32.2.
  _vtCurDirEuler = e;
  xMin = e.x - xOff;
  xMax = e.x + xOff;
  yMin = e.y - yOff;
  yMax = e.y + yOff;
}

void CameraCtl::_SetAimingDir() {
  if (!targetsMgr) return;
  Node* carrier = targetsMgr->GetTarget(0);
  Node* aim = targetsMgr->GetAimPos(0);
  Ref<TargetMoveBase> mover =
      carrier != nullptr ? carrier->GetComponent<TargetMoveBase>() : Ref<TargetMoveBase>();
  if (aim == nullptr || !mover) return;
  // The spread shrinks with distance: at 50 b is 0.3836, at 70 it is 0.2756. With range.x of 2,
  // the start point at 50 lies up to 0.7672 to either side of the aim position.
  float b = -0.0054f * targetsMgr->TargetVerticalDis() + 0.6536f;
  // The lessons aim almost exactly, and the tutorial match a little loosely.
  if (TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_shoot) {
    b = TutorialVar::aimPosRandomRange_Shoot;
  } else if (TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_open_box) {
    b = TutorialVar::aimPosRandomRange_Match;
  }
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
  glm::vec3 eye = GetNode().Position();
  RaycastHit hit;
  // Casts from the eye through the sight's centre, up to 300 units and against layer 10; a hit
  // counts only on a node tagged TargetRound. It runs before the swing below, so it judges the
  // pose left by the frame before.
  aimTargetStatus = Physics::Raycast(eye, playerMgr->SightCenter() - eye, hit, 300, 1u << 10) &&
                    hit.node && hit.node->CompareTag("TargetRound");
  // TODO(UIPlay): UpdateAimTargetStatus(aimTargetStatus).
  // TODO(BattleNetMsgHandler): in Round mode the aiming time is the turn's TimeDuration.
  auto ms = static_cast<int32_t>((Time::RealTime() - m_fBeginAimTime) * 1000);
  // Stays 0 without a gun, which leaves the aim where it is. Otherwise the turn speed depends on
  // the time spent aiming and on FovFactor, which blends from 1 to FOV_SCALE_SPEED_FACTOR.
  float k = 0;
  if (GunBase* gun = Gun()) {
    k = gun->MoveBuffByDurationTime(ms) * static_cast<float>(Var::SLIDE_SCREEN_SPEED_FACTOR * 10) *
        Lerp01(1.0f, Var::FOV_SCALE_SPEED_FACTOR, gun->FovFactor());
  }
  SwingAim(GestureRecognitionShoot::TouchStandardPos(), k, Time::DeltaTime());
  playerMgr->SetForward(dirHelper->Forward());
  send_dir_timer += Time::UnscaledDeltaTime();
  if (send_dir_timer >= 1) {
    send_dir_timer = 0;
    if (GameData::Instance().GameStateManager().GameMode() != State::GameMode::Single) {
      if (Node* frame = targetsMgr ? targetsMgr->GetTarget(0) : nullptr) {
        TavrinNetWork::NetMgr().SendPlayerDir(
            frame->InverseTransformDirection(dirHelper->Forward()), 0);
      }
    }
  }
  // TODO(UIPlay): UpdateTouchPos(current touch position).
}

// The slide adds up over the whole aim and sets a turning speed, so a finger held still away from
// its start keeps the aim turning. With k of 100, a slide of 90 to the right gives 0.25, and a
// frame of 0.02 s adds 100*0.25*0.02 = 0.5 degrees of yaw.
void CameraCtl::SwingAim(glm::vec3 touchPos, float k, float dt) {
  _vtSlideDir += SlideStep(touchPos - _vtLastTouchPos);
  _vtLastTouchPos = touchPos;
  _vtCurDirEuler.x = std::clamp(_vtCurDirEuler.x - k * _vtSlideDir.y * dt, xMin, xMax);
  _vtCurDirEuler.y = std::clamp(_vtCurDirEuler.y + k * _vtSlideDir.x * dt, yMin, yMax);
  dirHelper->SetEulerAngles(_vtCurDirEuler);
}

void CameraCtl::OnTouch() {
  if (!RootSaysSelf()) return;
  _OnTouch();
}

void CameraCtl::_OnTouch() {
  if (GameMgr* root = GameMgr::Instance()) root->OnEnterShoot();
}

// A release fires only from the aiming state and on the local turn. NormalCamCtl reads the state
// before calling this, because it has been changed to Shoot by the end.
void CameraCtl::_OnLeave() {
  if (!RootSaysSelf()) return;
  if (!playerMgr || playerMgr->curState() != AnimState::Aimming) return;
  if (targetsMgr) targetsMgr->StopTargetsMov(0);
  if (ControlButtonBase) ControlButtonBase->setActive(false);
  if (GameMgr* root = GameMgr::Instance(); root != nullptr && root->PlayEquipped() != nullptr)
    root->PlayEquipped()->GetBulletScriptPlayer();
  // TODO(BulletHitInfo): the shot is resolved against the rings into a BulletHitInfo
  // (GetEndPosIfCanHitTarget) before the model shoots; then SendShootInfo,
  // PlayerBulletMoveAhead(aimDir), StartPlayerBulletTime and OnShot().
  playerMgr->ChangePlayerAnimationState(AnimState::Shoot);
  // Stops CameraMove, which with the button off would take the Shoot state for a let-go and send
  // the model to BackToStand in the next frame.
  m_bCanCtl = false;
}

void CameraCtl::StartCtl() {
  if (GameData::Instance().g_euGameState() == EuCameraState::eu_over_state) return;
  if (m_bCanCtl) return;
  m_bHadSendShootInfo = false;
  m_bCanCtl = true;
  m_bPlayerTurn = true;
  // Hangs the camera under the model, which PlayAnimation below requires: it plays nothing on a
  // camera without a parent.
  SetCameraPosFirstShoot();
  if (playerMgr) {
    if (targetsMgr) playerMgr->SetForward(targetsMgr->PlayerInitForward());
    PlayAnimation(playerMgr->CameraStandAniName(), 0.5f);
    playerMgr->ChangePlayerAnimationState(AnimState::Stand);
  }
  if (ControlButtonBase) ControlButtonBase->setActive(true);
  m_bCameraLockTarget = false;
  _StartCtl();
}

void CameraCtl::StopCtl() {
  if (GameMgr* root = GameMgr::Instance()) root->PlayerShootEnd();
  if (GunBase* gun = Gun()) gun->SetRecusivelyLayer(21);
  if (playerMgr) playerMgr->ChangePlayerAnimationState(AnimState::Stand);
  StartChangeCameraFOV(60);
  SetCameraPosThirdShoot();
  m_bCanCtl = false;
  m_bCameraLockTarget = false;
  if (ControlButtonBase) ControlButtonBase->setActive(false);
  m_bPlayerTurn = false;
}

void CameraCtl::SetCameraPosFirstShoot() {
  StartChangeCameraFOV(60);
  if (GunBase* gun = Gun()) gun->SetRecusivelyLayer(14);
  SetHeadLayer(17);
  StandStateMainCameraPos();
  if (bulletTimeScript) bulletTimeScript->SetBulletCameraState(false);
}

void CameraCtl::SetCameraPosThirdShoot() {
  StopCameraClip();
  SetHeadLayer(18);
  // TODO(OppoPlayerCtl): with an opponent model the camera takes thirdPersonCameraPos and
  // thirdPersonCameraEuler under it first.
  GetNode().SetParent(nullptr);
  if (bulletTimeScript) bulletTimeScript->SetBulletCameraState(false);
}

void CameraCtl::CameraNoMatching() {
  if (!playerMgr) return;
  constexpr int kThirdPersonHead = 18;
  if (!playerMgr->heads.empty() && playerMgr->heads[0] &&
      playerMgr->heads[0]->Layer() != kThirdPersonHead) {
    SetHeadLayer(kThirdPersonHead);
  }
  if (!m_oCameraIdle) {
    Node* local = &playerMgr->GetNode();
    GameMgr* root = GameMgr::Instance();
    Node* opponent =
        root != nullptr && root->oppoPlayerMgr ? &root->oppoPlayerMgr->GetNode() : local;
    const bool left = root == nullptr || root->g_euPlayerPos == GameMgr::EuPlayerPos::Left;
    // The left-hand model is passed first: with the local player on the right, that is the
    // opponent. Without an opponent both are the local model. The pair is fixed on the first call.
    m_oCameraIdle = std::make_unique<CameraIdleMgr>(&GetNode(), left ? local : opponent,
                                                    left ? opponent : local);
  }
  m_oCameraIdle->Update(Time::DeltaTime());
}

void CameraCtl::SetHeadLayer(int layer) {
  if (!playerMgr) return;
  for (const Ref<Node>& head : playerMgr->heads) {
    if (head) head->SetLayerRecursively(layer);
  }
}

// Puts the camera in the first pose of the standing clip without letting it run: the clip is
// started, set to time 0 and sampled at once, then stopped. The component is enabled just for
// this.
void CameraCtl::StandStateMainCameraPos() {
  if (!playerMgr) return;
  if (GetNode().Parent() != &playerMgr->GetNode()) GetNode().SetParent(&playerMgr->GetNode());
  Animation* anim = GetComponent<Animation>().Get();
  if (anim == nullptr) return;
  std::string clip = playerMgr->CameraStandAniName();
  anim->SetEnabled(true);
  if (anim->Play(clip)) {
    if (AnimationState* state = anim->State(clip)) state->time = 0;
    anim->Sample();
  }
  anim->Stop();
  anim->SetEnabled(false);
}

void CameraCtl::_SetAimingPosition() {
  Node* anchor = playerMgr ? playerMgr->MainCameraPosition() : nullptr;
  if (anchor == nullptr) return;
  StopCameraClip();
  GetNode().SetParent(anchor);
  Tweens::MoveLocal(GetNode(), glm::vec3(0), 0.15f);
  Tweens::Rotate(GetNode(), glm::vec3(0), 0.15f);
}

void CameraCtl::StopCameraClip() {
  Animation* anim = GetComponent<Animation>().Get();
  if (anim == nullptr || !anim->Enabled()) return;
  anim->Stop();
  anim->SetEnabled(false);
}

// Names ending in _StandCameraState play once; others are logged and loop. A fade of 0.001 or less
// switches to the clip at once.
void CameraCtl::PlayAnimation(std::string_view aniName, float fadeLen) {
  if (aniName.empty()) return;
  WrapMode mode = WrapMode::Once;
  if (!aniName.ends_with("_StandCameraState")) {
    Log::Info("not deal name {}", aniName);
    mode = WrapMode::Loop;
  }
  Animation* anim = GetComponent<Animation>().Get();
  if (anim == nullptr) return;
  if (!anim->Enabled()) anim->SetEnabled(true);
  if (GetNode().Parent() == nullptr) return;
  if (AnimationState* state = anim->State(aniName)) state->wrapMode = mode;
  if (fadeLen > 0.001f)
    anim->CrossFade(aniName, fadeLen);
  else
    anim->Play(aniName);
}

// Begins at the present field of view, so a new request in mid-blend doesn't jump: interrupted at
// 45 on the way from 60 to 30, it goes on from 45.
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

// Drops the aim without a shot and leaves m_bCanCtl as it is, so the turn goes on and the player
// can press again. Clearing the lock lets the next press fit the sight anew.
void CameraCtl::CancelAim() {
  if (ControlButtonBase) ControlButtonBase->setActive(false);
  m_bCameraLockTarget = false;
  StartChangeCameraFOV(60);
  ResetPlayer();
  if (ControlButtonBase) ControlButtonBase->setActive(true);
  DoVibrate();
}

void CameraCtl::ResetPlayer() {
  if (!playerMgr) return;
  if (GameMgr* root = GameMgr::Instance()) playerMgr->GetNode().SetEulerAngles(root->playerEuler);
  playerMgr->ChangePlayerAnimationState(AnimState::Stand);
}

void CameraCtl::CameraEndAnimation() {
  if (!ThisMainCamera) return;
  Node& cam = ThisMainCamera->GetNode();
  cam.SetPosition(CamPositoin);
  cam.SetEulerAngles(CamRotation);
  cam.SetLocalScale(CamScale);
  ThisMainCamera->fieldOfView = 70;
  // The view bounces out and back in as the match ends.
  Camera* camera = ThisMainCamera.Get();
  auto get = [camera] { return camera->fieldOfView; };
  auto set = [camera](float fov) { camera->fieldOfView = fov; };
  // Two legs of duration 1, from 70 to 40 and back. The accessors are captured by value because
  // the second leg starts after this method has returned.
  Tweens::Float(camera, get, set, 40, 1).OnComplete(camera, [camera, get, set] {
    Tweens::Float(camera, get, set, 70, 1);
  });
}

}  // namespace brisvane
