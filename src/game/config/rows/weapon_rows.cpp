/*
 * Turns the cells of the gun, part, bullet and armor tables into rows and answers what an upgrade
 * costs. A level cell is split into one entry per level and appended in cell order, so an entry's
 * position serves as its level. A cost lookup first limits the level to the row's cap through
 * Restrain, then At fetches the entry and copes with a list that is too short. The level setters
 * append without clearing, so applying one twice to a row would double its entries. A gun's bad
 * cost triple escapes as an exception, while a part's is logged.
 */
#include "game/config/rows/weapon_rows.h"

#include <algorithm>

#include "engine/core/convert.h"
#include "game/frame/dev/debugger_util.h"

namespace brisvane {

// The index must not be negative: such a value is below the size and would skip the clamp. The
// cost getters here meet this by passing the result of Restrain. The returned pointer leads into
// the list itself, so it lasts only as long as the row and its list stay unchanged.
const ComItem* LevelCosts::At(const std::vector<ComItem>& list, int32_t index,
                              const std::string& what) {
  if (list.empty() || index >= static_cast<int32_t>(list.size())) {
    DebuggerUtil::Log(what);
    // With 4 entries, index 6 becomes 3. For an empty list the inner max turns the upper bound -1
    // into 0, because std::clamp requires that the upper bound is not below the lower.
    index = std::clamp(index, 0, std::max(0, static_cast<int32_t>(list.size()) - 1));
  }
  return list.empty() ? nullptr : &list[index];
}

int32_t LevelCosts::Restrain(int32_t lv, int32_t top) {
  // Levels count from 0, so a cap of 10 makes 9 the top level and 8 the last one with an upgrade.
  // Level 5 stays 5, while 9 and 12 both give 8. The outer max covers caps below 2, where top - 2
  // would be negative, and negative levels.
  return std::max(0, lv + 1 < top ? lv : top - 2);
}

const Columns<GunCfgItem>& GunCfgItem::ColumnList() {
  // The upgrade flag is spelled m_canUpgrade here but m_CanUpgrade in the part table; keep the two
  // apart when copying entries.
  static const Columns<GunCfgItem> columns =
      Columns<GunCfgItem>()
          .Field("m_Id", &GunCfgItem::m_Id)
          .Field("m_Name", &GunCfgItem::m_Name)
          .Field("m_Des", &GunCfgItem::m_Des)
          .Field("m_ModelId", &GunCfgItem::m_ModelId)
          .Field("m_Tier", &GunCfgItem::m_Tier)
          .Field("m_Quality", &GunCfgItem::m_Quality)
          .Field("m_canUpgrade", &GunCfgItem::m_canUpgrade)
          .Field("m_LvToplimit", &GunCfgItem::m_LvToplimit)
          .Field("m_IconId", &GunCfgItem::m_IconId)
          .Column("m_UpgradeCosts", &GunCfgItem::SetUpgradeCosts)
          .Column("m_Attributes", &GunCfgItem::SetAttributes)
          .Column("m_MatId", &GunCfgItem::SetMatId);
  return columns;
}

const ComItem* GunCfgItem::UpgradeCostsMoney(int32_t lv) const {
  // A gun already at its cap gets the cost of the last upgrade, not null, so the caller has to
  // check for the cap itself. Null means that the row has no costs at all. The message is put
  // together on each call, even if it is not logged.
  return LevelCosts::At(UpgradeCostsMoneyList, RestrainUpgradeLv(lv),
                        "Gun Id " + std::to_string(m_Id) + "UpgradeCostsMoneyList Data error !!!");
}

const ComItem* GunCfgItem::UpgradeCostsCard(int32_t lv) const {
  // The same index fits both lists, because SetUpgradeCosts adds to them in pairs.
  return LevelCosts::At(UpgradeCostsCardList, RestrainUpgradeLv(lv),
                        "Gun Id " + std::to_string(m_Id) + "UpgradeCostsCardList Data error !!!");
}

void GunCfgItem::SetUpgradeCosts(std::string_view cell) {
  for (const std::string& level : SplitGroups(cell)) {
    std::vector<std::string> pieces = SplitItems(level);
    // A group without both a money and a card piece adds no entry, so later groups move down: if
    // the second of four is short, the third is stored at index 1.
    if (pieces.size() < 2) {
      DebuggerUtil::Log("GunCfgItem " + std::to_string(m_Id) + "UpgradeCosts error");
      continue;
    }
    // A triple that does not parse fails the whole table.
    ComItem money = ParseTriple(pieces[0]);
    ComItem card = ParseTriple(pieces[1]);
    // Both triples are parsed before either is stored, so a bad card triple cannot leave the money
    // list one entry longer.
    UpgradeCostsMoneyList.push_back(money);
    UpgradeCostsCardList.push_back(card);
  }
}

void GunCfgItem::SetAttributes(std::string_view cell) {
  try {
    for (const std::string& level : SplitItems(cell)) {
      std::vector<std::string_view> parts = SplitParts(level);
      // Vector indexing does not check bounds, so the count is tested by hand before parts[3] is
      // read. Parts after the fourth are ignored.
      if (parts.size() < 4) throw ConvertError("Index was outside the bounds of the array.");
      // All four numbers are converted before the first push, which keeps the four lists equal in
      // length. If the third level is bad, each list ends with two entries.
      int32_t magazine = ParseInt(parts[0]);
      float power = ParseFloat(parts[1]), range = ParseFloat(parts[2]);
      float accuracy = ParseFloat(parts[3]);
      MagazineList.push_back(magazine);
      PowerList.push_back(power);
      // The third part goes to OffsetStartList and the fourth to OffsetDegreeList, whatever the
      // local names suggest; the order in the cell is what counts.
      OffsetStartList.push_back(range);
      OffsetDegreeList.push_back(accuracy);
    }
  } catch (const std::exception& e) {
    // The error ends here: the levels read so far stay and the row remains usable with a shorter
    // list, unlike a bad upgrade cost above.
    DebuggerUtil::LogError("GunCfgItem " + std::to_string(m_Id) + "Attibutes error !!! " +
                           e.what());
  }
}

void GunCfgItem::SetMatId(std::string_view cell) { AppendInts(cell, MatIdList); }

const Columns<PartCfgItem>& PartCfgItem::ColumnList() {
  // Holds the columns common to all parts. m_Attributes is missing on purpose of type: each kind
  // adds it with its own setter and list.
  static const Columns<PartCfgItem> columns =
      Columns<PartCfgItem>()
          .Field("m_Id", &PartCfgItem::m_Id)
          .Field("m_Name", &PartCfgItem::m_Name)
          .Field("m_Des", &PartCfgItem::m_Des)
          .Field("m_Tier", &PartCfgItem::m_Tier)
          .Field("m_Quality", &PartCfgItem::m_Quality)
          .Field("m_CanUpgrade", &PartCfgItem::m_CanUpgrade)
          .Field("m_LvToplimit", &PartCfgItem::m_LvToplimit)
          .Field("m_ModelId", &PartCfgItem::m_ModelId)
          .Field("m_MatId", &PartCfgItem::m_MatId)
          .Field("m_IconId", &PartCfgItem::m_IconId)
          .Field("m_PartType", &PartCfgItem::m_PartType)
          .Column("m_UpgradeCosts", &PartCfgItem::SetUpgradeCosts);
  return columns;
}

const ComItem* PartCfgItem::UpgradeCostsMoney(int32_t lv) const {
  return LevelCosts::At(UpgradeCostsMoneyList, RestrainUpgradeLv(lv),
                        "Part Id " + std::to_string(m_Id) + " PartType = " +
                            std::to_string(m_PartType) + "UpgradeCostsMoneyList Data error !!!");
}

const ComItem* PartCfgItem::UpgradeCostsCard(int32_t lv) const {
  return LevelCosts::At(UpgradeCostsCardList, RestrainUpgradeLv(lv),
                        "Part Id " + std::to_string(m_Id) + " PartType = " +
                            std::to_string(m_PartType) + "UpgradeCostsCardList Data error !!!");
}

// Unlike the gun version, this catches a bad triple: the levels before it stay, the rest of the
// cell is dropped, and the exception does not reach the caller.
void PartCfgItem::SetUpgradeCosts(std::string_view cell) {
  try {
    for (const std::string& level : SplitGroups(cell)) {
      std::vector<std::string> pieces = SplitItems(level);
      // Short groups are passed over without a log entry, and later levels move down one index as
      // they do for guns.
      if (pieces.size() < 2) continue;
      ComItem money = ParseTriple(pieces[0]);
      ComItem card = ParseTriple(pieces[1]);
      UpgradeCostsMoneyList.push_back(money);
      UpgradeCostsCardList.push_back(card);
    }
  } catch (const std::exception& e) {
    DebuggerUtil::LogError("PartItemCfg m_UpgradeCosts " + std::to_string(m_Id) + " error !!! " +
                           e.what());
  }
}

// Defined in this source file, so it can be instantiated only here; a part row implemented
// elsewhere would need an explicit instantiation. V follows from the list passed in and selects
// the conversion, whole number or float.
template <class V>
void PartCfgItem::SetLevels(std::string_view cell, int32_t partType, std::string_view name,
                            std::vector<V>& list) {
  // Set ahead of the parsing, so the kind is known even if no level can be read. m_PartType is
  // also a column, and whichever write comes later stands.
  m_PartType = partType;
  try {
    // Each piece is converted before it is stored, so a failure keeps the earlier levels and drops
    // the rest.
    for (const std::string& piece : SplitItems(cell)) list.push_back(CellValue<V>(piece));
  } catch (const std::exception& e) {
    DebuggerUtil::LogError(std::string(name) + " m_Attributes " + std::to_string(m_Id) +
                           " error !!! " + e.what());
  }
}

// The four part kinds differ in their type, their list and its element type.
#define BRISVANE_PART_ROW(Row, type, List)                                                \
  const Columns<Row>& Row::ColumnList() {                                                 \
    static const Columns<Row> columns = Columns<Row>()                                    \
                                            .Inherit(PartCfgItem::ColumnList())           \
                                            .Column("m_Attributes", &Row::SetAttributes); \
    return columns;                                                                       \
  }                                                                                       \
  void Row::SetAttributes(std::string_view cell) { SetLevels(cell, type, #Row, List); }

// #Row turns the class name into the label used in the log. The number must match the part type
// listed at m_PartType, and the list's element type decides how the cell is parsed.
BRISVANE_PART_ROW(CheekpieceCfgItem, 2, MoveStabilityList)
BRISVANE_PART_ROW(HandleCfgItem, 3, HoldStabilityList)
BRISVANE_PART_ROW(MuzzleCfgItem, 4, PowerList)
#undef BRISVANE_PART_ROW

const Columns<SightCfgItem>& SightCfgItem::ColumnList() {
  // Written out instead of using the macro because sights have an extra column, m_LensMatId.
  static const Columns<SightCfgItem> columns =
      Columns<SightCfgItem>()
          .Inherit(PartCfgItem::ColumnList())
          .Field("m_LensMatId", &SightCfgItem::m_LensMatId)
          .Column("m_Attributes", &SightCfgItem::SetAttributes);
  return columns;
}

void SightCfgItem::SetAttributes(std::string_view cell) {
  // Type 1 marks a sight; the label has the form that the macro produces for the other kinds.
  SetLevels(cell, 1, "SightCfgItem", ZoomList);
}

const Columns<BulletCfgItem>& BulletCfgItem::ColumnList() {
  using B = BulletCfgItem;
  // m_QualityDesLId is text although the similarly named m_QualityPId is a number, so their cells
  // are converted differently.
  static const Columns<B> columns = Columns<B>()
                                        .Field("m_Id", &B::m_Id)
                                        .Field("m_Name", &B::m_Name)
                                        .Field("m_Des", &B::m_Des)
                                        .Field("m_Tier", &B::m_Tier)
                                        .Field("m_Quality", &B::m_Quality)
                                        .Field("m_Antiwind", &B::m_Antiwind)
                                        .Field("m_EffectId", &B::m_EffectId)
                                        .Field("m_ModelId", &B::m_ModelId)
                                        .Field("m_MatId", &B::m_MatId)
                                        .Field("m_IconId", &B::m_IconId)
                                        .Field("m_Access", &B::m_Access)
                                        .Field("m_QualityPId", &B::m_QualityPId)
                                        .Field("m_QualityDesLId", &B::m_QualityDesLId)
                                        .Field("m_EffectModelId", &B::m_EffectModelId)
                                        .Field("m_EffectWindyModelId", &B::m_EffectWindyModelId)
                                        .Field("m_HitEffectModelId", &B::m_HitEffectModelId)
                                        .Column("m_StoreId", &B::SetStoreId);
  return columns;
}

void BulletCfgItem::SetStoreId(std::string_view cell) {
  // Starts a fresh list on each call, where the level setters append. Afterwards the list is
  // present even if the cell is bad, so an absent list means that this setter never ran.
  StoreIdList.emplace();
  try {
    // Goods read before a bad piece are kept, and those after it are skipped.
    for (const std::string& piece : SplitItems(cell)) StoreIdList->push_back(ParseTriple(piece));
  } catch (const std::exception& e) {
    DebuggerUtil::LogError("BulletCfgItem m_StoreId " + std::to_string(m_Id) + " error!!！" +
                           e.what());
  }
}

const Columns<ArmorCfgItem>& ArmorCfgItem::ColumnList() {
  // Armor names its model by text in m_Model, whereas guns, parts and bullets hold a numeric
  // m_ModelId.
  static const Columns<ArmorCfgItem> columns = Columns<ArmorCfgItem>()
                                                   .Field("m_Id", &ArmorCfgItem::m_Id)
                                                   .Field("m_Model", &ArmorCfgItem::m_Model)
                                                   .Field("m_Name", &ArmorCfgItem::m_Name)
                                                   .Field("m_MatId", &ArmorCfgItem::m_MatId);
  return columns;
}

std::string ArmorCfgItem::ToString() const {
  // The fields are separated by two spaces and the id is left out: model "vest", name "Light" and
  // material 12 give "vest  Light  12".
  return m_Model + "  " + m_Name + "  " + std::to_string(m_MatId);
}

}  // namespace brisvane
