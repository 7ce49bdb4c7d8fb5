/*
 * Drives the local player's camera through a turn: standing, loading, aiming, firing and showing
 * the result. While the button is held, each frame moves the player model from state to state, and
 * in the aim state the touch turns a helper node whose direction the model follows. Firing casts
 * the rays, which fill the shared eye, direction, duration and ring fields, and then sends the
 * request and starts the bullet, so that order has to hold. In a match a tracker keeps the step of
 * the current shot, because the server's verdict and the end of the bullet's flight can come in
 * either order. StartCtl opens a turn and StopCtl closes it; a camera zoom runs beside this on the
 * opponent's turn too.
 */
#include "game/battle_view/aim/camera_ctl.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/simulate_bullet_result.h"
#include "game/battle/carriers/target_move_base.h"
#include "game/battle/play/battle_net_msg_handler.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_equipped_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/flight/process_factory_base.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/base/net_helper.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/services/vibration.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane {

namespace {

// Outside a match, and on the local player's turn in one.
bool RootSaysSelf() {
  GameMgr* root = GameMgr::Instance();
  return root == nullptr || root->IsSelf();
}

// The battle's heads-up panel; none outside a battle.
UIPlay* Hud() {
  GameMgr* root = GameMgr::Instance();
  return root != nullptr ? root->UIPlayGameCtl() : nullptr;
}

// The local player's next shot number: its score count in the room plus one; 0 without a room.
int NextShootNum() {
  PlaySceneData* data = GameData::Instance().PlaySceneData();
  const wire::CCRoomStatus* room = data != nullptr ? data->RoomStatus() : nullptr;
  return room != nullptr ? room->P1Data().ScoreListCount() + 1 : 0;
}

bool SingleMode() {
  return GameData::Instance().GameStateManager().GameMode() == State::GameMode::Single;
}

// Subtrees set aside on the parking layer so that later rays pass through them; every node gets
// its own layer back when this goes.
class ParkedLayers {
 public:
  static constexpr int kParkedLayer = 1;
  ParkedLayers() = default;
  // A copy would write the saved layers back a second time, possibly over newer ones.
  ParkedLayers(const ParkedLayers&) = delete;
  ParkedLayers& operator=(const ParkedLayers&) = delete;
  void Park(Node& root) {
    // Saving comes first; after the next line the nodes' own layers can no longer be read.
    Save(root);
    SceneLayer::SetLayerRecursively(&root, kParkedLayer);
  }
  ~ParkedLayers() {
    for (auto& [node, layer] : saved_) {
      if (node) node->SetLayer(layer);
    }
  }

 private:
  void Save(Node& node) {
    saved_.emplace_back(Ref<Node>(&node), node.Layer());
    for (const auto& child : node.Children()) Save(*child);
  }
  std::vector<std::pair<Ref<Node>, int>> saved_;
};

constexpr float kShotRayLength = 500;  // metres
constexpr float kMissDistance = 60;    // metres along the first ray
// Reported as the hit distance, with ring 0, when the shot strikes a target other than that of
// seat 0.
constexpr float kOtherTargetDis = 1000;
constexpr float kResultRayLength = 1000;  // metres
constexpr float kEyepieceFill = 0.94f;    // of the screen's narrower side

}  // namespace

CameraCtl::CameraCtl() = default;
CameraCtl::~CameraCtl() = default;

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

// Gives the half ranges of the swing in degrees, x for pitch and y for yaw. A validFov of 5 gives
// 22.2 and 29.604; the fixed pair for a value near zero is about what 3.2 would give.
glm::vec2 CameraCtl::ViewOff(float validFov) {
  if (validFov < 0.001f) return {15, 20};
  return {4 * validFov + 2.2f, 5.334f * validFov + 2.934f};
}

// Turns a touch movement into a fraction of a 360 by 640 screen: 180 across gives 0.5, and 360 or
// more gives 1.
glm::vec3 CameraCtl::SlideStep(glm::vec3 delta) {
  return {std::min(360.0f, delta.x) / 360, std::min(640.0f, delta.y) / 640, delta.z};
}

Camera* CameraCtl::OwnCamera() const { return GetComponent<Camera>().Get(); }

GunBase* CameraCtl::Gun() const { return playerMgr ? playerMgr->GunScript() : nullptr; }

void CameraCtl::OnCreated() {
  // A bare node that carries the aim direction, so that LookAt and Euler angles can be worked out
  // without turning the camera itself.
  dirHelper = Ref<Node>(Scenes::Current().CreateNode("DirectionHelper"));
  _Awake();
}

void CameraCtl::_Awake() {
  if (Targets) targetsMgr = Targets->GetComponent<TargetsMgr>();
  if (bulletTimeScript) bulletTimeScript->targetsMgr = targetsMgr;
  if (ControlButtonBase) {
    ControlButtonBase->OnTouch.Add(this, &CameraCtl::OnTouch);
    ControlButtonBase->OnLeave.Add(this, &CameraCtl::OnLeave);
    // The button stays off until StartCtl turns it on.
    ControlButtonBase->setActive(false);
  }
  // In single mode there is no server verdict to wait for and the tracker stays null, hence the
  // null tests on it further down.
  if (!SingleMode()) m_oCurSimulateResult = std::make_unique<SimulateBulletResult>();
}

void CameraCtl::InitData(glm::vec3 /*playerEuler*/, BulletBase* bulletbase) {
  bulletScript = Ref<BulletBase>(bulletbase);
  GameMgr* root = GameMgr::Instance();
  if (root == nullptr) return;
  // An already assigned player model is kept; the battle root's is a fallback.
  if (!playerMgr) playerMgr = root->playerMgr;
  if (!playerMgr) return;
  playerMgr->RegisterCameraLookTargetAction(this, [this] { OnBulletHit(); });
  playerMgr->RegisterBulletMoveEndAction(this, [this](Node*, int32_t) { ResetPlayer(); });
}

// Keeps the order of GetTargetsObj, nearest first, which the ray loop in GetEndPosIfCanHitTarget
// needs. While the list is empty that loop casts nothing and the shot counts as a miss.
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
  if (state != EuCameraState::eu_gaming_state) {
    // IsEndGame is a latch: the closing animation starts once, although this branch is reached on
    // each later frame. The UI animation state is exempt, as it does not end the game.
    if (state != EuCameraState::eu_playing_ui_anim && !IsEndGame) {
      IsEndGame = true;
      CameraEndAnimation();
    }
    return;
  }
  if (RootSaysSelf()) _Update();
  // Runs after _Update, so a zoom requested in this frame already takes its first step. With a
  // changeFovTime of 0.2, a frame of 0.05 s advances the zoom by a quarter.
  if (!changeFov) return;
  fovFloat += Time::DeltaTime() / changeFovTime;
  // Holding the value at 1 makes the last step land on targetFOV exactly before the zoom switches
  // off.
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
  if (!playerMgr) return;
  PlayerAniMgr& model = *playerMgr;
  // The button must also be active, so turning it off counts as letting go.
  bool down =
      ControlButtonBase && ControlButtonBase->m_IsTouchStart && ControlButtonBase->isActive();
  AnimState state = model.curState();
  if (down) {
    // Once per press: the flag keeps later frames from setting the sight again, and it is cleared
    // when the press is given up.
    if (!m_bCameraLockTarget) {
      m_bCameraLockTarget = true;
      if (GunBase* gun = Gun(); gun != nullptr && targetsMgr)
        gun->SetSightFovToAim(targetsMgr->TargetVerticalDis());
    }
    switch (state) {
      case AnimState::Stand:
      // A press during the way back to standing starts loading again without waiting for the stand
      // state.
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
        // The loading animation has to reach a point where it may be left; until then the sight's
        // camera is warmed up.
        if (AnimFSM* fsm = model.GetAnimFSM(); fsm != nullptr && fsm->CanExit())
          ToAim();
        else
          WarmLens(true);
        break;
      case AnimState::Aimming: Aimming(); break;
      default: Log::Info("not deal state {}", EnumName(state)); break;
    }
    return;
  }
  if (state == AnimState::Stand) return;
  WarmLens(false);
  // The first frame after letting go starts the way back and tells the panel of the recall. The
  // following frames come to the branch below and wait for the animation to allow the stand state.
  if (state != AnimState::BackToStand) {
    model.ChangePlayerAnimationState(AnimState::BackToStand);
    if (GunBase* gun = Gun()) gun->SetSightFovToStand();
    m_bCameraLockTarget = false;
    if (UIPlay* hud = Hud()) hud->OnRecallShoot();
  } else if (AnimFSM* fsm = model.GetAnimFSM(); fsm != nullptr && fsm->CanExit()) {
    model.ChangePlayerAnimationState(AnimState::Stand);
  }
}

void CameraCtl::ToAim() {
  // Ending the warm-up disables the sight's camera, so it has to come before
  // EnableSightCamera(true).
  WarmLens(false);
  // SetViewOff below centres its limits on the direction chosen here.
  _SetAimingDir();
  if (GameMgr* root = GameMgr::Instance()) root->EnableSightCamera(true);
  // Outside the turn-based mode, Aimming counts the swing's time from this moment.
  m_fBeginAimTime = Time::RealTime();
  // The play panel's OnStartAimShoot comes with the model's aim state.
  playerMgr->ChangePlayerAnimationState(AnimState::Aimming);
  glm::vec3 touch = GestureRecognitionShoot::TouchStandardPos();
  _vtBeginAimPos = touch;
  if (GunBase* gun = Gun()) {
    // Wide enough that the eyepiece's whole ring stays inside a tall screen: what the lens shows
    // is the sight's own camera, so the eye's wider view changes nothing of the aim.
    float fov = gun->SightFov() * static_cast<float>(Var::EXPAND_SIGHT_FOV_BUFF);
    if (Sight* sight = gun->MSight(); sight != nullptr && Input::ScreenHeight() > 0) {
      const float aspect = static_cast<float>(Input::ScreenWidth()) / Input::ScreenHeight();
      fov = std::max(fov, sight->EyepieceFov(aspect, kEyepieceFill));
      // The lens is fitted to the same angle that the zoom below ends on.
      sight->FitLens(fov, Input::ScreenHeight());
    }
    StartChangeCameraFOV(fov);
    SetViewOff(gun->ValidFov());
  }
  DoVibrate();
  BeginSwing(touch);
}

// Lets the sight's camera draw while the loading animation still runs. The warming flag marks a
// lens that was switched on here, so that WarmLens(false) leaves alone one that draws for another
// reason.
void CameraCtl::WarmLens(bool on) {
  GunBase* gun = Gun();
  Node* node = gun != nullptr ? gun->SightCamera() : nullptr;
  Ref<Camera> lens = node != nullptr ? node->GetComponent<Camera>() : Ref<Camera>();
  // A lens already drawing is left as it is.
  if (!lens || lens->warming == on || (on && lens->Enabled())) return;
  lens->warming = on;
  lens->SetEnabled(on);
}

// With the last touch equal to the current one and no slide, the first SwingAim step adds nothing;
// values left from the previous aim would set it moving.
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
  // SwingAim goes on from this stored value and does not read the node's angles back, so the
  // limits may run past 0 or 360: a yaw of 5 with a half range of 20 gives -15 to 25.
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
  // The spread shrinks with distance: at 31.6 m it is 0.6536 - 0.0054 * 31.6, about 0.483, as a
  // share of the mover's own range.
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
  // The aim starts at a random point around AimPos, in world x and y. With a range of 1 and a
  // spread of 0.483 it lies up to 0.483 m off on either axis.
  glm::vec3 point = aim->Position() + glm::vec3(range.x * u1, range.y * u2, 0);
  // The helper has to stand at the camera before LookAt, or the direction would be measured from
  // its previous place.
  dirHelper->SetPosition(GetNode().Position());
  dirHelper->LookAt(point);
  _vtCurDirEuler = dirHelper->EulerAngles();
}

void CameraCtl::Aimming() {
  glm::vec3 eye = GetNode().Position();
  RaycastHit hit;
  // Only layer 10 is tested, up to 300 m. In this method the answer goes to the panel; the shot
  // casts its own rays.
  aimTargetStatus = Physics::Raycast(eye, playerMgr->SightCenter() - eye, hit, 300, 1u << 10) &&
                    hit.node && hit.node->CompareTag("TargetRound");
  if (UIPlay* hud = Hud()) hud->UpdateAimTargetStatus(aimTargetStatus);
  auto ms = static_cast<int32_t>((Time::RealTime() - m_fBeginAimTime) * 1000);
  if (GameData::Instance().GameStateManager().GameMode() == State::GameMode::Round) {
    // In a turn the swing follows the time used of the turn, not of this aim.
    GameMgr* root = GameMgr::Instance();
    if (BattleNetMsgHandler* net = root != nullptr ? root->NetMsgHandler() : nullptr)
      ms = net->TimeDuration();
  }
  // Without a gun the factor stays 0 and the aim does not turn.
  float k = 0;
  if (GunBase* gun = Gun()) {
    k = gun->MoveBuffByDurationTime(ms) * static_cast<float>(Var::SLIDE_SCREEN_SPEED_FACTOR * 10) *
        Lerp01(1.0f, Var::FOV_SCALE_SPEED_FACTOR, gun->FovFactor());
  }
  SwingAim(GestureRecognitionShoot::TouchStandardPos(), k, Time::DeltaTime());
  playerMgr->SetForward(dirHelper->Forward());
  // Unscaled time keeps the one-second interval independent of the game's time scale.
  send_dir_timer += Time::UnscaledDeltaTime();
  if (send_dir_timer >= 1) {
    send_dir_timer = 0;
    if (GameData::Instance().GameStateManager().GameMode() != State::GameMode::Single) {
      if (Node* frame = targetsMgr ? targetsMgr->GetTarget(0) : nullptr) {
        TavrinNetWork::NetMgr().SendPlayerDir(
            frame->InverseTransformDirection(dirHelper->Forward()), NextShootNum());
      }
    }
  }
  if (UIPlay* hud = Hud())
    hud->UpdateTouchPos(glm::vec2(GestureRecognitionShoot::TouchStandardPos()));
}

// The slide is added up and acts as a speed, so the aim keeps turning while the finger rests away
// from its start. A slide of 36 to the right adds 0.1; with k = 10 and dt = 0.02 the yaw then
// grows by 0.02 degrees a frame until the finger slides back or yMax is reached.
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

void CameraCtl::_OnLeave() {
  if (!RootSaysSelf()) return;
  // Letting go before the aim state fires nothing; CameraMove then takes the model back to
  // standing.
  if (!playerMgr || playerMgr->curState() != AnimState::Aimming) return;
  // The target is stopped before Shoot casts its rays and reads the motion time.
  if (targetsMgr) targetsMgr->StopTargetsMov(0);
  if (ControlButtonBase) ControlButtonBase->setActive(false);
  if (GameMgr* root = GameMgr::Instance(); root != nullptr && root->PlayEquipped() != nullptr)
    root->PlayEquipped()->GetBulletScriptPlayer();
  Shoot();
  // Ends the CameraMove calls. The button is off by now, so another call could treat the shot as a
  // recall and send the model back to standing.
  m_bCanCtl = false;
}

void CameraCtl::Shoot() {
  glm::vec3 hitPos(0);
  int hitLayer = -1;
  float hitDis = -1;
  Ref<Node> trsHit;
  // Has to come first: it fills ringNumber, hitRingNumIndex, aimDir, duration and the eye
  // position, which the request and the bullet below use.
  const bool canHit = GetEndPosIfCanHitTarget(hitPos, hitLayer, hitDis, trsHit);
  playerMgr->ChangePlayerAnimationState(AnimState::Shoot);
  // SendShootInfo returns the round number, or -1 in single mode, so this is true for a ring hit
  // in round 5. It stands first in the condition so that the request goes out whatever the ring.
  if (SendShootInfo() == 5 && ringNumber >= 1) playerMgr->EnableForceHitEyeFollow();
  GameMgr* root = GameMgr::Instance();
  if (root == nullptr) return;
  root->PlayerBulletMoveAhead(aimDir);
  GunBase* gun = Gun();
  // The bullet starts on the local result, without waiting for the server's answer.
  root->StartPlayerBulletTime(ringNumber, hitRingNumIndex, hitPos, canHit,
                              targetsMgr ? targetsMgr->PlayerBulletHole() : nullptr,
                              gun != nullptr ? gun->MuzzlePoint() : nullptr, hitLayer,
                              trsHit.Get());
  root->OnShot();
}

glm::vec3 CameraCtl::SightPoint() const {
  if (playerMgr) return playerMgr->SightCenter();
  // Without a player model the aim is simply the camera's forward direction, one unit ahead.
  return GetNode().Position() + GetNode().Forward();
}

bool CameraCtl::GetEndPosIfCanHitTarget(glm::vec3& hitPos, int& hitLayer, float& hitDis,
                                        Ref<Node>& trsHit) {
  duration = SaturateToInt(targetsMgr ? targetsMgr->GetTargetMoveTime() * 1000 : 0);
  // The formatted eye and direction serve both the local rays and the request, so the two start
  // from the same values.
  const glm::vec3 eye = NetHelper::FormatVector3(GetNode().Position());
  _vtEyePos = eye;
  aimDir = NetHelper::FormatVector3(glm::normalize(NetHelper::FormatVector3(SightPoint()) - eye));
  const std::vector<ShotRay> rays = _GetBulletMovRay(aimDir, eye);

  hitPos = glm::vec3(0);
  hitLayer = -1;
  hitDis = -1;
  bool struck = false, blocked = false;
  RaycastHit hit;
  {
    // The block ends before the ring is looked up and the ray is cast again, because both read
    // node layers and the parked nodes must have their own back by then.
    ParkedLayers parked;
    // Each target has a ray of its own, aimed at the bullet's predicted point. The first ray that
    // meets something on the hit mask decides the shot.
    for (size_t i = 0; i < targetList.size() && i < rays.size(); ++i) {
      if (Physics::Raycast(rays[i].origin, rays[i].direction, hit, kShotRayLength,
                           static_cast<uint32_t>(SceneLayer::BulletHitLayerMask)) &&
          hit.node) {
        hitPos = NetHelper::FormatVector3(hit.point);
        hitLayer = hit.node->Layer();
        struck = hitLayer == SceneLayer::Target;
        blocked = hitLayer == SceneLayer::Ground;
        break;
      }
      // After a miss the hit has to be empty, since GetHitRingNumber below judges by its node.
      hit = RaycastHit();
      // A target its own ray has missed must not stop the ray meant for one farther back.
      if (targetList[i]) parked.Park(*targetList[i]);
    }
  }

  Node* ownTarget = targetsMgr ? targetsMgr->TargetObjectTransform(0) : nullptr;
  int index = hitRingNumIndex;
  if (struck && ownTarget != nullptr) {
    bool own = false;
    // The struck node is a part deep inside the target, so its parents are walked up to see
    // whether it belongs to seat 0.
    for (Node* up = hit.node.Get(); up != nullptr && !own; up = up->Parent()) own = up == ownTarget;
    if (own) {
      ringNumber = GetHitRingNumber(hit, index, hitDis);
    } else {
      hitDis = kOtherTargetDis;
      ringNumber = 0;
    }
  } else {
    // Also reached when nothing or only the ground was met; GetHitRingNumber then gives -1 and
    // clears the hit target.
    ringNumber = GetHitRingNumber(hit, index, hitDis);
  }

  // A shot that met neither a target nor the ground flies 60 m along the first ray. One stopped by
  // the ground keeps its point there.
  if (!struck && !blocked && !rays.empty())
    hitPos = rays[0].origin + glm::normalize(rays[0].direction) * kMissDistance;
  // A second ray from the camera towards the chosen point may meet something else first, and then
  // moves the end point there. It is the sole source of trsHit, while the return value still rests
  // on the first rays.
  BulletHitInfo recast = CheckHitPosByRay(GetNode().Position(), hitPos);
  hitPos = recast.hitPos;
  trsHit = recast.trsHit;
  return struck;
}

std::vector<ShotRay> CameraCtl::_GetBulletMovRay(glm::vec3 aim_dir, glm::vec3 eyePos) {
  if (!targetsMgr) return {};
  const std::vector<float> planes = targetsMgr->GetTargetsZPlane();
  BulletBase* bullet = playerMgr ? playerMgr->BulletBaseScript() : bulletScript.Get();
  GunBase* gun = Gun();
  // No rays at all means that the loop in GetEndPosIfCanHitTarget casts nothing.
  if (bullet == nullptr || gun == nullptr) return {};
  const std::vector<glm::vec3> points =
      bullet->GetHitPoint(eyePos, aim_dir, m_fCurWindValue, m_vtWindDir, gun->AntiWind(), planes,
                          gun->ValidShootDis(), gun->OverShootDisOff());
  // Each ray starts as the plain aim direction and is replaced where the bullet gives a predicted
  // point. Such a ray is the straight line from the eye to that point, so its direction is not of
  // unit length.
  std::vector<ShotRay> rays(planes.size(), ShotRay{eyePos, aim_dir});
  for (size_t i = 0; i < rays.size() && i < targetList.size() && i < points.size(); ++i)
    rays[i] = {eyePos, points[i] - eyePos};
  return rays;
}

// Returns the ring and stores its index both in the argument and in hitRingNumIndex. Anything that
// is not part of a target gives -1 for ring, index and distance.
int CameraCtl::GetHitRingNumber(const RaycastHit& hit, int& index, float& hitDis) {
  index = -1;
  Node* struck = hit.node.Get();
  if (struck != nullptr && struck->Layer() == SceneLayer::Target) {
    // The search for the target script starts two levels above the struck node, so a node with
    // fewer parents counts as no hit.
    Node* grandparent = struck->Parent() != nullptr ? struck->Parent()->Parent() : nullptr;
    hitTargetBase = grandparent != nullptr ? grandparent->GetComponentInParent<TargetBase>(true)
                                           : Ref<TargetBase>();
    if (hitTargetBase) {
      const int ring = hitTargetBase->CalculateRingVal(hit.point, index, hitDis);
      hitRingNumIndex = index;
      return ring;
    }
  }
  hitDis = -1;
  hitTargetBase = Ref<TargetBase>();
  hitRingNumIndex = index;
  return -1;
}

BulletHitInfo CameraCtl::CheckHitPosByRay(glm::vec3 beginPos, glm::vec3 hitPos) {
  BulletHitInfo info;
  // If the ray meets nothing, the caller gets its own point back, with canHit unchanged and no
  // node.
  info.hitPos = hitPos;
  RaycastHit hit;
  if (Physics::Raycast(beginPos, hitPos - beginPos, hit) && hit.node) {
    info.canHit = hit.node->Layer() == SceneLayer::Target;
    info.hitPos = hit.point;
    info.trsHit = hit.node;
  }
  return info;
}

int CameraCtl::SendShootInfo() {
  if (SingleMode()) return -1;
  // Drops the previous shot's verdict, or ShowResultOrWait would take it for this one's.
  _oCurShootResultRes.reset();
  int roundNum = -1, shootNum = 0;
  if (PlaySceneData* data = GameData::Instance().PlaySceneData()) {
    if (const wire::CCRoomStatus* room = data->RoomStatus()) {
      roundNum = room->P1Data().RoundCnt();
      shootNum = room->P1Data().ScoreListCount() + 1;
    }
  }
  m_bHadSendShootInfo = true;
  glm::vec3 camPos = _vtEyePos;
  // The eye goes out in the space of seat 0's carrier; without a carrier it stays in world space.
  if (Node* frame = targetsMgr ? targetsMgr->GetTarget(0) : nullptr)
    camPos = frame->InverseTransformPoint(camPos);
  camPos = NetHelper::FormatVector3(camPos);
  // The tracker learns the shot number before the request leaves, because the response is matched
  // against it.
  if (m_oCurSimulateResult) m_oCurSimulateResult->BulletBeginMove(shootNum);
  TavrinNetWork::NetMgr().SendShootInfoRequest(camPos, roundNum, aimDir, duration, shootNum);
  return roundNum;
}

void CameraCtl::OnGetShootResponse(const wire::CCShootResultResponse& response) {
  using Step = SimulateBulletResult::EuSimulateStep;
  SimulateBulletResult* tracker = m_oCurSimulateResult.get();
  const int tracked = tracker != nullptr ? tracker->ShootNum() : -1;
  // A late answer is dropped: with shot 3 being tracked, a response for shot 2 is logged and
  // changes nothing.
  if (response.ShootNum() != tracked) {
    Log::Error("cur num: {}  invalid shootNum: {}", tracked, response.ShootNum());
    return;
  }
  // Once the score has been shown, a repeated response for the same shot is ignored.
  if (tracker->Step() == Step::eu_simulate_finish) {
    Log::Error("cur shoot msg has already simulate finish");
    return;
  }
  // An own copy, since ShowResultOrWait may need the verdict long after this call has returned.
  _oCurShootResultRes = std::make_unique<wire::CCShootResultResponse>(response);
  const wire::CCShootInfo& info = response.ShootInfo();
  const int ring = info.RingNumber();
  // A miss adds nothing: with an earlier sum of 27, ring 9 gives 36 and ring -1 leaves 27.
  tracker->UpdateTotalScore(response.PreShootScoreSum() + (ring > 0 ? ring : 0));
  hitRingNumIndex = info.RingIndex();
  const glm::vec3 local(info.HitPos().X(), info.HitPos().Y(), info.HitPos().Z());
  Node* anchor = targetsMgr ? targetsMgr->GetAnchorTransform(0) : nullptr;
  const glm::vec3 world = anchor != nullptr ? anchor->TransformPoint(local) : local;
  bool canHit = info.CanHit();

  const glm::vec3 eye = _vtEyePos;
  const glm::vec3 u = glm::normalize(world - eye);
  glm::vec3 endPos = world;
  int hitLayer = canHit ? SceneLayer::Target : 0;
  Ref<Node> trsHit;
  RaycastHit hit;
  // The ray starts 2 m in front of the eye, so whatever is nearer is passed over, and it tests all
  // layers.
  if (Physics::Raycast(eye + 2.0f * u, u, hit, kResultRayLength, ~0u) && hit.node) {
    endPos = hit.point;
    hitLayer = hit.node->Layer();
    trsHit = hit.node;
    // The local ray can turn the verdict's canHit on when a ring was scored, but does not turn it
    // off.
    if (ring > 0 && hitLayer == SceneLayer::Target) canHit = true;
  }
  GameMgr* root = GameMgr::Instance();
  if (tracker->Step() == Step::eu_wait_verification_res) {
    // The flight ended before the verdict: the verdict ends the bullet time at once.
    Log::Info("eu_wait_verification_res direct end");
    if (root != nullptr) {
      root->OnBulletTimeEnd(true);
      if (CameraCtl* main = root->MainCamCtl(); main != nullptr && main->bulletScript)
        main->bulletScript->CameraLookTargetEvent();
    }
    return;
  }
  // The same rule as in Shoot, here with the server's round and ring.
  if (GameData::Instance().GameStateManager().GameMode() == State::GameMode::Round &&
      response.RoundNum() == 5 && ring > 0 && playerMgr)
    playerMgr->EnableForceHitEyeFollow();
  if (root == nullptr) return;
  GunBase* gun = Gun();
  root->StartPlayerBulletTime(
      ring, hitRingNumIndex, endPos, canHit, targetsMgr ? targetsMgr->PlayerBulletHole() : nullptr,
      gun != nullptr ? gun->MuzzlePoint() : nullptr, hitLayer, trsHit.Get());
}

// A repeated call while the step is eu_move_end does nothing, so the player model is not told
// twice in a row.
void CameraCtl::SimulateMoveFinish() {
  using Step = SimulateBulletResult::EuSimulateStep;
  if (m_oCurSimulateResult && m_oCurSimulateResult->Step() == Step::eu_move_end) return;
  if (playerMgr) playerMgr->OnBulletTimeEnd();
  if (m_oCurSimulateResult) m_oCurSimulateResult->SetStep(Step::eu_move_end);
}

void CameraCtl::WaitingVerificationRes() {
  // Comes first because it sets the step to eu_move_end, which the waiting step then replaces.
  // OnGetShootResponse looks for the waiting step to end the bullet time at once.
  SimulateMoveFinish();
  if (m_oCurSimulateResult)
    m_oCurSimulateResult->SetStep(SimulateBulletResult::EuSimulateStep::eu_wait_verification_res);
}

void CameraCtl::UpdateScoreFinish() {
  // From here on OnGetShootResponse rejects further answers for this shot.
  if (m_oCurSimulateResult)
    m_oCurSimulateResult->SetStep(SimulateBulletResult::EuSimulateStep::eu_simulate_finish);
  if (GameMgr* root = GameMgr::Instance()) root->UpdateScoreFinishSendChangeTurn(true);
}

// Meets the two orders of events: with the verdict already stored the result is shown now, and
// without it the shot is marked as waiting.
void CameraCtl::ShowResultOrWait() {
  if (!_oCurShootResultRes) {
    WaitingVerificationRes();
    return;
  }
  if (GameMgr* root = GameMgr::Instance())
    root->ShowShootResult(_oCurShootResultRes.get(), true, [self = Ref<CameraCtl>(this)] {
      if (self) self->UpdateScoreFinish();
    });
}

void CameraCtl::ReadyNextShot() {
  if (!m_oCurSimulateResult || GameData::Instance().PlaySceneData() == nullptr) return;
  m_oCurSimulateResult->BulletReady(NextShootNum());
}

std::string CameraCtl::Vt3ToString(glm::vec3 vt) {
  return fmt::format(" x  {}  y {}   z   {}", vt.x, vt.y, vt.z);
}

void CameraCtl::StartCtl() {
  if (GameData::Instance().g_euGameState() == EuCameraState::eu_over_state) return;
  // A second call within the same turn changes nothing, so a running aim is not reset.
  if (m_bCanCtl) return;
  m_bHadSendShootInfo = false;
  m_bCanCtl = true;
  m_bPlayerTurn = true;
  // Attaches the camera to the player model, without which PlayAnimation below returns before
  // starting the clip.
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

// The first-person view puts the gun on layer 14 and the heads on 17. StopCtl and
// SetCameraPosThirdShoot set 21 and 18 in their place, so a change to one side needs its match on
// the other.
void CameraCtl::SetCameraPosFirstShoot() {
  StartChangeCameraFOV(60);
  if (GunBase* gun = Gun()) gun->SetRecusivelyLayer(14);
  SetHeadLayer(17);
  StandStateMainCameraPos();
  if (bulletTimeScript) bulletTimeScript->SetBulletCameraState(false);
}

void CameraCtl::SetCameraPosThirdShoot() {
  // A clip still running on the camera could overwrite the pose set below.
  StopCameraClip();
  SetHeadLayer(18);
  GameMgr* root = GameMgr::Instance();
  if (PlayerAniMgr* opponent = root != nullptr ? root->oppoPlayerMgr.Get() : nullptr) {
    // The opponent's node serves as a frame for the local player's third-person offsets. The
    // parent is removed afterwards, so the camera does not go on following the opponent's model.
    GetNode().SetParent(&opponent->GetNode());
    if (playerMgr) {
      GetNode().SetLocalPosition(playerMgr->thirdPersonCameraPos);
      GetNode().SetLocalEulerAngles(playerMgr->thirdPersonCameraEuler);
    }
  }
  GetNode().SetParent(nullptr);
  if (bulletTimeScript) bulletTimeScript->SetBulletCameraState(false);
}

void CameraCtl::CameraNoMatching() {
  if (!playerMgr) return;
  constexpr int kThirdPersonHead = 18;
  // The first head stands for all of them, which saves setting the layers again on each call.
  if (!playerMgr->heads.empty() && playerMgr->heads[0] &&
      playerMgr->heads[0]->Layer() != kThirdPersonHead) {
    SetHeadLayer(kThirdPersonHead);
  }
  // Built on the first call and kept. The two models are passed left one first, and without an
  // opponent the local model fills both places.
  if (!m_oCameraIdle) {
    Node* local = &playerMgr->GetNode();
    GameMgr* root = GameMgr::Instance();
    Node* opponent =
        root != nullptr && root->oppoPlayerMgr ? &root->oppoPlayerMgr->GetNode() : local;
    const bool left = root == nullptr || root->g_euPlayerPos == GameMgr::EuPlayerPos::Left;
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

void CameraCtl::StandStateMainCameraPos() {
  if (!playerMgr) return;
  if (GetNode().Parent() != &playerMgr->GetNode()) GetNode().SetParent(&playerMgr->GetNode());
  Animation* anim = GetComponent<Animation>().Get();
  if (anim == nullptr) return;
  std::string clip = playerMgr->CameraStandAniName();
  anim->SetEnabled(true);
  // Playing from time 0, sampling and stopping applies the clip's first pose to the camera at
  // once, without letting the clip run.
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
  // The clip is stopped before the tweens, so that the two do not both move the camera.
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

void CameraCtl::PlayAnimation(std::string_view aniName, float fadeLen) {
  if (aniName.empty()) return;
  WrapMode mode = WrapMode::Once;
  // Clips with this ending play once; any other name is logged and loops.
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

void CameraCtl::StartChangeCameraFOV(float fov) {
  Camera* camera = OwnCamera();
  fovFloat = 0;
  changeFov = true;
  // Starts from the current angle, so a zoom broken off at 45 on its way from 60 to 30 goes on
  // from 45 without a jump.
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
  // Without a stored setting the default of 1 applies, so the phone vibrates until the player
  // turns it off.
  if (Store::GetInt("Vibration", 1) == 1) Vibration::Vibrate(80);
}

void CameraCtl::CancelAim() {
  if (ControlButtonBase) ControlButtonBase->setActive(false);
  m_bCameraLockTarget = false;
  StartChangeCameraFOV(60);
  // Puts the model straight into the stand state, so with the button up CameraMove finds nothing
  // to take back and does not report a recall.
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
  // The angle goes from 70 to 40 and, when that tween completes, back to 70. OnFrame returns
  // before its own zoom step while the game is out of the gaming state, so the two do not compete
  // for the angle.
  Tweens::Float(camera, get, set, 40, 1).OnComplete(camera, [camera, get, set] {
    Tweens::Float(camera, get, set, 70, 1);
  });
}

}  // namespace brisvane
