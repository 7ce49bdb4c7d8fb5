#pragma once
// The six statistics that rate a loadout on the arsenal's bars: each item's per-level value at the
// player's level of it, scaled for a bar, and what the next or the top level of one item would
// give. The same per-level values drive the battle; here they are only read.

#include <cstdint>
#include <span>

#include "engine/core/enum_names.h"

namespace brisvane {

class BulletCfgItem;
class CheekpieceCfgItem;
class ConfigFileDataMgr;
class GunCfgItem;
class HandleCfgItem;
class MuzzleCfgItem;
class PlayerAssetData;
class SightCfgItem;
namespace UserItem {
class UserWeaponItem;
}

// The kinds the statistics widget names.
struct WeaponStatKinds {
  BRISVANE_MEMBER_ENUM(InfoType, Range = 0, Accuracy = 1, Speed = 2, ZoomIn = 3, Stamina = 4,
                       Stability = 5)
  BRISVANE_MEMBER_ENUM(InfoEffectType, Null = 0, Gun = 1, Bullet = 2, Sight = 3, SupportPlate = 4,
                       Handle = 5, Muzzle = 6)
  static constexpr int Info_All_Count = 6;
  static constexpr float Max_OffsetStart = 120, Max_OffsetDegree = 100, Max_Power = 200,
                         Max_ZoomIn = 100, Max_HoldStability = 100, Max_MoveStability = 100;
  // What a bar's number is divided by.
  static float Scale(InfoType type);
  // The statistics an item of that kind changes.
  static std::span<const InfoType> Affected(InfoEffectType effect);
};

class LoadoutStats : public WeaponStatKinds {
 public:
  // The rows of the loadout's ids and the player's levels of them (not the loadout's). Throws,
  // naming it, for an id without a row.
  LoadoutStats(const UserItem::UserWeaponItem& loadout, const ConfigFileDataMgr& tables,
               const PlayerAssetData& assets);

  // A statistic with every item at the player's level.
  float Number(InfoType type) const { return NumberWith(type, InfoEffectType::Null, 0); }
  // The same with the item of `effect` at `level`; past a list's end its last entry, with a log.
  float NumberWith(InfoType type, InfoEffectType effect, int32_t level) const;
  // The player's level of the item of a kind, the next (at most the top) and the top.
  int32_t Level(InfoEffectType effect) const;
  int32_t NextLevel(InfoEffectType effect) const;
  int32_t TopLevel(InfoEffectType effect) const;

  const GunCfgItem& gun() const { return *gun_; }

 private:
  int32_t TopLimit(InfoEffectType effect) const;

  const GunCfgItem* gun_;
  const SightCfgItem* sight_;
  const CheekpieceCfgItem* plate_;
  const HandleCfgItem* handle_;
  const MuzzleCfgItem* muzzle_;
  int32_t lg_, ls_, lc_, lh_, lm_;
};

}  // namespace brisvane
