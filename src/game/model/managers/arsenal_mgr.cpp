/*
 * Answers the arsenal's questions by joining the config rows of a kind, the player's asset records
 * and the looked-at record. Upgradable, new and better-quality cards each have a single-row rule,
 * and the per-kind and total counts walk the table through ForEachRow and apply that rule, so
 * changing it changes the counts too. Counts are worked out afresh on each call. Separately, a
 * routine raises onWeaponState for owned items and then the attribute summary, which a flag limits
 * to one run per manager.
 */
#include "game/model/managers/arsenal_mgr.h"

#include "game/frame/game_data.h"
#include "game/frame/time/mono_helper.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/model/records/user_base_item.h"
#include "game/model/tables.h"
#include "game/net/net_data.h"
#include "game/single/tutorial_info_mgr.h"

namespace brisvane::Mgr {

namespace {

using UserItem::WeaponItem;

// The values match Item::ItemType, so a caller's item type can be used directly as a kind. The
// loops below also rely on guns and parts being 1 to 5, with bullets last at 6.
enum Kind : int32_t {
  kGun = 1,
  kSight = 2,
  kSupportPlate = 3,
  kHandle = 4,
  kMuzzle = 5,
  kBullet = 6
};
constexpr int32_t kCoin = 0;
constexpr int32_t kGem = 1;

UserItem::UserBaseItem& Base() { return GameData::Instance().PlayerData().BaseItem(); }

WeaponItem Owned(int32_t kind, int32_t id) {
  PlayerAssetData& assets = GameData::Instance().PlayerAssetData();
  if (kind == kGun) return assets.GetGunInfoItem(id);
  if (kind == kBullet) return assets.GetBulletInfoItem(id);
  return assets.GetPartInfoItem(id);
}

// Guns and parts are owned when unlocked, bullets while one is left.
bool IsOwned(int32_t kind, const WeaponItem& item) {
  return kind == kBullet ? item.m_Num >= 1 : item.m_Unlock != 0;
}

const WeaponItem* EquippedSlot(int32_t kind) {
  const UserItem::UserWeaponItem& loadout = Base().m_EquippedWeaponItem;
  switch (kind) {
    case kGun: return &loadout.m_Gun;
    case kSight: return &loadout.m_Sight;
    case kSupportPlate: return &loadout.m_Supportplate;
    case kHandle: return &loadout.m_Handle;
    case kMuzzle: return &loadout.m_Muzzle;
    case kBullet: return &loadout.m_Bullet;
    default: return nullptr;
  }
}

template <class Table, class F>
void ForEach(const Table* table, F& visit) {
  if (!table) return;
  for (const auto& [id, row] : table->Dict()) visit(static_cast<const ConfigItem&>(*row));
}

// Visits the rows of a kind's table in file order.
template <class F>
void ForEachRow(int32_t kind, F&& visit) {
  ConfigFileDataMgr& tables = Tables();
  switch (kind) {
    case kGun: ForEach(tables.GunCfg(), visit); break;
    case kSight: ForEach(tables.SightCfg(), visit); break;
    case kSupportPlate: ForEach(tables.CheekpieceCfg(), visit); break;
    case kHandle: ForEach(tables.HandleCfg(), visit); break;
    case kMuzzle: ForEach(tables.MuzzleCfg(), visit); break;
    case kBullet: ForEach(tables.BulletCfg(), visit); break;
    default: break;
  }
}

// The static casts are unchecked, so the kind must be that of the table the row came from; every
// kind other than gun and bullet is read as a part.
int32_t Quality(int32_t kind, const ConfigItem& row) {
  if (kind == kGun) return static_cast<const GunCfgItem&>(row).m_Quality;
  if (kind == kBullet) return static_cast<const BulletCfgItem&>(row).m_Quality;
  return static_cast<const PartCfgItem&>(row).m_Quality;
}

// The row of the item equipped in a kind's slot, or nothing.
const ConfigItem* EquippedRow(int32_t kind) {
  const WeaponItem* slot = EquippedSlot(kind);
  if (!slot) return nullptr;
  ConfigFileDataMgr& tables = Tables();
  if (kind == kGun) return RowOf(tables.GunCfg(), slot->m_Id).Get();
  if (kind == kBullet) return RowOf(tables.BulletCfg(), slot->m_Id).Get();
  return RowOf(tables.PartCfg(), slot->m_Id).Get();
}

// With a limit of 5, an item at level 3 passes (3 + 1 < 5) and one at level 4 does not (4 + 1 >=
// 5). Both costs are looked up by the current level, and a missing one means no upgrade. For guns
// and parts m_Num is the number of cards held, compared here with the card cost.
template <class Row>
bool CanUpgrade(const Row& row, const WeaponItem& owned) {
  if (owned.m_Unlock == 0 || owned.m_Lv + 1 >= row.m_LvToplimit) return false;
  const brisvane::ComItem* cards = row.UpgradeCostsCard(owned.m_Lv);
  const brisvane::ComItem* money = row.UpgradeCostsMoney(owned.m_Lv);
  if (!cards || !money || owned.m_Num < cards->m_Num) return false;
  // The wallet is chosen by the currency id: both coins and gems are of type 0.
  const UserItem::UserBaseItem& base = Base();
  if (money->m_Id == kGem) return base.m_Gem >= money->m_Num;
  if (money->m_Id == kCoin) return base.m_Coin >= money->m_Num;
  return false;
}

bool IsWeaponKind(int32_t kind) { return kind >= kGun && kind <= kBullet; }

}  // namespace

bool ArsenalMgr::GetWeapon_CanUpdate_Single(int32_t itemType, const ConfigItem* row) {
  if (!row || itemType < kGun || itemType > kMuzzle) return false;
  WeaponItem owned = Owned(itemType, row->m_Id);
  if (itemType == kGun) {
    // A row whose class does not fit the kind fails the cast and gives false.
    auto* gun = dynamic_cast<const GunCfgItem*>(row);
    return gun && CanUpgrade(*gun, owned);
  }
  auto* part = dynamic_cast<const PartCfgItem*>(row);
  return part && CanUpgrade(*part, owned);
}

int32_t ArsenalMgr::GetWeapon_CanUpdate_ItemType(int32_t itemType) {
  if (itemType < kGun || itemType > kMuzzle) return 0;
  int32_t count = 0;
  ForEachRow(itemType, [&](const ConfigItem& row) {
    count += GetWeapon_CanUpdate_Single(itemType, &row) ? 1 : 0;
  });
  return count;
}

int32_t ArsenalMgr::GetWeapon_CanUpdate_All() {
  int32_t count = 0;
  for (int32_t kind = kGun; kind <= kMuzzle; ++kind) count += GetWeapon_CanUpdate_ItemType(kind);
  return count;
}

bool ArsenalMgr::GetWeapon_CanUpdate_Equipped_ItemType(int32_t itemType) {
  if (itemType < kGun || itemType > kMuzzle) return false;
  return GetWeapon_CanUpdate_Single(itemType, EquippedRow(itemType));
}

int32_t ArsenalMgr::GetWeapon_CanUpdate_Equipped_All() {
  int32_t count = 0;
  for (int32_t kind = kGun; kind <= kMuzzle; ++kind) {
    count += GetWeapon_CanUpdate_Equipped_ItemType(kind) ? 1 : 0;
  }
  return count;
}

void ArsenalMgr::RefreshWeaponState() {
  MonoHelper::MyStartCoroutine(RefreshWeaponStateSteps(this));
}

// Each kind's items are raised in one go before the routine yields, which spreads the table walks
// over frames; the attributes follow once all six kinds are done. The manager is used again after
// each wait, so it must outlive the routine.
Routine ArsenalMgr::RefreshWeaponStateSteps(ArsenalMgr* self) {
  for (int32_t kind : {kGun, kBullet, kSight, kSupportPlate, kHandle, kMuzzle}) {
    ForEachRow(kind, [&](const ConfigItem& row) {
      if (IsOwned(kind, Owned(kind, row.m_Id))) self->onWeaponState.Raise(kind, row.m_Id);
    });
    co_await Seconds(0);
  }
  self->RefreshAttribute();
  co_await Seconds(0);
}

void ArsenalMgr::RefreshAttribute() {
  if (TutorialInfoMgr::GetTutorialStep() != TutorialStep::tutorial_none) return;
  if (IsRefreshAttribute_Complete) return;
  // A call during the tutorial returns before this line and does not use up the single run. Past
  // it, a call that finds no listeners or a missing row still counts as the run.
  IsRefreshAttribute_Complete = true;
  if (onAttribute.Empty()) return;
  // A level outside the list reads as zero: with three entries, level 2 gives the last one, while
  // level 3 or -1 gives 0.
  auto at = [](const auto& list, int32_t level) {
    using Value = typename std::decay_t<decltype(list)>::value_type;
    return level >= 0 && static_cast<size_t>(level) < list.size() ? static_cast<float>(list[level])
                                                                  : static_cast<float>(Value{});
  };
  const UserItem::UserWeaponItem& loadout = Base().m_EquippedWeaponItem;
  ConfigFileDataMgr& tables = Tables();
  auto row = [](const auto* table, int32_t id) {
    return table ? (*table)[id] : decltype((*table)[id]){};
  };
  auto gun = row(tables.GunCfg(), loadout.m_Gun.m_Id);
  auto sight = row(tables.SightCfg(), loadout.m_Sight.m_Id);
  auto plate = row(tables.CheekpieceCfg(), loadout.m_Supportplate.m_Id);
  auto handle = row(tables.HandleCfg(), loadout.m_Handle.m_Id);
  auto muzzle = row(tables.MuzzleCfg(), loadout.m_Muzzle.m_Id);
  if (!gun || !sight || !plate || !handle || !muzzle) return;
  int32_t gunLv = Owned(kGun, gun->m_Id).m_Lv;
  int32_t muzzleLv = Owned(kMuzzle, muzzle->m_Id).m_Lv;
  // Power adds the gun's and the muzzle's values, each at its own item's level: 30 from the gun
  // and 5 from the muzzle give 35.
  onAttribute.Raise(at(gun->OffsetStartList, gunLv), at(gun->OffsetDegreeList, gunLv),
                    at(gun->PowerList, gunLv) + at(muzzle->PowerList, muzzleLv),
                    at(sight->ZoomList, Owned(kSight, sight->m_Id).m_Lv),
                    at(handle->HoldStabilityList, Owned(kHandle, handle->m_Id).m_Lv),
                    at(plate->MoveStabilityList, Owned(kSupportPlate, plate->m_Id).m_Lv));
}

bool ArsenalMgr::GetWeapon_NewCardNolook_Single(int32_t itemType, const ConfigItem* row) {
  if (!row || !IsWeaponKind(itemType)) return false;
  if (!IsOwned(itemType, Owned(itemType, row->m_Id))) return false;
  return !m_ArsenalData().GetWeapon_LookState(row->m_Id);
}

int32_t ArsenalMgr::GetWeapon_NewCardNolook_ItemType(int32_t itemType) {
  int32_t count = 0;
  ForEachRow(itemType, [&](const ConfigItem& row) {
    count += GetWeapon_NewCardNolook_Single(itemType, &row) ? 1 : 0;
  });
  return count;
}

int32_t ArsenalMgr::GetWeapon_NewCardNolook_All() {
  int32_t count = 0;
  for (int32_t kind = kGun; kind <= kBullet; ++kind)
    count += GetWeapon_NewCardNolook_ItemType(kind);
  return count;
}

bool ArsenalMgr::GetWeapon_NewCardNolook_BetterQuality_Single(int32_t itemType,
                                                              const ConfigItem* row) {
  if (!GetWeapon_NewCardNolook_Single(itemType, row)) return false;
  // A new bullet counts without any quality test. For the other kinds the quality must be strictly
  // higher: with 2 equipped, a new 3 counts and another 2 does not.
  if (itemType == kBullet) return true;
  // An equipped item without a row is outdone by any new card.
  const ConfigItem* equipped = EquippedRow(itemType);
  return !equipped || Quality(itemType, *equipped) < Quality(itemType, *row);
}

int32_t ArsenalMgr::GetWeapon_NewCardNolook_BetterQuality_ItemType(int32_t itemType) {
  int32_t count = 0;
  ForEachRow(itemType, [&](const ConfigItem& row) {
    count += GetWeapon_NewCardNolook_BetterQuality_Single(itemType, &row) ? 1 : 0;
  });
  return count;
}

int32_t ArsenalMgr::GetWeapon_NewCardNolook_BetterQuality_All() {
  int32_t count = 0;
  for (int32_t kind = kGun; kind <= kBullet; ++kind) {
    count += GetWeapon_NewCardNolook_BetterQuality_ItemType(kind);
  }
  return count;
}

// Marks only what is owned at this moment, so an item gained later still shows as new. The record
// is saved after each stored id, not once at the end.
void ArsenalMgr::SetWeapon_LookState_ItemType(int32_t itemType) {
  ForEachRow(itemType, [&](const ConfigItem& row) {
    if (IsOwned(itemType, Owned(itemType, row.m_Id)))
      m_ArsenalData().SetWeapon_LookState(row.m_Id, 1);
  });
}

// Loaded on first use and then shared by later calls, so a newly stored mark shows in the next
// count without reloading.
ArsenalData& ArsenalMgr::m_ArsenalData() {
  if (!arsenalData) arsenalData = RWData::Load<ArsenalData>(ArsenalData::prefsKey);
  return *arsenalData;
}

}  // namespace brisvane::Mgr
