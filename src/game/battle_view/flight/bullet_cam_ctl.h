#pragma once
// The bullet-time camera ("BulletEffectCam", under the main camera): after a shot it takes over
// from the main camera and runs one follow process at a time around the flying bullet, then tells
// the battle that the bullet time is over.

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle/bullet/bullet_base.h"

namespace brisvane {

class Camera;
class ProcessFactoryBase;
class CamMoveProcessSlow;
class CameraFollowGreat;
class CameraFollowFast;
class CameraMoveMiss;
class TargetsMgr;

class BulletCamCtl : public Component {
 public:
  static void Describe(Class<BulletCamCtl>& c);
  BulletCamCtl();
  ~BulletCamCtl() override;

  // Starts following a flight; false while one is being followed. Power is in percent.
  bool StartBulletMove(BulletBase* bulletBase, glm::vec3 camStartPos, glm::vec3 hitPos, float power,
                       int targetIndex, EuFollowType followType, bool isUser);
  // The bullet-time camera (and its motion-blur child) on, the main camera off, or back.
  void SetBulletCameraState(bool active);

  EuFollowType CamFollowType() const { return m_eufollowType; }
  bool IsSimulatingBulletFly() const { return camMoveProcess != nullptr; }
  bool IsFollowing() const { return canCamMov; }
  ProcessFactoryBase* CurrentProcess() const { return camMoveProcess; }

  Ref<TargetsMgr> targetsMgr;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnAfterFrame() override;

 private:
  Camera* OwnCamera() const;
  Camera* MotionBlurCamera() const;
  Camera* MainCamera() const;

  std::unique_ptr<CamMoveProcessSlow> _oSlowMove;
  std::unique_ptr<CameraFollowGreat> _oFollowGreat;
  std::unique_ptr<CameraFollowFast> _oFollowFast;
  std::unique_ptr<CameraMoveMiss> _oFollowMiss;
  int m_iStartMoveTargetIndex = 0;
  EuFollowType m_eufollowType = EuFollowType::eu_hit_target_eye;
  bool m_bUser = false;
  bool canCamMov = false;
  ProcessFactoryBase* camMoveProcess = nullptr;
  // The main camera: the node this camera hangs under in the battle scene.
  Ref<Node> mainCamera_;
};

}  // namespace brisvane
