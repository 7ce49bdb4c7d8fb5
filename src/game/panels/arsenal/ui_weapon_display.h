#pragma once
// The main scene's pool of weapon showcase stages: one keeps the arsenal's equipped weapon for the
// whole scene, the others are lent to screens that show one item in 3D and come back free when
// their user closes them. Stages are copies of the template stage and are never removed.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/cards/weapon/weapon_display_single.h"

namespace brisvane {

class BulletCfgItem;
class GunCfgItem;
class PartCfgItem;

class UIWeaponDisplay : public Component {
 public:
  using SportMode = WeaponDisplaySingle::SportMode;
  static void Describe(Class<UIWeaponDisplay>& c);

  // The arsenal's stage, made at the first call.
  WeaponDisplaySingle* FindArsenal();
  // A free stage showing the item; none, with a log, without one. The caller closes the stage.
  WeaponDisplaySingle* SetWeaponDisplay(const UserItem::UserWeaponItem* userWeaponItem,
                                        SportMode sportMode);
  WeaponDisplaySingle* SetGunDisplay(const GunCfgItem* gunInfo, SportMode sportMode);
  WeaponDisplaySingle* SetBulletDisplay(const BulletCfgItem* bulletInfo, SportMode sportMode);
  WeaponDisplaySingle* SetPartDisplay(const PartCfgItem* partInfo, SportMode sportMode);
  // Rebuilds what changed of the arsenal's weapon.
  void UpdateWeaponArsenal(const UserItem::UserWeaponItem& userWeaponItem);

  WeaponDisplaySingle* weaponDisplaySingle_Arsenal() const { return arsenal_.Get(); }
  const std::vector<Ref<WeaponDisplaySingle>>& list_WeaponDisplaySingle() const { return list_; }
  Ref<WeaponDisplaySingle> weaponDisplaySingle_Null;  // the template stage

 protected:
  void OnStarted() override;

 private:
  // The first free stage, or a new one.
  WeaponDisplaySingle* FindOfList();
  WeaponDisplaySingle* Copy(std::string name, glm::vec3 position);

  std::vector<Ref<WeaponDisplaySingle>> list_;
  Ref<WeaponDisplaySingle> arsenal_;
};

}  // namespace brisvane
