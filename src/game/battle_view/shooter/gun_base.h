#pragma once
// The component on every rifle model. It holds the gun's row and level, takes the four fitted
// parts and the bullet, and from them works out every number that aiming and ballistics read:
// effective range, the over-range offset, power, anti-wind, the aim-speed buff over the time spent
// aiming and the scope's fields of view. It also owns the muzzle smoke and the ejected case.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/config/rows/weapon_rows.h"

namespace brisvane {

class BulletBase;
class BulletShellFlip;
class Cheekpiece;
class Handle;
class Muzzle;
class Node;
class Sight;

class GunBase : public Component {
 public:
  static void Describe(Class<GunBase>& c);

  virtual void SetBullet(BulletBase* bullet, float antiWind);
  virtual void SetSight(Sight* sightScript);
  virtual void UpdateSight(Sight* sightScript);
  virtual void SetCheekpiece(Cheekpiece* cheekpiece);
  virtual void UpdateCheekpiece(Cheekpiece* cheekpiece);
  virtual void SetHandle(Handle* handle);
  virtual void UpdateHandle(Handle* handle);
  virtual void SetMuzzle(Muzzle* muzzleScript);
  virtual void UpdateMuzzle(Muzzle* muzzleScript);
  // A saved id with no row takes the starting gun's row, after a log.
  virtual void SetID(int32_t id);
  virtual void SetID(const CfgRow<GunCfgItem>& row);
  virtual void SetLv(int32_t lv);
  virtual void SetDestory();
  virtual void DisplayBulletShell(float speed);

  const std::string& Name() const { return gunName; }
  const GunCfgItem* Properties() const { return m_gunInfo.Get(); }
  Sight* MSight() const;
  int32_t Lv() const { return m_Lv; }
  float ValidShootDis() const;    // metres
  float OverShootDisOff() const;  // larger bends an over-range shot less
  float Power() const;
  int32_t Magazine() const;
  float AntiWind() const { return m_fAntiWind; }
  float FovFactor() const;
  float FovAfterAim() const { return m_fFovAfterAim; }
  float PartsMoveStability() const { return m_fPartsMoveStability; }
  glm::vec3 SightCenter() const;
  Node* SightCamera() const;
  Node* MainCameraPosition() const;
  float SightFov() const;
  float ValidFov() const { return m_fValidFov; }
  Node* MuzzlePoint() const { return muzzle.Get(); }
  Node* BulletSmoke() const { return bulletSmoke.Get(); }
  Node* BulletShell() const { return bulletShell.Get(); }

  // The aim-speed multiplier after aiming for t milliseconds.
  float MoveBuffByDurationTime(int32_t t) const;
  // dis is the distance to the target in metres.
  void SetSightFovToAim(float dis);
  void SetSightFovToStand();
  void OnShoot(float speed, bool muzzleFlag);
  void DisplayRecoil(float speed) { (void)speed; }
  void SetBulletSmokeActive(bool active);
  // The gun's bone node in the player model and all below it.
  void SetRecusivelyLayer(int32_t layer);
  static void RecursivelyLayer(Node* node, int32_t layer);

  // The full-zoom scope FOV in degrees for a zoom.
  static float FovAfterAimOfZoom(int32_t zoom);

  std::string gunName;
  float m_fFovBeforeAim = 8;
  Ref<Node> bolt, magzine, qiangtuo;
  Ref<Node> tSightPosition, tCheekpiecePosition, tHandlePosition, tMuzzlePosition;
  glm::vec3 bulletShellLocalPos{0};

 protected:
  void OnCreated() override;
  // Mounts a part at point (or the gun's root) with its first child zeroed.
  void Mount(Node& part, Node* point);
  // The n loaded materials of the row, one per MatIdList id, in order.
  void DressMaterials(Node* mag, std::initializer_list<Node*> bolts);
  Node* GunSight() const;

  float m_fFovAfterAim = 8;
  float m_fPartsMoveStability = 1;
  int32_t _iStep1MoveTime = 5000, _iStep2MoveTime = 10000, _iStep3MoveTime = 5000;  // ms
  Ref<Node> muzzle, bulletSmoke, gunSight;
  Ref<Sight> sight;
  CfgRow<GunCfgItem> m_gunInfo;
  Ref<Node> bulletShell;
  Ref<BulletShellFlip> bulletShellFlipScript;
  glm::vec3 bulletStartPos{0};
  glm::quat bulletStartRotation{1, 0, 0, 0};
  float m_fAntiWind = 0;
  float m_fPartsPower = 0;
  int32_t m_Lv = 0;
  float m_fValidFov = 8;
};

}  // namespace brisvane
