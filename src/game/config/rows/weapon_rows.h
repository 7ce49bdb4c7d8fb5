#pragma once
// Rows of the arsenal: guns, the four kinds of gun part, bullets and armor. Guns and parts have
// levels counted from 0; every per-level list is indexed by the level, and the upgrade costs
// from each level are stored in the row.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/columns.h"
#include "game/config/config_file.h"
#include "game/config/config_item.h"

namespace brisvane {

// The money and card costs of upgrading from each level.
class LevelCosts {
 public:
  // The cost of upgrading from lv, clamped into the list after logging `what` when lv is past it;
  // nothing when the list is empty.
  static const ComItem* At(const std::vector<ComItem>& list, int32_t index,
                           const std::string& what);
  // lv while lv + 1 < top, else top - 2; never below 0.
  static int32_t Restrain(int32_t lv, int32_t top);
};

class GunCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"GunCfg Id ", " Non-Existent"};
  static const Columns<GunCfgItem>& ColumnList();

  std::vector<int32_t> MagazineList;
  std::vector<float> PowerList;
  std::vector<float> OffsetStartList;
  std::vector<float> OffsetDegreeList;
  std::vector<int32_t> MatIdList;
  std::string m_Name;
  std::string m_Des;
  int32_t m_ModelId = 0;
  int32_t m_Tier = 0;
  int32_t m_Quality = 0;
  int32_t m_canUpgrade = 0;
  int32_t m_LvToplimit = 0;
  int32_t m_IconId = 0;

  const ComItem* UpgradeCostsMoney(int32_t lv) const;
  const ComItem* UpgradeCostsCard(int32_t lv) const;
  int32_t RestrainUpgradeLv(int32_t lv) const { return LevelCosts::Restrain(lv, m_LvToplimit); }
  size_t CostLevels() const { return UpgradeCostsMoneyList.size(); }

  void SetUpgradeCosts(std::string_view cell);
  void SetAttributes(std::string_view cell);
  void SetMatId(std::string_view cell);

 private:
  std::vector<ComItem> UpgradeCostsMoneyList;
  std::vector<ComItem> UpgradeCostsCardList;
};

class PartCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"PartCfg Id ", " Non-Existent"};
  static const Columns<PartCfgItem>& ColumnList();

  std::string m_Name;
  std::string m_Des;
  int32_t m_Tier = 0;
  int32_t m_Quality = 0;
  int32_t m_CanUpgrade = 0;
  int32_t m_LvToplimit = 0;
  int32_t m_ModelId = 0;
  int32_t m_MatId = 0;
  int32_t m_IconId = 0;
  int32_t m_PartType = 0;  // State::PartType: Sight 1, SupportPlate 2, Handle 3, Muzzle 4

  const ComItem* UpgradeCostsMoney(int32_t lv) const;
  const ComItem* UpgradeCostsCard(int32_t lv) const;
  int32_t RestrainUpgradeLv(int32_t lv) const { return LevelCosts::Restrain(lv, m_LvToplimit); }
  size_t CostLevels() const { return UpgradeCostsMoneyList.size(); }

  void SetUpgradeCosts(std::string_view cell);

 protected:
  // Sets the part type, then parses each "__" piece into list, logging a failure after `name`.
  template <class V>
  void SetLevels(std::string_view cell, int32_t partType, std::string_view name,
                 std::vector<V>& list);

 private:
  std::vector<ComItem> UpgradeCostsMoneyList;
  std::vector<ComItem> UpgradeCostsCardList;
};

class SightCfgItem : public PartCfgItem {
 public:
  static constexpr MissText kMiss{"SightCfg Id ", " Non-Existent"};
  static const Columns<SightCfgItem>& ColumnList();
  std::vector<int32_t> ZoomList;
  int32_t m_LensMatId = 0;
  void SetAttributes(std::string_view cell);
};

class CheekpieceCfgItem : public PartCfgItem {
 public:
  static constexpr MissText kMiss{"CheekpieceCfg Id ", " Non-Existent"};
  static const Columns<CheekpieceCfgItem>& ColumnList();
  std::vector<float> MoveStabilityList;
  void SetAttributes(std::string_view cell);
};

class HandleCfgItem : public PartCfgItem {
 public:
  static constexpr MissText kMiss{"HandleCfg Id ", " Non-Existent"};
  static const Columns<HandleCfgItem>& ColumnList();
  std::vector<int32_t> HoldStabilityList;
  void SetAttributes(std::string_view cell);
};

class MuzzleCfgItem : public PartCfgItem {
 public:
  static constexpr MissText kMiss{"MuzzleCfg Id ", " Non-Existent"};
  static const Columns<MuzzleCfgItem>& ColumnList();
  std::vector<int32_t> PowerList;
  void SetAttributes(std::string_view cell);
};

class BulletCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"BulletCfg Id ", " Non-Existent"};
  static const Columns<BulletCfgItem>& ColumnList();

  std::string m_Name;
  std::string m_Des;
  int32_t m_Tier = 0;
  int32_t m_Quality = 0;
  float m_Antiwind = 0;  // percent of the wind's drift that the bullet resists
  int32_t m_EffectId = 0;
  int32_t m_ModelId = 0;
  int32_t m_MatId = 0;
  int32_t m_IconId = 0;
  int32_t m_Access = 0;
  int32_t m_QualityPId = 0;
  std::string m_QualityDesLId;
  int32_t m_EffectModelId = 0;
  int32_t m_EffectWindyModelId = 0;
  int32_t m_HitEffectModelId = 0;
  // The store goods that sell this bullet; absent without the column.
  std::optional<std::vector<ComItem>> StoreIdList;

  void SetStoreId(std::string_view cell);
};

class ArmorCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"ArmorCfg Id", "Non-Existent"};
  static const Columns<ArmorCfgItem>& ColumnList();
  std::string m_Model;
  std::string m_Name;
  int32_t m_MatId = 0;
  std::string ToString() const;
};

using GunCfg = Table<GunCfgItem>;
using PartCfg = Table<PartCfgItem>;
using SightCfg = Table<SightCfgItem>;
using CheekpieceCfg = Table<CheekpieceCfgItem>;
using HandleCfg = Table<HandleCfgItem>;
using MuzzleCfg = Table<MuzzleCfgItem>;
using BulletCfg = Table<BulletCfgItem>;
using ArmorCfg = Table<ArmorCfgItem>;

}  // namespace brisvane
