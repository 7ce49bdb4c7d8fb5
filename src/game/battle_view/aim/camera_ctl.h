#pragma once
// The aim-and-shoot controller on the battle's main camera: a touch raises the rifle, the scope
// takes over, the finger swings the aim like a joystick inside a box around the starting
// direction, and lifting it fires. It also owns the camera's views, its short FOV transitions and
// the end-of-match camera shot. Each game mode uses its own subclass.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle_view/aim/camera_idle.h"

namespace brisvane {

class BulletBase;
class BulletCamCtl;
class Camera;
class GestureRecognitionShoot;
class GunBase;
class Node;
class PlayerAniMgr;
class SimulateBulletResult;
class TargetBase;
class TargetsMgr;
struct RaycastHit;
namespace wire {
class CCShootResultResponse;
}

// What one ray from a point toward an end point strikes first.
struct BulletHitInfo {
  bool canHit = false;  // what was struck lies on the target-face layer
  glm::vec3 hitPos{0};
  Ref<Node> trsHit;
};

// One shot ray: from the eye toward the point predicted on a target's plane.
struct ShotRay {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

class CameraCtl : public Component {
 public:
  static void Describe(Class<CameraCtl>& c);
  CameraCtl();
  ~CameraCtl() override;

  static constexpr std::string_view m_TargetsPath = "Targets";
  static constexpr std::string_view m_CtlBtnBasePath = "CamCtlWidget/CamCtlWidget";
  static constexpr std::string_view m_BulletTimeCamPath = "BulletEffectCam";

  // Half widths (x, y) in degrees of the swing box for the gun's valid FOV.
  static glm::vec2 ViewOff(float validFov);
  // One frame's joystick step from the finger's move in standard units: capped from above only.
  static glm::vec3 SlideStep(glm::vec3 delta);

  // After the battle has built the player model.
  virtual void InitData(glm::vec3 playerEuler, BulletBase* bulletbase);
  void InitWindData(float wind, glm::vec3 windDir);
  void StartCtl();
  void StopCtl();
  void SetCameraPosFirstShoot();
  void SetCameraPosThirdShoot();
  void SetAimingPosition() { _SetAimingPosition(); }
  void SetAimingDir() { _SetAimingDir(); }
  void ExitAimingSet() { StandStateMainCameraPos(); }
  void StandStateMainCameraPos();
  void StartChangeCameraFOV(float fov);
  void SetCameraFov(float fov);
  void OnTouch();
  void OnLeave() { _OnLeave(); }
  void PlayerDie() { _PlayerDie(); }
  void DoVibrate();
  // Plays a clip of the camera's own animation: a standing clip once, any other looping.
  void PlayAnimation(std::string_view aniName, float fadeLen);
  void CancelAim();
  void ResetPlayer();
  // The swing box about the aim's current Euler angles.
  void SetViewOff(float validFov);
  // One frame of aiming: the finger at touchPos (standard units), swing speed k, scaled dt.
  void SwingAim(glm::vec3 touchPos, float k, float dt);
  void BeginSwing(glm::vec3 touchPos);

  // Resolves the released shot: true when a target face was struck first. hitLayer is the layer
  // the shot rays struck (-1 for nothing), hitDis the ring distance.
  bool GetEndPosIfCanHitTarget(glm::vec3& hitPos, int& hitLayer, float& hitDis, Ref<Node>& trsHit);
  // One ray per target plane, from the eye toward the bullet's predicted point on it.
  virtual std::vector<ShotRay> _GetBulletMovRay(glm::vec3 aim_dir, glm::vec3 eyePos);
  // The ring of a hit on a target face; -1 off every face. Writes hitRingNumIndex and
  // hitTargetBase.
  int GetHitRingNumber(const RaycastHit& hit, int& index, float& hitDis);
  static BulletHitInfo CheckHitPosByRay(glm::vec3 beginPos, glm::vec3 hitPos);
  // The round number the shot message carries; -1 in a stage, which sends nothing.
  int SendShootInfo();
  // The server's verdict on the local player's shot.
  void OnGetShootResponse(const wire::CCShootResultResponse& response);
  // Steps of the shot tracker, called by the battle root and the mode variants.
  void SimulateMoveFinish();
  void WaitingVerificationRes();
  void UpdateScoreFinish();
  static std::string Vt3ToString(glm::vec3 vt);

  bool IsPlayerTurn() const { return m_bPlayerTurn; }
  // The server's latest result for a local shot; none since the last shot was sent.
  const wire::CCShootResultResponse* ShootResultRes() const { return _oCurShootResultRes.get(); }
  // The local shot tracker; none in a stage.
  SimulateBulletResult* CurSimulateResult() const { return m_oCurSimulateResult.get(); }
  // The controller reads the finger: from StartCtl to the release.
  bool CanCtl() const { return m_bCanCtl; }
  bool m_AimTargetStatus() const { return aimTargetStatus; }
  glm::vec3 InitTouchPos() const { return _vtBeginAimPos; }
  Node* DirHelper() const { return dirHelper.Get(); }
  glm::vec3 SlideDir() const { return _vtSlideDir; }
  glm::vec4 SwingBox() const { return {xMin, xMax, yMin, yMax}; }
  bool IsChangingFov() const { return changeFov; }

  // Scene data.
  Ref<Camera> ThisMainCamera;
  glm::vec3 CamPositoin{0};
  glm::vec3 CamRotation{0};
  glm::vec3 CamScale{1};
  bool IsEndGame = false;
  Ref<Node> Targets;
  Ref<GestureRecognitionShoot> ControlButtonBase;
  Ref<BulletCamCtl> bulletTimeScript;
  // The local player's model; taken from the battle root while still empty.
  Ref<PlayerAniMgr> playerMgr;

  int ringNumber = 0;
  int hitRingNumIndex = 0;
  Ref<TargetBase> hitTargetBase;  // read by the player model to flash the ring
  glm::vec3 aimDir{0, 0, 1};
  glm::vec3 _vtEyePos{0};
  int duration = 0;  // ms the own carrier had moved at the shot
  std::unique_ptr<wire::CCShootResultResponse> _oCurShootResultRes;
  bool m_bHadSendShootInfo = false;
  Ref<BulletBase> bulletScript;
  std::vector<Ref<Node>> targetList;

 protected:
  void OnCreated() override;
  void OnFrame() override;

  virtual void _Awake();
  virtual void _SetAimingPosition();
  virtual void _SetAimingDir();
  virtual void _OnTouch();
  virtual void _OnLeave();
  virtual void _StartCtl() {}
  virtual void _PlayerDie() {}
  virtual void OnBulletHit() {}
  virtual void _Update();

  void FillTargetList();
  // The idle cycle around the shooters, made on first use and stepped one frame; between matches
  // only, which no path of this game reaches.
  void CameraNoMatching();
  // The point the aim passes through: the rifle's sight centre, or straight ahead without a model.
  glm::vec3 SightPoint() const;

  float send_dir_timer = 0;
  Ref<TargetsMgr> targetsMgr;
  Ref<Node> dirHelper;
  glm::vec3 m_vtWindDir{0};
  float m_fCurWindValue = 0;
  double m_fBeginAimTime = 0;
  bool m_bCanCtl = false;
  bool m_bPlayerTurn = false;
  bool m_bCameraLockTarget = false;
  bool aimTargetStatus = false;
  glm::vec3 _vtCurDirEuler{0};
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  float xOff = 10, yOff = 15;
  bool changeFov = false;
  float fovFloat = 0;
  float changeFovTime = 0.1f;
  float startFOV = 0;
  float targetFOV = 0;
  glm::vec3 _vtBeginAimPos{0};
  glm::vec3 _vtSlideDir{0};
  glm::vec3 _vtLastTouchPos{0};
  std::unique_ptr<CameraIdleMgr> m_oCameraIdle;
  std::unique_ptr<SimulateBulletResult> m_oCurSimulateResult;
  // Readies the tracker for the local player's next shot: its score count in the room plus one.
  void ReadyNextShot();
  // The bullet camera looks at the target: the server's result is shown, or awaited.
  void ShowResultOrWait();

 private:
  void CameraMove();
  void ToAim();
  // While the scope comes up, its lens's camera readies its drawing without drawing anything, so
  // that the aim's first frame costs no more than the next; off again when the raise ends.
  void WarmLens(bool on);
  void Aimming();
  void CameraEndAnimation();
  Camera* OwnCamera() const;
  GunBase* Gun() const;
  void SetHeadLayer(int layer);
  void StopCameraClip();
  void Shoot();
};

}  // namespace brisvane
