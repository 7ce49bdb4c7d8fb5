/*
 * Replays the opponent's shooting from relayed directions and shot results. Incoming data is
 * queued in the model; OnFrame then takes the shooter from Stand through Load to Aimming, where it
 * turns along the queued directions and fires once they run out and the result is there. Firing
 * passes through OnLeave to the mode's own _OnLeave, which launches the bullet, and the callbacks
 * registered in SetPlayerMgr show the score and finish the shot. The Round variant stops after one
 * shot, while the Timing variant goes on aiming during the flight. Frames do nothing until a model
 * has been set.
 */
#include "game/battle/play/oppo_player_ctl.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/simulate_bullet_result.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_equipped_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/shooter/anim_fsm.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane {

namespace {
constexpr int kShownLayer = 14;   // the opponent drawn while its replay runs
constexpr int kHiddenLayer = 21;  // the opponent kept out of the main view
// Slightly above 1, so that the divisor in AimState stays above zero when lerpF has reached 1.
constexpr float kArriveGuard = 1.000001f;
using Step = SimulateBulletResult::EuSimulateStep;

const wire::CCRoomStatus* Room() {
  PlaySceneData* data = GameData::Instance().PlaySceneData();
  return data != nullptr ? data->RoomStatus() : nullptr;
}

bool BattleEnded() {
  EuCameraState state = GameData::Instance().g_euGameState();
  return state == EuCameraState::eu_display_end_ui || state == EuCameraState::eu_over_state;
}

glm::vec3 ToVec3(const wire::CCVector3& v) { return {v.X(), v.Y(), v.Z()}; }

// The ring's score added to the total before the shot; a shot off every ring adds nothing.
int TotalAfter(const wire::CCShootResultResponse& res) {
  // With 27 before the shot, a ring of 9 gives 36 and a ring of -1 leaves 27.
  int ring = res.ShootInfo().RingNumber();
  return res.PreShootScoreSum() + std::max(ring, 0);
}
}  // namespace

void OppoPlayerCtl::Describe(Class<OppoPlayerCtl>&) {}
void NormalOppoPlayer::Describe(Class<NormalOppoPlayer>& c) { c.Base<OppoPlayerCtl>(); }
void TimingOppoPlayer::Describe(Class<TimingOppoPlayer>& c) { c.Base<OppoPlayerCtl>(); }

OppoPlayerCtl::OppoPlayerCtl()
    : m_oCurSimulateResult(std::make_unique<SimulateBulletResult>()),
      m_oOppoModel(std::make_unique<OppoPlayModel>()) {}

OppoPlayerCtl::~OppoPlayerCtl() = default;

PlayerAniMgr* OppoPlayerCtl::PlayerMgr() const { return playerMgr.Get(); }

void OppoPlayerCtl::OnCreated() {
  // The id "-1" marks a robot. The flag decides how relayed values are read: as directions for a
  // person, as points near the target for a robot.
  if (const wire::CCRoomStatus* room = Room()) isRoboter = room->P2Data().BaseData().Id() == "-1";
  if (GameMgr* root = GameMgr::Instance()) _oTargetsMgr = Ref<TargetsMgr>(root->TargetMgr());
}

void OppoPlayerCtl::SetPlayerMgr(PlayerAniMgr* model, NetMgr* netMgr) {
  playerMgr = Ref<PlayerAniMgr>(model);
  m_NetMgr = netMgr;
  m_euGameMode = GameData::Instance().GameStateManager().GameMode();
}

// A person's direction comes in the space of the target frame and is turned into world space on
// arrival. A robot's value is stored as it came, because GetWantedDir converts it when it is used.
// Index 1 is the opponent's side of the targets.
void OppoPlayerCtl::_SetPlayerDir(glm::vec3 dir, int shootNum) {
  if (!isRoboter && _oTargetsMgr) {
    if (Node* frame = _oTargetsMgr->TargetObjectTransform(1)) dir = frame->TransformDirection(dir);
  }
  m_oOppoModel->AddDir(dir, shootNum);
}

// Adds the hit position as the shot's last aim value, so the replay ends up facing the point that
// was hit. For a person it becomes a world direction from the camera; for a robot it stays a point
// in anchor space, like its other values.
void OppoPlayerCtl::_SetShootInfo(const wire::CCShootResultResponse& info) {
  glm::vec3 p = ToVec3(info.ShootInfo().HitPos());
  glm::vec3 last = p;
  if (!isRoboter) {
    Node* anchor = _oTargetsMgr ? _oTargetsMgr->GetAnchorTransform(1) : nullptr;
    glm::vec3 world = anchor != nullptr ? anchor->TransformPoint(p) : p;
    last = world - (playerMgr ? playerMgr->CameraWorldPos() : glm::vec3(0));
  }
  m_oOppoModel->AddShootInfo(info, last);
  getShootInfo = true;
}

// A start while the control is already running returns at once, so an aim in progress is not
// reset.
void OppoPlayerCtl::StartCtl() {
  if (m_bCanCtl) return;
  if (GunBase* gun = playerMgr ? playerMgr->GunScript() : nullptr)
    gun->SetRecusivelyLayer(kShownLayer);
  m_bCanCtl = true;
  nextDir = false;
  if (playerMgr) playerMgr->ResetPlayer();
  _StartCtl();
}

void OppoPlayerCtl::StopCtl() {
  if (GunBase* gun = playerMgr ? playerMgr->GunScript() : nullptr)
    gun->SetRecusivelyLayer(kHiddenLayer);
  _StopCtl();
}

void OppoPlayerCtl::SimulateMoveFinish() { m_oCurSimulateResult->SetStep(Step::eu_move_end); }

// The tracker is finished before the change of turn is requested, because GameMgr::UpdateVal shows
// new totals only at that step.
void OppoPlayerCtl::UpdateScoreFinish() {
  m_oCurSimulateResult->SetStep(Step::eu_simulate_finish);
  if (playerMgr) playerMgr->ResetPlayer();
  if (GameMgr* root = GameMgr::Instance()) root->UpdateScoreFinishSendChangeTurn(false);
}

void OppoPlayerCtl::ResetPlayer() {
  if (!playerMgr) return;
  // Aiming has turned the model, so its stored starting angles are put back before the animation
  // is reset.
  if (GameMgr* root = GameMgr::Instance()) playerMgr->GetNode().SetEulerAngles(root->opponEuler);
  playerMgr->ResetPlayer();
}

glm::vec3 OppoPlayerCtl::GetHitPos() {
  if (!_oShootResultRes) {
    Log::Error("oppon _oShootResultRes is null");
    return glm::vec3(0);
  }
  return CastShotEnd(*_oShootResultRes).point;
}

// A person's shot is let through as relayed; a robot's has to wait until the targets allow it, and
// without targets it does not fire.
bool OppoPlayerCtl::CanShoot() {
  if (!isRoboter) return true;
  return _oTargetsMgr && _oTargetsMgr->CanShoot(1);
}

// Takes the next value off the queue. A robot's point is converted here and not on arrival, so the
// direction fits where the anchor and the camera are now.
glm::vec3 OppoPlayerCtl::GetWantedDir() {
  glm::vec3 value = m_oOppoModel->CurShootProc().GetWantedDir();
  if (!isRoboter) return value;
  Node* anchor = _oTargetsMgr ? _oTargetsMgr->GetAnchorTransform(1) : nullptr;
  glm::vec3 world = anchor != nullptr ? anchor->TransformPoint(value) : value;
  return world - (playerMgr ? playerMgr->CameraWorldPos() : glm::vec3(0));
}

// Casts a ray from the muzzle to the hit position to find what the shown bullet strikes. Without a
// muzzle it returns the position itself, no node and canHit false.
OppoPlayerCtl::EndOfShot OppoPlayerCtl::CastShotEnd(const wire::CCShootResultResponse& res) {
  Node* anchor = _oTargetsMgr ? _oTargetsMgr->GetAnchorTransform(1) : nullptr;
  glm::vec3 p = ToVec3(res.ShootInfo().HitPos());
  glm::vec3 world = anchor != nullptr ? anchor->TransformPoint(p) : p;
  GunBase* gun = playerMgr ? playerMgr->GunScript() : nullptr;
  Node* muzzle = gun != nullptr ? gun->MuzzlePoint() : nullptr;
  if (muzzle == nullptr) return {world, Ref<Node>(), false};
  BulletHitInfo hit = CameraCtl::CheckHitPosByRay(muzzle->Position(), world);
  return {hit.hitPos, hit.trsHit, hit.canHit};
}

void OppoPlayerCtl::OnFrame() {
  // After the end the replay stands still even if the control is on. The test for Stand keeps the
  // model from being reset again on every frame.
  if (BattleEnded()) {
    if (playerMgr && playerMgr->curState() != AnimState::Stand) playerMgr->ResetPlayer();
    return;
  }
  if (m_bCanCtl) _Update();
}

void OppoPlayerCtl::_Update() {
  if (!playerMgr) return;
  AnimState state = playerMgr->curState();
  OppoPlayModel::ShootProcess& proc = m_oOppoModel->CurShootProc();
  switch (state) {
    case AnimState::Stand:
      if (proc.HasData()) {
        if (isRoboter) {
          AnimFSM* fsm = playerMgr->GetAnimFSM();
          float load = fsm != nullptr && fsm->CurState() != nullptr
                           ? fsm->CurState()->GetAnimDuration(PlayerAniMgr::loadAni, 1)
                           : 0;
          // AimState compares against this time in Round mode. With no animation state to ask, the
          // load counts as 0 seconds long.
          _fLoadEndTime = Time::GameTime() + load;
        }
        playerMgr->ChangePlayerAnimationState(AnimState::Load);
      } else if (m_oOppoModel->IsExistNextValidShootProc()) {
        Log::Error("shift curShootProc to next valid data {}", EnumName(state));
        // Moves on by a single number, so a gap of several shots is crossed over several frames.
        m_oOppoModel->ShiftNextShoot();
      }
      break;
    // Nothing to drive per frame here: the callbacks registered in SetPlayerMgr carry the shot on.
    case AnimState::Shoot: break;
    case AnimState::Aimming: AimState(); break;
    case AnimState::Load:
      if (AnimFSM* fsm = playerMgr->GetAnimFSM(); fsm != nullptr && fsm->CanExit()) {
        lerpF = 0;
        // Makes the first AimState call take a direction from the queue at once.
        nextDir = true;
        playerMgr->ChangePlayerAnimationState(AnimState::Aimming);
      }
      break;
    default: Log::Warning("not deal state {}", EnumName(state)); break;
  }
}

// Turns toward one queued direction at a time and asks for the next when lerpF passes 1. In Round
// mode a robot first holds still until its load time is over.
void OppoPlayerCtl::AimState() {
  if (isRoboter && m_euGameMode == State::GameMode::Round && Time::GameTime() < _fLoadEndTime)
    return;
  if (nextDir) {
    OppoPlayModel::ShootProcess& proc = m_oOppoModel->CurShootProc();
    // With the queue empty the shot is fired if its result and the targets permit, or else a later
    // shot with data is sought. If neither applies, nextDir stays true and the next frame tries
    // again.
    if (!proc.HasData()) {
      if (proc.IsCanShoot() && CanShoot()) {
        OnLeave(*proc.Shoot());
      } else if (m_oOppoModel->IsExistNextValidShootProc()) {
        Log::Error("shift curShootProc to next valid data {}", EnumName(playerMgr->curState()));
        m_oOppoModel->ShiftNextShoot();
      }
      return;
    }
    playerCurrentDir = playerMgr->GetNode().Forward();
    glm::vec3 wanted = GetWantedDir();
    // A zero vector cannot be normalised, so the model keeps its present heading for this step.
    playerDir = glm::length(wanted) > 0 ? glm::normalize(wanted) : playerCurrentDir;
    lerpF = 0;
    nextDir = false;
  }
  float s = Time::DeltaTime() * m_oOppoModel->GetExecuteSpeed(isRoboter);
  lerpF += s;
  if (lerpF > 1) {
    lerpF = 1;
    nextDir = true;
  }
  // The blend starts from the heading already reached, so it has to grow as lerpF does. With s at
  // 0.25 the blends are about 0.33, 0.5 and 1, and the heading arrives on the third step. The
  // clamp covers the last step, where the divisor is tiny.
  float blend = std::clamp(s / (kArriveGuard - lerpF), 0.0f, 1.0f);
  glm::vec3 forward = playerMgr->GetNode().Forward();
  playerMgr->SetForward(forward + (playerDir - forward) * blend);
}

void OppoPlayerCtl::OnLeave(const wire::CCShootResultResponse& res) {
  if (GameMgr* root = GameMgr::Instance(); root != nullptr && root->PlayEquipped() != nullptr)
    root->PlayEquipped()->GetBulletScriptOppoPlayer();
  // The tracker receives the total that includes this shot before the mode's own launch begins.
  m_oCurSimulateResult->BulletBeginMove(res.ShootNum(), TotalAfter(res));
  _OnLeave(res);
}

void OppoPlayerCtl::_OnLeave(const wire::CCShootResultResponse& res) {
  // Keeps a copy, so the fired shot can still be read after the model has moved on to another
  // record.
  _oShootResultRes = std::make_shared<const wire::CCShootResultResponse>(res);
}

// Mode Round.

void NormalOppoPlayer::SetPlayerMgr(PlayerAniMgr* model, NetMgr* netMgr) {
  OppoPlayerCtl::SetPlayerMgr(model, netMgr);
  if (model == nullptr) return;
  model->RegisterBulletMoveEndAction(this, [this](Node*, int32_t) { ResetPlayer(); });
  model->RegisterCameraLookTargetAction(this, [this] { OnBulletHit(); });
}

// UpdateScoreFinish is passed as the pop-up's callback, so the change of turn waits until the
// score has been shown.
void NormalOppoPlayer::OnBulletHit() {
  if (GameMgr* root = GameMgr::Instance())
    root->ShowShootResult(m_oOppoModel->CurShootProc().ShootResult(), false,
                          [this] { UpdateScoreFinish(); });
}

void NormalOppoPlayer::_OnLeave(const wire::CCShootResultResponse& res) {
  OppoPlayerCtl::_OnLeave(res);
  // The targets stop before CastShotEnd runs, so the ray meets them where they will stay.
  if (_oTargetsMgr) _oTargetsMgr->StopTargetsMov(1);
  if (playerMgr) playerMgr->ChangePlayerAnimationState(AnimState::Shoot);
  EndOfShot end = CastShotEnd(res);
  const wire::CCShootResultResponse* shown = m_oOppoModel->CurShootProc().ShootResult();
  int ring = res.ShootInfo().RingNumber();
  int ringIndex = res.ShootInfo().RingIndex();
  if (shown != nullptr && shown->RoundNum() == 5 && ring > 0 && playerMgr)
    playerMgr->EnableForceHitEyeFollow();
  GunBase* gun = playerMgr ? playerMgr->GunScript() : nullptr;
  if (GameMgr* root = GameMgr::Instance()) {
    root->StartOppoPlayerBulletTime(
        ring, ringIndex, end.canHit, _oTargetsMgr ? _oTargetsMgr->OppoPlayerBulletHole() : nullptr,
        gun != nullptr ? gun->MuzzlePoint() : nullptr, ringIndex, 1, end.point, end.trsHit.Get());
    // The shot has left, so the turn's clock must not run out during the flight.
    root->StopRoundTimer();
  }
  // One shot per turn. Clearing the flag also lets the next StartCtl through, which returns early
  // while it is set.
  m_bCanCtl = false;
}

// The opponent's round count serves as the shot number here. Forcing the model to it passes over
// records left from earlier turns; without a room the number is 0.
void NormalOppoPlayer::_StartCtl() {
  const wire::CCRoomStatus* room = Room();
  int n = room != nullptr ? room->P2Data().RoundCnt() : 0;
  m_oOppoModel->ForceShift(n);
  m_oCurSimulateResult->BulletReady(n);
  if (_oTargetsMgr) _oTargetsMgr->StartTargetsMov(1);
}

// Mode Timing.

void TimingOppoPlayer::SetPlayerMgr(PlayerAniMgr* model, NetMgr* netMgr) {
  OppoPlayerCtl::SetPlayerMgr(model, netMgr);
  if (model != nullptr)
    model->RegisterBulletMoveEndAction(this, [this](Node*, int32_t) { OnBulletHit(); });
}

// The timed replay goes on aiming while its shot flies, and may already have moved on to a later
// shot when the flight ends: the shot that lands is the one fired (_oShootResultRes), and the
// replay moves past it only when it has not done so itself.
void TimingOppoPlayer::UpdateScoreFinish() {
  m_oCurSimulateResult->SetStep(Step::eu_simulate_finish);
  if (GameMgr* root = GameMgr::Instance()) root->UpdateScoreFinishSendChangeTurn(false);
  // If shot 3 lands while the replay is at 3, it moves to 4; if it is already at 4, it stays
  // there.
  if (!_oShootResultRes || m_oOppoModel->CurProcNum() <= _oShootResultRes->ShootNum())
    m_oOppoModel->ShiftNextShoot();
}

void TimingOppoPlayer::OnBulletHit() {
  if (!BattleEnded()) {
    if (GameMgr* root = GameMgr::Instance()) root->ShowShootResult(ShootResult(), false, nullptr);
  }
  // Called directly and not as the pop-up's callback, so the replay does not wait for the score
  // display. It also runs after the battle has ended, when no pop-up is shown.
  UpdateScoreFinish();
}

void TimingOppoPlayer::_OnLeave(const wire::CCShootResultResponse& res) {
  OppoPlayerCtl::_OnLeave(res);
  if (playerMgr) playerMgr->ChangePlayerAnimationState(AnimState::Shoot);
  EndOfShot end = CastShotEnd(res);
  int ringIndex = res.ShootInfo().RingIndex();
  GunBase* gun = playerMgr ? playerMgr->GunScript() : nullptr;
  if (GameMgr* root = GameMgr::Instance())
    root->StartOppoPlayerBulletTimingMode(
        res.ShootInfo().RingNumber(), ringIndex, end.point, end.canHit,
        _oTargetsMgr ? _oTargetsMgr->OppoPlayerBulletHole() : nullptr,
        gun != nullptr ? gun->MuzzlePoint() : nullptr, ringIndex, end.trsHit.Get());
  // The reset comes after the launch has been given the muzzle. m_bCanCtl is left set, so _Update
  // can begin the next shot while this bullet is in the air.
  if (playerMgr) playerMgr->ResetPlayer();
}

// Lines the replay up with the number of scores the server holds for the opponent. With none it
// starts at shot 1. With 3 scores and the replay at 3, it goes to 4 if shot 3 was played and stays
// to play it if not. With 5 scores and a played shot 3 it jumps to 5; an unplayed one is kept.
void TimingOppoPlayer::_StartCtl() {
  const wire::CCRoomStatus* room = Room();
  int n = room != nullptr ? room->P2Data().ScoreListCount() : 0;
  OppoPlayModel::ShootProcess& cur = m_oOppoModel->CurShootProc();
  int c = m_oOppoModel->CurProcNum();
  bool fired = cur.IsFinishSimulate();
  if (n == 0) {
    m_oOppoModel->ForceShift(1);
    n = 1;
  } else if (n == c) {
    if (fired) {
      ++n;
      m_oOppoModel->ForceShift(n);
    }
  } else if (fired) {
    m_oOppoModel->ForceShift(n);
  }
  m_oCurSimulateResult->BulletReady(n);
  Log::Error("serverShootNum{} oppClientNum {} isSimulateFinish {}", n, m_oOppoModel->CurProcNum(),
             fired);
}

}  // namespace brisvane
