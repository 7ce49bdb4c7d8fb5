/*
 * Holds each configuration table in a typed, owned slot and lends it out as a raw const pointer.
 * Files come in through LoadCfgFile, which picks the slot by name, or through LoadLanguageFile,
 * and both build a new table before the old one is destroyed. The merged views are caches over
 * some of those slots: they are filled on first read and dropped by ResetCfgFile. Nothing here
 * locks, so loads and first reads of a view must not overlap with other use.
 */
#pragma once
// The registry of every configuration table, one per file name of the tables folder, and three
// merged views that find a part, a crate or a gift pack by id whatever its kind. The game-data
// root owns the one registry; readers reach it through GameData::Instance().ConfigFileMgr() when
// they use it, since a full load replaces every table.

#include <memory>
#include <span>
#include <string_view>

#include "game/config/rows/language_rows.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/stage_rows.h"
#include "game/config/rows/store_rows.h"
#include "game/config/rows/weapon_rows.h"

namespace brisvane {

// Accessors carry the names of the table classes, so inside this class a plain GunCfg means the
// method and the type has to be written brisvane::GunCfg.
class ConfigFileDataMgr {
 public:
  // A file that the registry reads: its name without ".csv" and the columns its rows accept.
  struct TableFile {
    // Points at a string literal made by the table macro, so it stays valid for the whole run.
    std::string_view name;
    // Replaces the one field of the registry that this file feeds; it is an instance of the
    // private Load template.
    void (*load)(ConfigFileDataMgr& registry, ConfigFileInfo& fileInfo);
    // Gives the accepted column names without the row class, for code that checks a file's header.
    const ColumnNames& (*columns)();
  };
  // One entry per readable file. The merged views are not among them.
  static std::span<const TableFile> TableFiles();

  // Nothing (nullptr) for a table that was never loaded.
  const brisvane::MaterialCfg* MaterialCfg() const { return _materialCfg.get(); }
  // As with the other accessors, the registry keeps ownership, and loading the same table again
  // destroys the object behind the pointer. Fetch it anew after a load; a CfgRow taken from it
  // stays valid.
  const brisvane::StageCfg* StageCfg() const { return _stageCfg.get(); }
  const brisvane::ArmorCfg* ArmorCfg() const { return _armorCfg.get(); }
  const brisvane::GunCfg* GunCfg() const { return _gunCfg.get(); }
  const brisvane::RoleCfg* RoleCfg() const { return _roleCfg.get(); }
  const brisvane::RoundCfg* RoundCfg() const { return _roundCfg.get(); }
  // Filled from the file TargetsCfg, not TargetCfg.
  const brisvane::TargetCfg* TargetCfg() const { return _targetCfg.get(); }
  // Filled from the file TargetsCarrierCfg.
  const brisvane::CarrierCfg* CarrierCfg() const { return _carrierCfg.get(); }
  const brisvane::BulletCfg* BulletCfg() const { return _bulletCfg.get(); }
  const brisvane::ArenaCfg* ArenaCfg() const { return _arenaCfg.get(); }
  const brisvane::PictureCfg* PictureCfg() const { return _pictureCfg.get(); }
  const brisvane::ModelCfg* ModelCfg() const { return _modelCfg.get(); }
  // First source of the PartCfg view, so its rows win over the other three part tables when ids
  // clash.
  const brisvane::SightCfg* SightCfg() const { return _sightCfg.get(); }
  // Filled from the file SupportPlateCfg; second source of the PartCfg view.
  const brisvane::CheekpieceCfg* CheekpieceCfg() const { return _cheekpieceCfg.get(); }
  const brisvane::HandleCfg* HandleCfg() const { return _handleCfg.get(); }
  const brisvane::MuzzleCfg* MuzzleCfg() const { return _muzzleCfg.get(); }
  const brisvane::DollarCfg* DollarCfg() const { return _dollarCfg.get(); }
  const brisvane::StoreBoxCfg* StoreBoxCfg() const { return _storeBoxCfg.get(); }
  const brisvane::StoreBulletCfg* StoreBulletCfg() const { return _storeBulletCfg.get(); }
  const brisvane::StoreCoinCfg* StoreCoinCfg() const { return _storeCoinCfg.get(); }
  const brisvane::StoreGemCfg* StoreGemCfg() const { return _storeGemCfg.get(); }
  const brisvane::StoreSpecialOfferCfg* StoreSpecialOfferCfg() const {
    return _storeSpecialOfferCfg.get();
  }
  // This and the next three tables are the sources of the BoxCfg view, in that order of
  // precedence. StoreBoxCfg is not one of them.
  const brisvane::AccWinBoxCfg* AccWinBoxCfg() const { return _accWinBoxCfg.get(); }
  const brisvane::ComBoxCfg* ComBoxCfg() const { return _comBoxCfg.get(); }
  const brisvane::FreeBoxCfg* FreeBoxCfg() const { return _freeBoxCfg.get(); }
  const brisvane::VsBoxCfg* VsBoxCfg() const { return _vsBoxCfg.get(); }
  const brisvane::AccWinRewardCfg* AccWinRewardCfg() const { return _accWinRewardCfg.get(); }
  const brisvane::CycleTimeRewardCfg* CycleTimeRewardCfg() const {
    return _cycleTimeRewardCfg.get();
  }
  const brisvane::DailyLoginRewardCfg* DailyLoginRewardCfg() const {
    return _dailyLoginRewardCfg.get();
  }
  const brisvane::WorldLdbdRewardCfg* WorldLdbdRewardCfg() const {
    return _worldLdbdRewardCfg.get();
  }
  const brisvane::AchCfg* AchCfg() const { return _achCfg.get(); }
  const brisvane::VideoRewardCfg* VideoRewardCfg() const { return _videoRewardCfg.get(); }
  const brisvane::VideoIncentiveCfg* VideoIncentiveCfg() const { return _videoIncentiveCfg.get(); }
  // This and the next two tables are the sources of the GiftPkgCfg view, in that order of
  // precedence.
  const brisvane::TriggerGiftPkgCfg* TriggerGiftPkgCfg() const { return _triggerGiftPkgCfg.get(); }
  const brisvane::ComPmtGiftPkgCfg* ComPmtGiftPkgCfg() const { return _comPmtGiftPkgCfg.get(); }
  const brisvane::FestPmtGiftPkgCfg* FestPmtGiftPkgCfg() const { return _festPmtGiftPkgCfg.get(); }
  // Has two ways in: LoadCfgFile with the name LanguageCfg, and LoadLanguageFile with any name.
  // The later load wins.
  const brisvane::LanguageCfg* LanguageCfg() const { return _languageCfg.get(); }
  const brisvane::IDDCfg* IDDCfg() const { return _iDDCfg.get(); }
  const brisvane::SwearWordCfg* SwearWordCfg() const { return _swearWordCfg.get(); }
  const brisvane::RobotNameCfg* RobotNameCfg() const { return _robotNameCfg.get(); }
  const brisvane::RoleSkinCfg* RoleSkinCfg() const { return _roleSkinCfg.get(); }

  // The merged views, built on first read from the sources that are loaded; an id met twice keeps
  // its first row, with an error logged.
  const brisvane::PartCfg* PartCfg();
  // Not const, unlike the plain accessors, because the first read fills the cache. It never
  // returns null: with no source loaded the view is just empty.
  const brisvane::BoxCfg* BoxCfg();
  const brisvane::GiftPkgCfg* GiftPkgCfg();

  // Loads one file into the table that its name (less ".csv") selects; other names are ignored.
  void LoadCfgFile(ConfigFileInfo& fileInfo);
  // Loads the file into the language table whatever its name.
  void LoadLanguageFile(ConfigFileInfo& fileInfo);
  // Drops the merged views.
  void ResetCfgFile();

  // Always returns a table. With the Load of Table, a file that fails to read gives an empty
  // table, so a null accessor means never loaded and an empty table may mean a failed read.
  template <class T>
  static std::unique_ptr<T> LoadFile(ConfigFileInfo& fileInfo) {
    auto table = std::make_unique<T>();
    table->Load(fileInfo);
    return table;
  }

 private:
  // The field is a template argument, not a parameter, so each table gets its own plain function
  // that fits TableFile::load.
  template <class T, std::unique_ptr<T> ConfigFileDataMgr::*field>
  static void Load(ConfigFileDataMgr& registry, ConfigFileInfo& fileInfo) {
    // The new table is complete before the assignment destroys the old one, so an exception from
    // the load leaves the old table in place.
    registry.*field = LoadFile<T>(fileInfo);
  }
  // Defined in the source file, which is enough because the three view accessors there are what
  // calls it.
  template <class View, class... Sources>
  static std::unique_ptr<View> Merge(std::string_view name, const Sources*... sources);

  // From here on, null means that the table was never loaded, or for a merged view that it is not
  // built.
  std::unique_ptr<brisvane::MaterialCfg> _materialCfg;
  std::unique_ptr<brisvane::StageCfg> _stageCfg;
  std::unique_ptr<brisvane::ArmorCfg> _armorCfg;
  std::unique_ptr<brisvane::GunCfg> _gunCfg;
  std::unique_ptr<brisvane::RoleCfg> _roleCfg;
  std::unique_ptr<brisvane::RoundCfg> _roundCfg;
  std::unique_ptr<brisvane::TargetCfg> _targetCfg;
  std::unique_ptr<brisvane::CarrierCfg> _carrierCfg;
  std::unique_ptr<brisvane::BulletCfg> _bulletCfg;
  std::unique_ptr<brisvane::ArenaCfg> _arenaCfg;
  std::unique_ptr<brisvane::PictureCfg> _pictureCfg;
  std::unique_ptr<brisvane::ModelCfg> _modelCfg;
  // Merged view: a cache of shared rows that no file loads directly. Loading one of its sources
  // does not clear it.
  std::unique_ptr<brisvane::PartCfg> _partCfg;
  std::unique_ptr<brisvane::SightCfg> _sightCfg;
  std::unique_ptr<brisvane::CheekpieceCfg> _cheekpieceCfg;
  std::unique_ptr<brisvane::HandleCfg> _handleCfg;
  std::unique_ptr<brisvane::MuzzleCfg> _muzzleCfg;
  std::unique_ptr<brisvane::DollarCfg> _dollarCfg;
  std::unique_ptr<brisvane::StoreBoxCfg> _storeBoxCfg;
  std::unique_ptr<brisvane::StoreBulletCfg> _storeBulletCfg;
  std::unique_ptr<brisvane::StoreCoinCfg> _storeCoinCfg;
  std::unique_ptr<brisvane::StoreGemCfg> _storeGemCfg;
  std::unique_ptr<brisvane::StoreSpecialOfferCfg> _storeSpecialOfferCfg;
  // Merged view over the four box tables declared below it, dropped by ResetCfgFile.
  std::unique_ptr<brisvane::BoxCfg> _boxCfg;
  std::unique_ptr<brisvane::AccWinBoxCfg> _accWinBoxCfg;
  std::unique_ptr<brisvane::ComBoxCfg> _comBoxCfg;
  std::unique_ptr<brisvane::FreeBoxCfg> _freeBoxCfg;
  std::unique_ptr<brisvane::VsBoxCfg> _vsBoxCfg;
  std::unique_ptr<brisvane::AccWinRewardCfg> _accWinRewardCfg;
  std::unique_ptr<brisvane::CycleTimeRewardCfg> _cycleTimeRewardCfg;
  std::unique_ptr<brisvane::DailyLoginRewardCfg> _dailyLoginRewardCfg;
  std::unique_ptr<brisvane::WorldLdbdRewardCfg> _worldLdbdRewardCfg;
  std::unique_ptr<brisvane::AchCfg> _achCfg;
  std::unique_ptr<brisvane::VideoRewardCfg> _videoRewardCfg;
  std::unique_ptr<brisvane::VideoIncentiveCfg> _videoIncentiveCfg;
  // Merged view over the three gift pack tables declared below it, dropped by ResetCfgFile.
  std::unique_ptr<brisvane::GiftPkgCfg> _giftPkgCfg;
  std::unique_ptr<brisvane::TriggerGiftPkgCfg> _triggerGiftPkgCfg;
  std::unique_ptr<brisvane::ComPmtGiftPkgCfg> _comPmtGiftPkgCfg;
  std::unique_ptr<brisvane::FestPmtGiftPkgCfg> _festPmtGiftPkgCfg;
  // Not a source of any merged view, so replacing it needs no ResetCfgFile.
  std::unique_ptr<brisvane::LanguageCfg> _languageCfg;
  std::unique_ptr<brisvane::IDDCfg> _iDDCfg;
  std::unique_ptr<brisvane::SwearWordCfg> _swearWordCfg;
  std::unique_ptr<brisvane::RobotNameCfg> _robotNameCfg;
  std::unique_ptr<brisvane::RoleSkinCfg> _roleSkinCfg;
};

}  // namespace brisvane
