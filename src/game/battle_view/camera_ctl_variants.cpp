#include "game/battle_view/camera_ctl_variants.h"

#include "engine/scene/routine.h"
#include "game/battle/game_mgr.h"
#include "game/battle_view/bullet_cam_ctl.h"
#include "game/battle_view/player_ani_mgr.h"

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
  if (GameMgr* root = GameMgr::Instance(); root == nullptr || root->IsSelf())
    StandStateMainCameraPos();
  StartRoutine(FillTargetListAtFrameEnd(this, &NormalCamCtl::FillTargetList));
}

void NormalCamCtl::_OnLeave() {
  const bool released = playerMgr && playerMgr->curState() == AnimState::Aimming;
  CameraCtl::_OnLeave();
  if (GameMgr* root = GameMgr::Instance(); root != nullptr && released) root->StopRoundTimer();
}

void NormalCamCtl::_StartCtl() {
  // TODO(SimulateBulletResult): BulletReady for shot P1Data.ScoreListCount + 1 of the room status.
}

void NormalCamCtl::OnBulletHit() {
  // TODO(SimulateBulletResult): without the server's result for this shot the root waits for it
  // (WaitingVerificationRes), else shows it (ShowShootResult(result, true, UpdateScoreFinish)).
}

void TimingCamCtl::InitData(glm::vec3 playerEuler, BulletBase* bulletbase) {
  CameraCtl::InitData(playerEuler, bulletbase);
  StandStateMainCameraPos();
  StartRoutine(FillTargetListAtFrameEnd(this, &TimingCamCtl::FillTargetList));
}

void TimingCamCtl::_StartCtl() {
  // TODO(SimulateBulletResult): BulletReady for shot P1Data.ScoreListCount + 1 of the room status.
}

void TimingCamCtl::OnBulletHit() {
  if (GameMgr* root = GameMgr::Instance()) root->PlayerShootEnd();
  // TODO(SimulateBulletResult): then as in Round: the root waits for the server's result for this
  // shot (WaitingVerificationRes) or shows it (ShowShootResult(result, true, UpdateScoreFinish)).
}

void SingleCamCtl::InitData(glm::vec3 playerEuler, BulletBase* bulletbase) {
  CameraCtl::InitData(playerEuler, bulletbase);
  StandStateMainCameraPos();
  StartRoutine(FillTargetListAtFrameEnd(this, &SingleCamCtl::FillTargetList));
}

void SingleCamCtl::OnBulletHit() {
  bool isMiss =
      bulletTimeScript && bulletTimeScript->CamFollowType() == EuFollowType::eu_miss_target;
  if (GameMgr* root = GameMgr::Instance()) root->ShowScoreBoard(isMiss);
}

void SingleCamCtl::_Update() {
  if (!isProhibitOperate) CameraCtl::_Update();
}

}  // namespace brisvane
