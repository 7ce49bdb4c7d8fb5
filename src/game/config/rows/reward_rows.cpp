/*
 * Binds the columns of the crate and reward tables to row members, parses the cells that hold
 * several values, and looks rows up by tier, day, type or rank. ColumnList pairs a column name
 * either with a member or with a setter that splits the cell. Setters with a try block log a bad
 * cell and keep the row, while BoxRewardCgfItem::SetRewards lets the exception out. The lookups go
 * through First and, when no row fits, write a log line and return an empty row that the caller
 * has to test.
 */
#include "game/config/rows/reward_rows.h"

#include "engine/core/convert.h"
#include "game/frame/dev/debugger_util.h"

namespace brisvane {
// The list is built on the first call and returned by reference from then on. Members that take
// one value use Field; the four cells made of several parts use Column with a setter. The crate
// kinds below inherit this list, so a column added here reaches them too.
const Columns<BoxCfgItem>& BoxCfgItem::ColumnList() {
  using B = BoxCfgItem;
  static const Columns<B> columns = Columns<B>()
                                        .Field("m_Id", &B::m_Id)
                                        .Field("m_VideoIncentiveId", &B::m_VideoIncentiveId)
                                        .Field("m_Name", &B::m_Name)
                                        .Field("m_Quality", &B::m_Quality)
                                        .Field("m_Tier", &B::m_Tier)
                                        .Field("m_OpenTime", &B::m_OpenTime)
                                        .Field("m_DropPackId", &B::m_DropPackId)
                                        .Field("m_ModelId", &B::m_ModelId)
                                        .Field("m_IconId", &B::m_IconId)
                                        .Field("m_BoxType", &B::m_BoxType)
                                        .Field("m_CoinNumRandom", &B::m_CoinNumRandom)
                                        .Column("m_ImmediatelyOpenCost", &B::SetImmediatelyOpenCost)
                                        .Column("m_CoinNum", &B::SetCoinNum)
                                        .Column("m_CardKind", &B::SetCardKind)
                                        .Column("m_CardNum", &B::SetCardNum);
  return columns;
}

// Each crate kind needs a list typed for its own row, and the bodies differ in that type alone.
// The base list is fetched through a function call, so it is complete before Inherit reads it,
// whichever kind is used first. A new kind needs a line here and a matching one under the row
// macro in the header.
#define BRISVANE_BOX_COLUMNS(Row)                                                         \
  const Columns<Row>& Row::ColumnList() {                                                 \
    static const Columns<Row> columns = Columns<Row>().Inherit(BoxCfgItem::ColumnList()); \
    return columns;                                                                       \
  }
BRISVANE_BOX_COLUMNS(VsBoxCfgItem)
BRISVANE_BOX_COLUMNS(AccWinBoxCfgItem)
BRISVANE_BOX_COLUMNS(FreeBoxCfgItem)
BRISVANE_BOX_COLUMNS(ComBoxCfgItem)
#undef BRISVANE_BOX_COLUMNS

void BoxCfgItem::SetImmediatelyOpenCost(std::string_view cell) {
  // A cell of -1 means there is no price: the item keeps its default value and no error is logged.
  if (cell == "-1") return;
  try {
    // If ParseTriple throws, the assignment does not happen, so a bad cell leaves the item as it
    // was.
    m_ImmediatelyOpenCostItem = ParseTriple(cell);
  } catch (const std::exception& e) {
    DebuggerUtil::LogError(" BoxCfgItem " + std::to_string(m_Id) +
                           " m_ImmediatelyOpenCost  error!!!!");
    DebuggerUtil::LogException(e);
  }
}

void BoxCfgItem::SetCoinNum(std::string_view cell) {
  try {
    // Set before the fourth part is read, so a bad fourth part still leaves the item filled and
    // only m_CoinNumRandom unchanged.
    m_CoinNumItem = ParseTriple(cell);
    std::vector<std::string_view> parts = SplitParts(cell);
    // The fourth part is optional. Parts 1, 2, 50 and 10 give a size of 4 and set m_CoinNumRandom
    // to 10; with only three parts it keeps the value it had.
    if (parts.size() > 3) m_CoinNumRandom = ParseInt(parts[3]);
  } catch (const std::exception& e) {
    DebuggerUtil::LogError(" VsBoxCfgItem " + std::to_string(m_Id) + " m_CoinNum  error!!!!");
    DebuggerUtil::LogException(e);
  }
}

// Splits a cell into pieces and appends one item and one number for each, so entry i of numbers
// belongs to entry i of items. The first bad piece ends the loop: if the third of four is bad, the
// first two stay and the last two are left out. Calling it twice on one row would append the
// entries twice.
void BoxCfgItem::SetCards(std::string_view cell, std::string_view column,
                          std::vector<ComItem>& items, std::vector<int32_t>& numbers) {
  try {
    for (const std::string& piece : SplitItems(cell)) {
      std::vector<std::string_view> parts = SplitParts(piece);
      // Indexing parts[3] on a shorter vector would be undefined behaviour, so the size is tested
      // first. The throw lands in the catch below and is logged like any other parsing error.
      if (parts.size() < 4) throw ConvertError("Index was outside the bounds of the array.");
      // Both values are parsed before either is stored. A bad number therefore cannot leave an
      // item without its partner and shift every later pair.
      ComItem item = ParseTriple(piece);
      int32_t number = ParseInt(parts[3]);
      items.push_back(item);
      numbers.push_back(number);
    }
  } catch (const std::exception& e) {
    DebuggerUtil::LogError(" VsBoxCfgItem " + std::to_string(m_Id) + " " + std::string(column) +
                           "  error!!!!");
    DebuggerUtil::LogException(e);
  }
}

// The column name is passed only for the error text; the two lists decide where the result goes.
void BoxCfgItem::SetCardKind(std::string_view cell) {
  SetCards(cell, "m_CardKind", CardKindList, CardKindRandonList);
}

void BoxCfgItem::SetCardNum(std::string_view cell) {
  SetCards(cell, "m_CardNum", CardNumList, CardNumRandomList);
}

// Base list for the accumulated-win and timed rewards, which inherit it unchanged. m_Rewards goes
// through a setter because its cell holds a triple.
const Columns<BoxRewardCgfItem>& BoxRewardCgfItem::ColumnList() {
  using B = BoxRewardCgfItem;
  static const Columns<B> columns = Columns<B>()
                                        .Field("m_Id", &B::m_Id)
                                        .Field("m_Tier", &B::m_Tier)
                                        .Field("m_TargetNum", &B::m_TargetNum)
                                        .Field("m_RefreshType", &B::m_RefreshType)
                                        .Field("m_RefreshTime", &B::m_RefreshTime)
                                        .Column("m_Rewards", &B::SetRewards);
  return columns;
}

// Not caught: a bad reward fails the table.
void BoxRewardCgfItem::SetRewards(std::string_view cell) { m_RewardsItem = ParseTriple(cell); }

// Adds no column of its own. The inherited m_Rewards setter does not catch, so that holds for this
// table too.
const Columns<AccWinRewardCfgItem>& AccWinRewardCfgItem::ColumnList() {
  static const Columns<AccWinRewardCfgItem> columns =
      Columns<AccWinRewardCfgItem>().Inherit(BoxRewardCgfItem::ColumnList());
  return columns;
}

// Same columns as the accumulated-win rewards, but a separate type, so the two tables keep their
// own rows and miss texts.
const Columns<CycleTimeRewardCfgItem>& CycleTimeRewardCfgItem::ColumnList() {
  static const Columns<CycleTimeRewardCfgItem> columns =
      Columns<CycleTimeRewardCfgItem>().Inherit(BoxRewardCgfItem::ColumnList());
  return columns;
}

const Columns<DailyLoginRewardCfgItem>& DailyLoginRewardCfgItem::ColumnList() {
  using R = DailyLoginRewardCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_NthDay", &R::m_NthDay)
                                        .Field("m_Tier", &R::m_Tier)
                                        .Field("m_VideoIncentiveId", &R::m_VideoIncentiveId)
                                        .Column("m_Rewards", &R::SetRewards);
  return columns;
}

// The label and m_Id go along with the cell, so the id is of use to FillTriple only if it was set
// before this column.
void DailyLoginRewardCfgItem::SetRewards(std::string_view cell) {
  FillTriple(cell, m_RewardsItem, "DailyLoginRewardCfgItem m_Rewards ", m_Id);
}

const Columns<VideoRewardCfgItem>& VideoRewardCfgItem::ColumnList() {
  using R = VideoRewardCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Type", &R::m_Type)
                                        .Field("m_Tier", &R::m_Tier)
                                        .Field("m_RefreshType", &R::m_RefreshType)
                                        .Field("m_RefreshTime", &R::m_RefreshTime)
                                        .Field("m_LimitCnt", &R::m_LimitCnt)
                                        .Field("m_RequireCnt", &R::m_RequireCnt)
                                        .Column("m_Rewards", &R::SetRewards);
  return columns;
}

// Unlike the optional reward in BoxRewardCgfItem, this item exists from the start and is filled in
// place.
void VideoRewardCfgItem::SetRewards(std::string_view cell) {
  FillTriple(cell, m_RewardsItem, "VideoRewardCfgInem m_Rewards ", m_Id);
}

const Columns<VideoIncentiveCfgItem>& VideoIncentiveCfgItem::ColumnList() {
  using R = VideoIncentiveCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Type", &R::m_Type)
                                        .Field("m_Tier", &R::m_Tier)
                                        .Field("m_RefreshType", &R::m_RefreshType)
                                        .Field("m_RefreshTime", &R::m_RefreshTime)
                                        .Field("m_LimitCnt", &R::m_LimitCnt)
                                        .Field("m_AddTime", &R::m_AddTime)
                                        .Field("m_AccTimeLimit", &R::m_AccTimeLimit)
                                        .Field("m_AccTimeResetCd", &R::m_AccTimeResetCd)
                                        .Column("m_Incentive", &R::SetIncentive);
  return columns;
}

void VideoIncentiveCfgItem::SetIncentive(std::string_view cell) {
  FillTriple(cell, m_IncentiveItem, "VideoIncentiveCfgItem m_Incentive ", m_Id);
}

const Columns<WorldLdbdRewardCfgItem>& WorldLdbdRewardCfgItem::ColumnList() {
  using R = WorldLdbdRewardCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_MinRank", &R::m_MinRank)
                                        .Field("m_MaxRank", &R::m_MaxRank)
                                        .Field("m_Time", &R::m_Time)
                                        .Field("m_TitleLId", &R::m_TitleLId)
                                        .Field("m_BadgeIcon", &R::m_BadgeIcon)
                                        .Field("m_BadgeLevel", &R::m_BadgeLevel)
                                        .Column("m_Rewards", &R::SetRewards);
  return columns;
}

void WorldLdbdRewardCfgItem::SetRewards(std::string_view cell) {
  FillTriple(cell, m_RewardsItem, "WorldLdbdRewardCfgItem m_Rewards ", m_Id);
}

// Only the reward cell needs parsing into parts; the links to other rows in m_NextId and m_PreId
// are stored as numbers and not checked here.
const Columns<AchCfgItem>& AchCfgItem::ColumnList() {
  using R = AchCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_VisitName", &R::m_VisitName)
                                        .Field("m_Name", &R::m_Name)
                                        .Field("m_Des", &R::m_Des)
                                        .Field("m_NextId", &R::m_NextId)
                                        .Field("m_PreId", &R::m_PreId)
                                        .Field("m_Target", &R::m_Target)
                                        .Field("m_AchTypeIcon", &R::m_AchTypeIcon)
                                        .Field("m_DifcltLv", &R::m_DifcltLv)
                                        .Field("m_Valid", &R::m_Valid)
                                        .Field("m_Show", &R::m_Show)
                                        .Field("m_Last", &R::m_Last)
                                        .Column("m_Rewards", &R::SetRewards);
  return columns;
}

void AchCfgItem::SetRewards(std::string_view cell) {
  FillTriple(cell, m_RewardsItem, "AchCfgItem m_Rewards ", m_Id);
}

// Tiers are not the table's key, so this is a search and not a direct lookup. If several rows
// share a tier, the one First meets first is returned.
CfgRow<AccWinBoxCfgItem> AccWinBoxCfg::IndexOfTier(int32_t tier) const {
  auto row = First([&](const auto& r) { return r.m_Tier == tier; });
  if (!row) Log::Error("AccWinBoxCfg Tier {} Non-Existent", tier);
  return row;
}

// Same search over the free crates; a missing tier is logged as an error and gives an empty row.
CfgRow<FreeBoxCfgItem> FreeBoxCfg::IndexOfTier(int32_t tier) const {
  auto row = First([&](const auto& r) { return r.m_Tier == tier; });
  if (!row) Log::Error("FreeBoxCfgItem Tier {} Non-Existent", tier);
  return row;
}

CfgRow<AccWinRewardCfgItem> AccWinRewardCfg::IndexOfTier(int32_t tier) const {
  auto row = First([&](const auto& r) { return r.m_Tier == tier; });
  if (!row) Log::Error("AccWinRewardCfg Tier {} Non-Existent", tier);
  return row;
}

// Compares the tier alone: m_RefreshType and m_RefreshTime play no part in the choice.
CfgRow<CycleTimeRewardCfgItem> CycleTimeRewardCfg::IndexOfTier(int32_t tier) const {
  auto row = First([&](const auto& r) { return r.m_Tier == tier; });
  if (!row) Log::Error("CyclaTimeRewardCfg Tier {} Non-Existent", tier);
  return row;
}

// Both numbers must match in the same row. With rows for day 1 tier 2 and day 2 tier 1, asking for
// day 1 tier 1 finds neither.
CfgRow<DailyLoginRewardCfgItem> DailyLoginRewardCfg::IndexOfDayAndTier(int32_t nthDay,
                                                                       int32_t tier) const {
  auto row = First([&](const auto& r) { return r.m_NthDay == nthDay && r.m_Tier == tier; });
  if (!row) Log::Error("DailyLoginRewardCfg nthDay = {} tier = {} Non-Existent", nthDay, tier);
  return row;
}

// A tier is looked up within its type, so rows of different types may use the same tier number.
CfgRow<VideoRewardCfgItem> VideoRewardCfg::IndexOfTypeAndTier(int32_t type, int32_t tier) const {
  auto row = First([&](const auto& r) { return r.m_Type == type && r.m_Tier == tier; });
  if (!row) Log::Error("VideoRewardCfg type {} tier {} Non-Existent", type, tier);
  return row;
}

CfgRow<WorldLdbdRewardCfgItem> WorldLdbdRewardCfg::IndexOfRank(int64_t rank) const {
  // A negative rank is turned away before the search and logged as a warning, not as an error like
  // a rank that no row covers. Rank 0 passes and needs a row whose m_MinRank is 0 or less.
  if (rank < 0) {
    Log::Warning("WorldLdbdRewardCfg Rank {} Non-Existent", rank);
    return {};
  }
  // Both ends of a band are included, and a negative m_MaxRank leaves it open. A band of 11 to 50
  // takes rank 50 but not 51; a band from 101 with maximum -1 takes rank 5000. Where bands
  // overlap, the row First meets first wins.
  auto row = First([&](const auto& r) {
    return r.m_MinRank <= rank && (r.m_MaxRank < 0 || rank <= r.m_MaxRank);
  });
  if (!row) Log::Error("WorldLdbdRewardCfg Rank {} Non-Existent", rank);
  return row;
}

}  // namespace brisvane
