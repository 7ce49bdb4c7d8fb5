#pragma once
// One 3D showcase stage of the main scene: a weapon camera and four holders, on which it builds
// either a whole weapon (a loadout's gun with its four parts and its bullet) or one gun, one bullet
// or one part, moving in one of the showcase motions. Screens film a stage through a 3D view
// pointed at its camera; the pool (UIWeaponDisplay) lends free stages and takes them back closed.

#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/model/records/user_items.h"
#include "game/ui/display/sport_trail.h"

namespace brisvane {

class BulletBase;
class BulletCfgItem;
class Camera;
class Cheekpiece;
class GunBase;
class GunCfgItem;
class Handle;
class Muzzle;
class PartBase;
class PartCfgItem;
class Sight;

class WeaponDisplaySingle : public Component {
 public:
  using SportMode = SportTrail::SportMode;
  static void Describe(Class<WeaponDisplaySingle>& c);

  // Every gun lies at these local angles on its holder, every bullet at the bullet's.
  static constexpr glm::vec3 gun_originEulerAngles{-45, 90, 0};
  static constexpr glm::vec3 bullet_originEulerAngles{0, 0, 45};
  static constexpr glm::vec3 part_originEulerAngles{0, 0, 15};
  // Where a gun model stands on its holder so that it is centred; the origin for a model the
  // table lacks.
  static glm::vec3 GunOffsetPosition(std::string_view modelName);

  // A whole weapon; nothing, with a log, without a loadout.
  void SetWeaponDisplay(const UserItem::UserWeaponItem* userWeaponItem, SportMode sportMode);
  // One item alone; none, with a log, when its model cannot be built.
  GunBase* SetWeaponDisplay(const GunCfgItem& gunInfo, SportMode sportMode);
  BulletBase* SetWeaponDisplay(const BulletCfgItem& bulletInfo, SportMode sportMode);
  PartBase* SetWeaponDisplay(const PartCfgItem& partInfo, SportMode sportMode);
  // Rebuilds the pieces of the whole weapon whose ids changed; the motion starts again when the
  // gun alone changed. False, changing nothing, without a loadout shown.
  bool UpdateWeaponDisplay(const UserItem::UserWeaponItem* curUserWeaponItem);
  void UpdateResetTrail();
  // Turns the gun shown alone, else the part, else the whole weapon's bullet.
  void SetOriginEulerAngles(glm::vec3 originEulerAngles);
  // Empties the stage and frees it.
  void CloseWeaponDisplay();

  Camera* CamWeapon() const;
  GunBase* ShownGun() const;
  BulletBase* ShownBullet() const;
  PartBase* ShownPart() const;
  const UserItem::UserWeaponItem& ShownLoadout() const { return m_UserWeaponItem; }

  bool m_IsValid = true;  // free for the pool to lend
  Ref<Camera> camWeapon;
  Ref<Node> weaponParent, gunParent, bulletParent, accessoryParent, subBullet;

 protected:
  void OnCreated() override;

 private:
  GunBase* GenerateGun(const UserItem::WeaponItem& item);
  Sight* GenerateSight(const UserItem::WeaponItem& item, GunBase* gun);
  Cheekpiece* GenerateCheekpiece(const UserItem::WeaponItem& item, GunBase* gun);
  Handle* GenerateHandle(const UserItem::WeaponItem& item, GunBase* gun);
  Muzzle* GenerateMuzzle(const UserItem::WeaponItem& item, GunBase* gun);
  BulletBase* GenerateBullet(const UserItem::WeaponItem& item);
  // Puts a model under a holder at a pose, on the holder's layer.
  static void Place(Component* model, Node& holder, glm::vec3 position, glm::vec3 eulerAngles);
  void PlaceGun(GunBase* gun, Node& holder);
  static void Restart(Node& holder, SportMode mode);
  void ShowHolder(Node& holder, bool cameraOn);

  Ref<GunBase> m_gunScript;
  Ref<BulletBase> m_bulleScript;
  Ref<PartBase> m_partScript;
  Ref<Sight> m_sightScript;
  Ref<Cheekpiece> m_cheekpieceScript;
  Ref<Handle> m_handleScript;
  Ref<Muzzle> m_muzzleScript;
  UserItem::UserWeaponItem m_UserWeaponItem;
  bool shownLoadout_ = false;
};

}  // namespace brisvane
