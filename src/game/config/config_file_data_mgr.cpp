/*
 * Connects table file names to the registry's typed fields and builds the merged views.
 * LoadCfgFile looks a name up in the static list of TableFiles, and the entry's function pointer
 * loads the file and replaces the matching field. The merged views are filled from the source
 * tables on first read and then cached, so sources should be loaded before a view is read, and
 * ResetCfgFile has to be called for a view to pick up later loads.
 */
#include "game/config/config_file_data_mgr.h"

#include <array>

#include "engine/core/log.h"

namespace brisvane {

namespace {
// Returns the row class's columns as their untyped base, so that one function pointer type serves
// all tables.
template <class T>
const ColumnNames& ColumnsOf() {
  return T::RowType::ColumnList();
}
}  // namespace

// The file name becomes the entry's string, while Type and field choose the load function. Type is
// qualified with brisvane:: because the registry has accessors of the same names, which would hide
// the classes.
#define BRISVANE_TABLE(file, Type, field)                                       \
  {                                                                             \
    #file, &ConfigFileDataMgr::Load<brisvane::Type, &ConfigFileDataMgr::field>, \
        &ColumnsOf<brisvane::Type>                                              \
  }

// File and class names mostly agree, but SupportPlateCfg fills CheekpieceCfg, TargetsCarrierCfg
// fills CarrierCfg and TargetsCfg fills TargetCfg. The array size must equal the number of
// entries: too small does not compile, too large leaves entries with null function pointers. The
// merged views have no file and so no entry. The array is static, which keeps the returned span
// valid.
std::span<const ConfigFileDataMgr::TableFile> ConfigFileDataMgr::TableFiles() {
  static const std::array<TableFile, 41> files{{
      BRISVANE_TABLE(AccWinBoxCfg, AccWinBoxCfg, _accWinBoxCfg),
      BRISVANE_TABLE(AccWinRewardCfg, AccWinRewardCfg, _accWinRewardCfg),
      BRISVANE_TABLE(AchCfg, AchCfg, _achCfg),
      BRISVANE_TABLE(ArenaCfg, ArenaCfg, _arenaCfg),
      BRISVANE_TABLE(ArmorCfg, ArmorCfg, _armorCfg),
      BRISVANE_TABLE(BulletCfg, BulletCfg, _bulletCfg),
      BRISVANE_TABLE(ComBoxCfg, ComBoxCfg, _comBoxCfg),
      BRISVANE_TABLE(ComPmtGiftPkgCfg, ComPmtGiftPkgCfg, _comPmtGiftPkgCfg),
      BRISVANE_TABLE(CycleTimeRewardCfg, CycleTimeRewardCfg, _cycleTimeRewardCfg),
      BRISVANE_TABLE(DailyLoginRewardCfg, DailyLoginRewardCfg, _dailyLoginRewardCfg),
      BRISVANE_TABLE(DollarCfg, DollarCfg, _dollarCfg),
      BRISVANE_TABLE(FestPmtGiftPkgCfg, FestPmtGiftPkgCfg, _festPmtGiftPkgCfg),
      BRISVANE_TABLE(FreeBoxCfg, FreeBoxCfg, _freeBoxCfg),
      BRISVANE_TABLE(GunCfg, GunCfg, _gunCfg),
      BRISVANE_TABLE(HandleCfg, HandleCfg, _handleCfg),
      BRISVANE_TABLE(IDDCfg, IDDCfg, _iDDCfg),
      BRISVANE_TABLE(LanguageCfg, LanguageCfg, _languageCfg),
      BRISVANE_TABLE(MaterialCfg, MaterialCfg, _materialCfg),
      BRISVANE_TABLE(ModelCfg, ModelCfg, _modelCfg),
      BRISVANE_TABLE(MuzzleCfg, MuzzleCfg, _muzzleCfg),
      BRISVANE_TABLE(PictureCfg, PictureCfg, _pictureCfg),
      BRISVANE_TABLE(RobotNameCfg, RobotNameCfg, _robotNameCfg),
      BRISVANE_TABLE(RoleCfg, RoleCfg, _roleCfg),
      BRISVANE_TABLE(RoleSkinCfg, RoleSkinCfg, _roleSkinCfg),
      BRISVANE_TABLE(RoundCfg, RoundCfg, _roundCfg),
      BRISVANE_TABLE(SightCfg, SightCfg, _sightCfg),
      BRISVANE_TABLE(StageCfg, StageCfg, _stageCfg),
      BRISVANE_TABLE(StoreBoxCfg, StoreBoxCfg, _storeBoxCfg),
      BRISVANE_TABLE(StoreBulletCfg, StoreBulletCfg, _storeBulletCfg),
      BRISVANE_TABLE(StoreCoinCfg, StoreCoinCfg, _storeCoinCfg),
      BRISVANE_TABLE(StoreGemCfg, StoreGemCfg, _storeGemCfg),
      BRISVANE_TABLE(StoreSpecialOfferCfg, StoreSpecialOfferCfg, _storeSpecialOfferCfg),
      BRISVANE_TABLE(SupportPlateCfg, CheekpieceCfg, _cheekpieceCfg),
      BRISVANE_TABLE(SwearWordCfg, SwearWordCfg, _swearWordCfg),
      BRISVANE_TABLE(TargetsCarrierCfg, CarrierCfg, _carrierCfg),
      BRISVANE_TABLE(TargetsCfg, TargetCfg, _targetCfg),
      BRISVANE_TABLE(TriggerGiftPkgCfg, TriggerGiftPkgCfg, _triggerGiftPkgCfg),
      BRISVANE_TABLE(VideoIncentiveCfg, VideoIncentiveCfg, _videoIncentiveCfg),
      BRISVANE_TABLE(VideoRewardCfg, VideoRewardCfg, _videoRewardCfg),
      BRISVANE_TABLE(VsBoxCfg, VsBoxCfg, _vsBoxCfg),
      BRISVANE_TABLE(WorldLdbdRewardCfg, WorldLdbdRewardCfg, _worldLdbdRewardCfg),
  }};
  return files;
}
#undef BRISVANE_TABLE

void ConfigFileDataMgr::LoadCfgFile(ConfigFileInfo& fileInfo) {
  // "GunCfg.csv" gives "GunCfg". No result from StrReplace becomes an empty name, which matches no
  // entry.
  std::string name = ConfigItem::StrReplace(fileInfo.Name, ".csv", "").value_or("");
  for (const TableFile& file : TableFiles()) {
    if (file.name == name) return file.load(*this, fileInfo);
  }
}

// Skips the name lookup, so a language file under another name still lands in this table.
void ConfigFileDataMgr::LoadLanguageFile(ConfigFileInfo& fileInfo) {
  _languageCfg = LoadFile<brisvane::LanguageCfg>(fileInfo);
}

// The source tables keep their rows, and the next read of a view builds it again. Pointers to the
// old views are invalid after this.
void ConfigFileDataMgr::ResetCfgFile() {
  _partCfg.reset();
  _boxCfg.reset();
  _giftPkgCfg.reset();
}

// Sources are added from left to right, so their order decides which row wins: with id 5 in both
// SightCfg and HandleCfg, the part view keeps the SightCfg row. Rows are shared with the sources,
// not copied, so a view's rows stay valid when a source table is replaced.
template <class View, class... Sources>
std::unique_ptr<View> ConfigFileDataMgr::Merge(std::string_view name, const Sources*... sources) {
  auto view = std::make_unique<View>();
  auto add = [&](const auto* source) {
    if (source == nullptr) return;  // a source that was never loaded adds nothing
    for (const auto& [id, row] : source->Dict()) {
      if (!view->Add(id, row))
        Log::Error("{} Id {} is in two of its sources; the first is kept", name, id);
    }
  };
  (add(sources), ...);
  return view;
}

// Built once and then returned as it is, even if it was built while some sources were not loaded
// yet.
const PartCfg* ConfigFileDataMgr::PartCfg() {
  if (!_partCfg) {
    _partCfg =
        Merge<brisvane::PartCfg>("PartCfg", SightCfg(), CheekpieceCfg(), HandleCfg(), MuzzleCfg());
  }
  return _partCfg.get();
}

// Cached like PartCfg; on a shared id AccWinBoxCfg comes first and VsBoxCfg last.
const BoxCfg* ConfigFileDataMgr::BoxCfg() {
  if (!_boxCfg) {
    _boxCfg =
        Merge<brisvane::BoxCfg>("BoxCfg", AccWinBoxCfg(), ComBoxCfg(), FreeBoxCfg(), VsBoxCfg());
  }
  return _boxCfg.get();
}

// Cached like PartCfg; trigger packs win over ComPmtGiftPkgCfg, and those over FestPmtGiftPkgCfg.
const GiftPkgCfg* ConfigFileDataMgr::GiftPkgCfg() {
  if (!_giftPkgCfg) {
    _giftPkgCfg = Merge<brisvane::GiftPkgCfg>("GiftPkgCfg", TriggerGiftPkgCfg(), ComPmtGiftPkgCfg(),
                                              FestPmtGiftPkgCfg());
  }
  return _giftPkgCfg.get();
}

}  // namespace brisvane
