/*
 * Rates a loadout by looking up each item's value at a level and leaving the scaling to the
 * caller. The constructor resolves the five item rows and copies the player's levels, and the
 * other methods only read these. A preview replaces one item's level for a single call, so the
 * current, next and top figures can all come from one object.
 */
#include "game/cards/weapon/weapon_stats.h"

#include <fmt/format.h>
#include <array>
#include <stdexcept>
#include <string_view>

#include "game/battle_view/shooter/equipment_rows.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/weapon_rows.h"
#include "game/model/player_asset_data.h"
#include "game/model/records/user_items.h"

namespace brisvane {

float WeaponStatKinds::Scale(InfoType type) {
  switch (type) {
    case InfoType::Range: return Max_OffsetStart;
    case InfoType::Accuracy: return Max_OffsetDegree;
    case InfoType::Speed: return Max_Power;
    case InfoType::ZoomIn: return Max_ZoomIn;
    case InfoType::Stamina: return Max_HoldStability;
    case InfoType::Stability: return Max_MoveStability;
  }
  // Dividing by 1 leaves the number of an unlisted type as it is.
  return 1;
}

std::span<const WeaponStatKinds::InfoType> WeaponStatKinds::Affected(InfoEffectType effect) {
  using T = InfoType;
  // These arrays are static because the returned span only points at them; local ones would be
  // gone on return. The lists must agree with the items NumberWith reads: Speed appears under both
  // Gun and Muzzle since it adds the power of both.
  static constexpr std::array<T, 3> kGun{T::Range, T::Accuracy, T::Speed};
  static constexpr std::array<T, 1> kSpeed{T::Speed}, kZoom{T::ZoomIn}, kStability{T::Stability},
      kStamina{T::Stamina};
  switch (effect) {
    case InfoEffectType::Gun: return kGun;
    case InfoEffectType::Muzzle: return kSpeed;
    case InfoEffectType::Sight: return kZoom;
    case InfoEffectType::SupportPlate: return kStability;
    case InfoEffectType::Handle: return kStamina;
    default: return {};
  }
}

namespace {

// A per-level value, never read past its list: past the end the last entry stands, with a log.
template <class V>
float PerLevel(const std::vector<V>& list, int32_t level, std::string_view what) {
  // The cast lets lists of different number types share the one float result.
  return static_cast<float>(AtLevel(list, level, V{}, what));
}

template <class Table>
const typename Table::RowType* RowOf(const Table* table, int32_t id, const char* name) {
  // A missing table and a missing row end in the same exception, so a caller never gets null.
  if (table != nullptr)
    if (CfgRow<typename Table::RowType> row = (*table)[id]) return row.Get();
  throw std::runtime_error(fmt::format("{} has no row {}", name, id));
}

}  // namespace

// Rows are resolved in member order, gun first, so the first id without a row is the one named and
// no level is read after it. The rows are kept as plain pointers and must outlive this object. The
// levels are copies: after an upgrade a new object is needed to see the change.
LoadoutStats::LoadoutStats(const UserItem::UserWeaponItem& loadout, const ConfigFileDataMgr& tables,
                           const PlayerAssetData& assets)
    : gun_(RowOf(tables.GunCfg(), loadout.m_Gun.m_Id, "GunCfg")),
      sight_(RowOf(tables.SightCfg(), loadout.m_Sight.m_Id, "SightCfg")),
      plate_(RowOf(tables.CheekpieceCfg(), loadout.m_Supportplate.m_Id, "CheekpieceCfg")),
      handle_(RowOf(tables.HandleCfg(), loadout.m_Handle.m_Id, "HandleCfg")),
      muzzle_(RowOf(tables.MuzzleCfg(), loadout.m_Muzzle.m_Id, "MuzzleCfg")),
      lg_(assets.GetGunInfoItem(loadout.m_Gun.m_Id).m_Lv),
      ls_(assets.GetPartInfoItem(loadout.m_Sight.m_Id).m_Lv),
      lc_(assets.GetPartInfoItem(loadout.m_Supportplate.m_Id).m_Lv),
      lh_(assets.GetPartInfoItem(loadout.m_Handle.m_Id).m_Lv),
      lm_(assets.GetPartInfoItem(loadout.m_Muzzle.m_Id).m_Lv) {}

float LoadoutStats::NumberWith(InfoType type, InfoEffectType effect, int32_t level) const {
  // Only the item whose kind equals `effect` takes `level`; the others keep the player's own.
  // Asking for Speed with Muzzle at 3 adds the gun's power at its own level to the muzzle's at 3.
  // An effect that does not feed the statistic changes nothing, and Null matches no item, which is
  // how Number ignores its level of 0.
  auto at = [&](InfoEffectType kind, int32_t own) { return effect == kind ? level : own; };
  const int32_t lg = at(InfoEffectType::Gun, lg_);
  switch (type) {
    case InfoType::Range: return PerLevel(gun_->OffsetStartList, lg, "the gun's range");
    case InfoType::Accuracy: return PerLevel(gun_->OffsetDegreeList, lg, "the gun's accuracy");
    case InfoType::Speed:
      // The sum is unscaled: a gun's 120 and a muzzle's 30 give 150, which Scale's 200 turns into
      // 0.75 of the bar.
      return PerLevel(gun_->PowerList, lg, "the gun's power") +
             PerLevel(muzzle_->PowerList, at(InfoEffectType::Muzzle, lm_), "the muzzle's power");
    case InfoType::ZoomIn:
      return PerLevel(sight_->ZoomList, at(InfoEffectType::Sight, ls_), "the sight's zoom");
    case InfoType::Stamina:
      return PerLevel(handle_->HoldStabilityList, at(InfoEffectType::Handle, lh_),
                      "the handle's stability");
    case InfoType::Stability:
      return PerLevel(plate_->MoveStabilityList, at(InfoEffectType::SupportPlate, lc_),
                      "the support plate's stability");
  }
  return 0;
}

int32_t LoadoutStats::Level(InfoEffectType effect) const {
  switch (effect) {
    case InfoEffectType::Gun: return lg_;
    case InfoEffectType::Sight: return ls_;
    case InfoEffectType::SupportPlate: return lc_;
    case InfoEffectType::Handle: return lh_;
    case InfoEffectType::Muzzle: return lm_;
    default: return 0;
  }
}

int32_t LoadoutStats::TopLimit(InfoEffectType effect) const {
  switch (effect) {
    case InfoEffectType::Gun: return gun_->m_LvToplimit;
    case InfoEffectType::Sight: return sight_->m_LvToplimit;
    case InfoEffectType::SupportPlate: return plate_->m_LvToplimit;
    case InfoEffectType::Handle: return handle_->m_LvToplimit;
    case InfoEffectType::Muzzle: return muzzle_->m_LvToplimit;
    // A kind without an item here gets a limit of 1, so its top and next level are both 0,
    // matching what Level returns for it.
    default: return 1;
  }
}

int32_t LoadoutStats::NextLevel(InfoEffectType effect) const {
  // Levels count from 0, so the last is one below the limit: with a limit of 10, level 8 gives 9,
  // and 9 stays 9.
  return std::min(TopLimit(effect) - 1, Level(effect) + 1);
}

int32_t LoadoutStats::TopLevel(InfoEffectType effect) const { return TopLimit(effect) - 1; }

}  // namespace brisvane
