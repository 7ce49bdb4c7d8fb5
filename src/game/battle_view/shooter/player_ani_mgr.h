#pragma once
// The component on a shooter's model: it dresses the model with its role and skin, holds the rifle
// in its hands, loads the model's clips for that rifle and runs the animation state machine that
// the aiming controller and the battle drive. It also launches each shot's visible bullet, picks
// how the bullet-time camera follows it, and flashes the hit ring when it lands.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle_view/shooter/anim_fsm.h"
#include "game/battle_view/shooter/gun_anim_mgr.h"

namespace brisvane {

class BulletCamCtl;
class GunBase;
class Node;

BRISVANE_ENUM(PlayerSex, Male = 1, Female = 2)
// Whose model this is in a battle; the battle manager numbers its players so.
BRISVANE_ENUM(RoundPlayer, no_exist = -1, Player = 0, OppoPlayer = 1)

class PlayerAniMgr : public Component {
 public:
  static void Describe(Class<PlayerAniMgr>& c);

  static constexpr const char* standAni = "stand";
  static constexpr const char* aimingAni = "miaozhunPOSE";
  static constexpr const char* loadAni = "shangtang";
  static constexpr const char* changeMagazineAni = "huandanjia";
  static constexpr const char* shootAni = "shoot";
  static constexpr const char* stand2Aiming = "stand to miaozhun";
  static constexpr const char* uiStandAni = "UI_stand";

  // Holds the gun in the hands and loads the clips made for it.
  void SetGun(GunBase* gun);
  void SetUI();
  void SetID(int32_t roleId, int32_t skinId);
  void Init(glm::vec3 pos, glm::vec3 euler, RoundPlayer type, Node* bullet,
            BulletCamCtl* bulletCam = nullptr);
  void SetBulletGo(Node* bullet);
  void InitFSM();
  // Made on demand; none for a model of no player.
  AnimFSM* GetAnimFSM();
  GunBase* GunScript() const;
  BulletBase* BulletBaseScript() const { return bulletBaseScript.Get(); }
  Node* SightCamera() const;
  Node* MainCameraPosition() const;
  glm::vec3 SightCenter() const;
  glm::vec3 CameraWorldPos() const;
  std::string CameraStandAniName() const;
  const std::string& SexName() const;

  void ChangePlayerAnimationState(AnimState s);
  AnimState curState();
  void ResetPlayer() { ChangePlayerAnimationState(AnimState::Stand); }

  bool IsChangeMagazine() const;
  void ReloadMagazine();
  void EnableForceHitEyeFollow() { m_bForceHitEyeFollow = true; }
  // The next hit is followed this way whatever it earns (the driver's pictures of each follow).
  void ForceNextFollow(EuFollowType follow) { m_forcedFollow = follow; }
  void SetForward(glm::vec3 direction);

  // How the bullet-time camera follows a shot; mode flags come from the game state.
  EuFollowType GetFollowType(bool canHit, int32_t ringNumber, float distance);
  EuFollowType GetFollowType(bool canHit, int32_t ringNumber, float distance, bool timingMode,
                             bool singleMode);
  void StartBulletTime(int32_t ringNumber, int32_t ringIndex, bool canHit, Node* holeContainer,
                       Node* muzzle, int32_t hitLayer, int32_t targetIndex, glm::vec3 hitPoint,
                       Node* hitObject);
  void StartOppoPlayerBulletTimingMode(int32_t ringNumber, int32_t ringIndex, glm::vec3 hitPoint,
                                       bool canHit, Node* holeContainer, Node* muzzle,
                                       int32_t hitLayer, Node* hitObject);
  void BulletMoveAhead(glm::vec3 direction);
  void OnBulletTimeEnd();
  void FlashingRingNumber(Node* hitObject, int32_t ringIndex);
  void RegisterBulletMoveEndAction(Object* owner, std::function<void(Node*, int32_t)> call);
  void RegisterCameraLookTargetAction(Object* owner, std::function<void()> call);

  // Called by name from the reload clip's events.
  void GunPullMagazine();
  void GunPushMagazine();
  void GunPullBolt();
  void GunPutBullet();
  void PlaySound_Breath();

  PlayerSex playerSex = PlayerSex::Male;
  RoundPlayer playerType = RoundPlayer::no_exist;
  Ref<Node> gunBoneParent, PlayerBody, PlayerHand;
  std::vector<Ref<Node>> heads;
  glm::vec3 cameraPos{0}, cameraEulerAngle{0};
  glm::vec3 thirdPersonCameraPos{0}, thirdPersonCameraEuler{0};

 protected:
  void OnFrame() override;

 private:
  void LoadGunClips();
  void Anchor(Node* piece, Node* bone, const std::string& path);

  Ref<Node> gunGo;
  Ref<GunBase> m_gunScript;
  const GunAnimMgr::GunAnimInfo* m_GunAnimInfo = nullptr;
  std::unique_ptr<AnimFSM> m_oAnimFSM;
  Ref<Node> head;
  Ref<Node> bulletGo;
  Ref<BulletBase> bulletBaseScript;
  Ref<BulletCamCtl> bulletTimeScript;
  Event<> CameraLookTargetListener;
  Event<Node*, int32_t> BulletMoveEndListener;
  int32_t m_iContinusHitEyeTimes = 0;
  bool m_bForceHitEyeFollow = false;
  std::optional<EuFollowType> m_forcedFollow;
};

}  // namespace brisvane
