/*
 * Declares rows that start with default values and are then filled cell by cell through their
 * column lists, and the tables that hold them. Crate kinds and tiered rewards share base rows, and
 * each derived type supplies its own miss text and column list. Tables searched by something other
 * than id are classes with a lookup; the others are plain aliases of Table.
 */
#pragma once
// Rows of what the player can win: the four crate kinds, accumulated-win and timed rewards, daily
// logins, video rewards and incentives, world-leaderboard rewards and missions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/columns.h"
#include "game/config/config_file.h"
#include "game/config/config_item.h"

namespace brisvane {

// Common row of the crate kinds. The setters are public because the column list refers to them by
// member pointer; SetCards stays private as their shared helper.
class BoxCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"BoxCfg Id ", " Non-Existent"};
  static const Columns<BoxCfgItem>& ColumnList();

  // Stays -1 unless the column sets it, so 0 is not the unset value here.
  int32_t m_VideoIncentiveId = -1;
  // Keeps its default value when the cell is -1 or cannot be parsed.
  ComItem m_ImmediatelyOpenCostItem;
  ComItem m_CoinNumItem;
  // Runs in step with CardKindRandonList: the same index in both belongs to one piece of the
  // m_CardKind cell. Change their sizes together.
  std::vector<ComItem> CardKindList;
  std::vector<int32_t> CardKindRandonList;
  // Paired by index with CardNumRandomList in the same way, from the m_CardNum cell.
  std::vector<ComItem> CardNumList;
  std::vector<int32_t> CardNumRandomList;
  std::string m_Name;
  int32_t m_Quality = 0;
  int32_t m_Tier = 0;
  int64_t m_OpenTime = 0;  // milliseconds of the game clock
  int32_t m_DropPackId = 0;
  int32_t m_ModelId = 0;
  int32_t m_IconId = 0;
  int32_t m_BoxType = 0;  // Item::ItemType of the crate kind
  // Written by its own column and also by a fourth part in m_CoinNum; the one applied later stays.
  int32_t m_CoinNumRandom = 0;

  void SetImmediatelyOpenCost(std::string_view cell);
  void SetCoinNum(std::string_view cell);
  void SetCardKind(std::string_view cell);
  void SetCardNum(std::string_view cell);

  // The default argument lets a plain BoxCfgItem be made without a kind, while the derived rows
  // pass theirs. The m_BoxType column can still overwrite the value afterwards.
  explicit BoxCfgItem(int32_t boxType = 0) : m_BoxType(boxType) {}

 private:
  void SetCards(std::string_view cell, std::string_view column, std::vector<ComItem>& items,
                std::vector<int32_t>& numbers);
};

// Generates a row type for each crate kind. The static members hide those of BoxCfgItem, so code
// using the derived type gets its own miss text and list.
#define BRISVANE_BOX_ROW(Row, type, prefix)                   \
  class Row : public BoxCfgItem {                             \
   public:                                                    \
    static constexpr MissText kMiss{prefix, " Non-Existent"}; \
    static const Columns<Row>& ColumnList();                  \
    Row() : BoxCfgItem(type) {}                               \
  };
// The number becomes the starting m_BoxType, so a row made by default already knows its kind: a
// new VsBoxCfgItem holds 100.
BRISVANE_BOX_ROW(VsBoxCfgItem, 100, "VsBoxCfg Id ")
BRISVANE_BOX_ROW(AccWinBoxCfgItem, 101, "AccWinBoxCfg Id ")
BRISVANE_BOX_ROW(FreeBoxCfgItem, 102, "FreeBoxCfgItem Id ")
BRISVANE_BOX_ROW(ComBoxCfgItem, 103, "ComBoxCfg Id ")
#undef BRISVANE_BOX_ROW

class BoxRewardCgfItem : public ConfigItem {
 public:
  // This base has no kMiss; the derived rows supply one each.
  static const Columns<BoxRewardCgfItem>& ColumnList();
  int32_t m_Tier = 0;
  std::optional<ComItem> m_RewardsItem;  // absent without the column
  int32_t m_TargetNum = 0;
  int32_t m_RefreshType = 0;
  int64_t m_RefreshTime = 0;
  void SetRewards(std::string_view cell);
};

// A distinct type with the data of BoxRewardCgfItem, so the reward may be absent here and must be
// tested before use.
class AccWinRewardCfgItem : public BoxRewardCgfItem {
 public:
  static constexpr MissText kMiss{"AccWinRewardCfg Id ", " Non-Existent"};
  static const Columns<AccWinRewardCfgItem>& ColumnList();
};

class CycleTimeRewardCfgItem : public BoxRewardCgfItem {
 public:
  static constexpr MissText kMiss{"CyclaTimeRewardCfg Id ", " Non-Existent"};
  static const Columns<CycleTimeRewardCfgItem>& ColumnList();
};

class DailyLoginRewardCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"DailyLoginRewardCfg Id ", " Non-Existent"};
  static const Columns<DailyLoginRewardCfgItem>& ColumnList();
  // Not optional, so a row without the column holds a default item that cannot be told from one
  // set to the same values.
  ComItem m_RewardsItem;
  int32_t m_NthDay = 0;
  int32_t m_Tier = 0;
  // Starts at 0, not at -1 as in BoxCfgItem.
  int32_t m_VideoIncentiveId = 0;
  void SetRewards(std::string_view cell);
};

class VideoRewardCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"VideoRewardCfg Id ", " Non-Existent"};
  static const Columns<VideoRewardCfgItem>& ColumnList();
  ComItem m_RewardsItem;
  int32_t m_Type = 0;  // Item::ItemId::Video
  int32_t m_Tier = 0;
  int32_t m_RefreshType = 0;
  int64_t m_RefreshTime = 0;
  int32_t m_LimitCnt = 0;
  int32_t m_RequireCnt = 0;
  void SetRewards(std::string_view cell);
};

class VideoIncentiveCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"VideoIncentiveCfg Id ", " Non-Existent"};
  static const Columns<VideoIncentiveCfgItem>& ColumnList();
  ComItem m_IncentiveItem;
  int32_t m_Type = 0;  // Item::ItemId::VideoIncentive
  int32_t m_Tier = 0;
  int32_t m_RefreshType = 0;
  int64_t m_RefreshTime = 0;
  int32_t m_LimitCnt = 0;
  int64_t m_AddTime = 0;
  int64_t m_AccTimeLimit = 0;
  int64_t m_AccTimeResetCd = 0;
  void SetIncentive(std::string_view cell);
};

class WorldLdbdRewardCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"WorldLdbdRewardCfg Id ", " Non-Existent"};
  static const Columns<WorldLdbdRewardCfgItem>& ColumnList();
  ComItem m_RewardsItem;
  // Ranks are 64-bit to match the argument of IndexOfRank. A row with both bounds left at 0 covers
  // rank 0 alone.
  int64_t m_MinRank = 0;
  int64_t m_MaxRank = 0;  // negative: no upper bound
  int64_t m_Time = 0;
  std::string m_TitleLId;
  int32_t m_BadgeIcon = 0;
  int32_t m_BadgeLevel = 0;
  void SetRewards(std::string_view cell);
};

// m_Valid, m_Show and m_Last are kept as plain numbers; this row does not filter on them.
class AchCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"AchCfg Id ", " Non-Existent"};
  static const Columns<AchCfgItem>& ColumnList();
  ComItem m_RewardsItem;
  std::string m_VisitName;
  std::string m_Name;
  std::string m_Des;
  int32_t m_NextId = 0;
  int32_t m_PreId = 0;
  int32_t m_Target = 0;
  int32_t m_AchTypeIcon = 0;
  int32_t m_DifcltLv = 0;
  int32_t m_Valid = 0;
  int32_t m_Show = 0;
  int32_t m_Last = 0;
  void SetRewards(std::string_view cell);
};

using BoxCfg = Table<BoxCfgItem>;
using VsBoxCfg = Table<VsBoxCfgItem>;
using ComBoxCfg = Table<ComBoxCfgItem>;

// A class and not an alias because it adds a search by tier.
class AccWinBoxCfg : public Table<AccWinBoxCfgItem> {
 public:
  CfgRow<AccWinBoxCfgItem> IndexOfTier(int32_t tier) const;
};

class FreeBoxCfg : public Table<FreeBoxCfgItem> {
 public:
  CfgRow<FreeBoxCfgItem> IndexOfTier(int32_t tier) const;
};

class AccWinRewardCfg : public Table<AccWinRewardCfgItem> {
 public:
  CfgRow<AccWinRewardCfgItem> IndexOfTier(int32_t tier) const;
};

class CycleTimeRewardCfg : public Table<CycleTimeRewardCfgItem> {
 public:
  CfgRow<CycleTimeRewardCfgItem> IndexOfTier(int32_t tier) const;
};

class DailyLoginRewardCfg : public Table<DailyLoginRewardCfgItem> {
 public:
  // The pair is the key: neither the day nor the tier is enough alone.
  CfgRow<DailyLoginRewardCfgItem> IndexOfDayAndTier(int32_t nthDay, int32_t tier) const;
};

class VideoRewardCfg : public Table<VideoRewardCfgItem> {
 public:
  CfgRow<VideoRewardCfgItem> IndexOfTypeAndTier(int32_t type, int32_t tier) const;
};

using VideoIncentiveCfg = Table<VideoIncentiveCfgItem>;

class WorldLdbdRewardCfg : public Table<WorldLdbdRewardCfgItem> {
 public:
  // Empty for a negative rank and for one outside every band, so test the result before reading
  // it.
  CfgRow<WorldLdbdRewardCfgItem> IndexOfRank(int64_t rank) const;
};

using AchCfg = Table<AchCfgItem>;

}  // namespace brisvane
