/*
 * Three mode controllers specialise the shared aim-and-shoot flow through its virtual hooks. Each
 * InitData runs the base setup first and leaves the target list to a routine that fills it at the
 * end of the frame. On a bullet hit, two modes show or await the server's result, while the third
 * goes straight to the score board.
 */
#include "game/battle_view/aim/camera_ctl_variants.h"

#include "engine/scene/routine.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/shooter/player_ani_mgr.h"

namespace brisvane {

namespace {

// The targets manager sorts its targets during the frame InitData runs in.
Routine FillTargetListAtFrameEnd(CameraCtl* ctl, void (CameraCtl::*fill)()) {
  co_await EndOfFrame();
  (ctl->*fill)();
}

}  // namespace

void NormalCamCtl::InitData(glm::vec3 playerEuler, BulletBase* bulletbase) {
  CameraCtl::InitData(playerEuler, bulletbase);
  // A missing battle root counts as the local player's turn here.
  if (GameMgr* root = GameMgr::Instance(); root == nullptr || root->IsSelf())
    StandStateMainCameraPos();
  StartRoutine(FillTargetListAtFrameEnd(this, &NormalCamCtl::FillTargetList));
}

void NormalCamCtl::_OnLeave() {
  // Sampled before the base handler runs, so a state change made there cannot affect whether the
  // round timer stops.
  const bool released = playerMgr && playerMgr->curState() == AnimState::Aimming;
  CameraCtl::_OnLeave();
  if (GameMgr* root = GameMgr::Instance(); root != nullptr && released) root->StopRoundTimer();
}

void NormalCamCtl::_StartCtl() { ReadyNextShot(); }

void NormalCamCtl::OnBulletHit() { ShowResultOrWait(); }

void TimingCamCtl::InitData(glm::vec3 playerEuler, BulletBase* bulletbase) {
  CameraCtl::InitData(playerEuler, bulletbase);
  StandStateMainCameraPos();
  StartRoutine(FillTargetListAtFrameEnd(this, &TimingCamCtl::FillTargetList));
}

void TimingCamCtl::_StartCtl() { ReadyNextShot(); }

void TimingCamCtl::OnBulletHit() {
  if (GameMgr* root = GameMgr::Instance()) root->PlayerShootEnd();
  ShowResultOrWait();
}

void SingleCamCtl::InitData(glm::vec3 playerEuler, BulletBase* bulletbase) {
  CameraCtl::InitData(playerEuler, bulletbase);
  StandStateMainCameraPos();
  StartRoutine(FillTargetListAtFrameEnd(this, &SingleCamCtl::FillTargetList));
}

void SingleCamCtl::OnBulletHit() {
  // Without a bullet camera this stays false, so the shot is reported as not missed.
  bool isMiss =
      bulletTimeScript && bulletTimeScript->CamFollowType() == EuFollowType::eu_miss_target;
  if (GameMgr* root = GameMgr::Instance()) root->ShowScoreBoard(isMiss);
}

void SingleCamCtl::_Update() {
  // The flag skips the whole base frame step.
  if (!isProhibitOperate) CameraCtl::_Update();
}

}  // namespace brisvane
