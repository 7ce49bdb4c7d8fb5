/*
 * Takes over the screen for a shot's flight. StartBulletMove switches cameras, picks the process
 * object for the follow type and resets it; OnAfterFrame then steps that process until it reports
 * its end, tells GameMgr and sets the targets moving. camMoveProcess both selects the running
 * process and marks a flight as under way. OnAfterFrame doesn't switch the main camera back on
 * itself; that takes a call of SetBulletCameraState(false), such as CameraCtl makes when it places
 * its camera.
 */
#include "game/battle_view/flight/bullet_cam_ctl.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/flight/follow_processes.h"
#include "game/services/sound_mgr.h"

namespace brisvane {

namespace {
constexpr uint32_t kBulletLayerMask = 0x8000;  // layer 15
}  // namespace

void BulletCamCtl::Describe(Class<BulletCamCtl>& c) {
  c.Field("targetsMgr", &BulletCamCtl::targetsMgr);
}

// Defined here because the header only forward-declares the process types, and the unique_ptr
// members need them complete to delete them.
BulletCamCtl::BulletCamCtl() = default;
BulletCamCtl::~BulletCamCtl() = default;

void BulletCamCtl::OnCreated() {
  if (Node* parent = GetNode().Parent()) mainCamera_ = Ref<Node>(parent);
}

void BulletCamCtl::OnStarted() {
  if (Camera* own = OwnCamera()) own->SetEnabled(false);
}

Camera* BulletCamCtl::OwnCamera() const { return GetComponent<Camera>().Get(); }

Camera* BulletCamCtl::MotionBlurCamera() const {
  if (GetNode().ChildCount() == 0) return nullptr;
  return GetNode().Child(0)->GetComponent<Camera>().Get();
}

Camera* BulletCamCtl::MainCamera() const {
  return mainCamera_ ? mainCamera_->GetComponent<Camera>().Get() : nullptr;
}

bool BulletCamCtl::StartBulletMove(BulletBase* bulletBase, glm::vec3 camStartPos, glm::vec3 hitPos,
                                   float power, int targetIndex, EuFollowType followType,
                                   bool isUser) {
  if (camMoveProcess != nullptr) return false;
  m_bUser = isUser;
  m_eufollowType = followType;
  SetBulletCameraState(true);
  float fraction = power / 100;
  Camera* camera = OwnCamera();
  switch (followType) {
    case EuFollowType::eu_hit_target_eye:
      if (!_oSlowMove) {
        _oSlowMove = std::make_unique<CamMoveProcessSlow>(camera, fraction);
        _oSlowMove->BeginMoveHandlerEvent = [] {
          SoundMgr::Instance().Sound_Game().PlayBulletFly();
        };
        _oSlowMove->EndMoveHandlerEvent = [] { SoundMgr::Instance().Sound_Game().StopBulletFly(); };
      }
      camMoveProcess = _oSlowMove.get();
      break;
    case EuFollowType::eu_great_follow:
      if (!_oFollowGreat) _oFollowGreat = std::make_unique<CameraFollowGreat>(camera, fraction);
      camMoveProcess = _oFollowGreat.get();
      break;
    case EuFollowType::eu_fast_follow:
      if (!_oFollowFast) _oFollowFast = std::make_unique<CameraFollowFast>(camera, fraction);
      camMoveProcess = _oFollowFast.get();
      break;
    case EuFollowType::eu_miss_target:
      if (!_oFollowMiss) _oFollowMiss = std::make_unique<CameraMoveMiss>(camera, fraction);
      _oFollowMiss->targetsMgr = targetsMgr;
      camMoveProcess = _oFollowMiss.get();
      break;
    default: Log::Warning("not deal {}", EnumName(followType)); return false;
  }
  // The process objects are kept between flights, so each start has to give them the new positions
  // and bullet.
  camMoveProcess->Reset(camStartPos, hitPos, bulletBase);
  // The mask is bit 15, 1 << 15 = 0x8000; the OR leaves the camera's other layers as they were.
  if (camera != nullptr) camera->cullingMask |= kBulletLayerMask;
  canCamMov = true;
  m_iStartMoveTargetIndex = targetIndex;
  return true;
}

// Each of the three cameras is optional, and a missing one is skipped.
void BulletCamCtl::SetBulletCameraState(bool active) {
  if (Camera* main = MainCamera()) main->SetEnabled(!active);
  if (Camera* own = OwnCamera()) own->SetEnabled(active);
  if (Camera* blur = MotionBlurCamera()) blur->SetEnabled(active);
}

void BulletCamCtl::OnAfterFrame() {
  if (!canCamMov || camMoveProcess == nullptr) return;
  if (!camMoveProcess->IsProcessFinish()) {
    camMoveProcess->CameraMove();
    camMoveProcess->KeepOutOfScenery();
    return;
  }
  // Both are cleared before GameMgr is told, so IsFollowing and IsSimulatingBulletFly already
  // answer false during OnBulletTimeEnd and a new flight isn't refused.
  canCamMov = false;
  camMoveProcess = nullptr;
  if (GameMgr* root = GameMgr::Instance()) root->OnBulletTimeEnd(m_bUser);
  if (targetsMgr) targetsMgr->StartTargetsMov(m_iStartMoveTargetIndex);
  if (mainCamera_) GetNode().SetPosition(mainCamera_->Position());
}

}  // namespace brisvane
