/*
 * Declares the row types for stages, arenas, rings, targets and carriers, and gives each one a
 * table type through an alias at the end. A row names its columns through its static ColumnList;
 * single values have a member with a default, while cells that hold several values have a Set
 * method taking the raw text. Lists come in two forms: plain vectors in arenas, and optional
 * vectors in rings and targets, where a missing list can be told from an empty one.
 */
#pragma once
// Rows of where and at what the player shoots: single-player stages, match arenas, the ring sets
// of target faces with their scores, targets and the carriers that move them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/columns.h"
#include "game/config/config_file.h"
#include "game/config/config_item.h"

namespace brisvane {

class StageCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"StageCfg Id ", " Non-Existent"};
  static const Columns<StageCfgItem>& ColumnList();
  int32_t m_Scene = 0;  // SceneNameUtil::SceneType
  int32_t m_Target = 0;
  int32_t m_Carrier = 0;
  int32_t m_InitDis = 0;
  float m_Offset = 0;
  float m_DisChange = 0;
  int32_t m_MovType = 0;
  float m_MovSpeed = 0;  // the battle divides it by 100
  float m_MovDir = 0;
  float m_WindMin = 0;
  float m_WindMax = 0;
  int32_t m_Bronze = 0;
  int32_t m_Silver = 0;
  int32_t m_Golden = 0;
  int32_t m_Chapter = 0;
  int32_t m_Tier = 0;

  // 3, 2, 1 or 0 stars for a final score.
  int32_t Stars(int32_t score) const;
};

// The lists are plain vectors, so a reader cannot tell a column that was never set from one that
// yielded nothing: both are empty. Check the size before indexing, and do not assume that the
// lists have equal lengths.
class ArenaCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"ArenalCfg Id ", " Non-Existent"};
  static const Columns<ArenaCfgItem>& ColumnList();
  std::vector<int32_t> TargetIdsList;
  std::vector<int32_t> CarrierIdsList;
  std::vector<int32_t> TargetInitDstIdsList;
  std::vector<int32_t> TargetMovTypesList;
  // Whole numbers, whereas the stage row keeps its movement speed as a float.
  std::vector<int32_t> TargetMovSpeedsList;
  std::vector<int32_t> TargetMovDirsList;
  ComItem m_UnlockCondsItem;
  ComItem m_EntryFeesItem;
  int32_t m_Tier = 0;
  int32_t m_RoomType = 0;  // 0 round, else timed
  int32_t m_RoomId = 0;
  int32_t m_MatchRoomId = 0;
  std::string m_Name;
  std::string m_Des;
  int32_t m_SceneId = 0;  // SceneNameUtil::SceneType
  int32_t m_TargetInitOffset = 0;
  int32_t m_TargetDstChange = 0;
  int32_t m_CupMax = 0;
  int32_t m_WinCup = 0;
  int32_t m_LoseCup = 0;
  // Arena wind bounds are integers, unlike the float bounds of StageCfgItem, so a bound such as
  // 1.5 cannot be held here.
  int32_t m_WindMin = 0;
  int32_t m_WindMax = 0;
  int32_t m_RoundTime = 0;
  int32_t m_MatchTime = 0;
  int32_t m_TargetNum = 0;
  int32_t m_VideoIncentiveId = 0;
  int32_t m_ScenePId = 0;
  int32_t m_TitlePId = 0;
  int32_t m_BoxIcon = 0;

  void SetTargetIds(std::string_view cell);
  void SetCarrierIds(std::string_view cell);
  void SetTargetInitDstIds(std::string_view cell);
  void SetTargetMovTypes(std::string_view cell);
  void SetTargetMovSpeeds(std::string_view cell);
  void SetTargetMovDirs(std::string_view cell);
  void SetUnlockConds(std::string_view cell);
  void SetEntryFees(std::string_view cell);

 private:
  // The destination is passed by reference, so one helper can serve all the int32_t lists above.
  // The text arguments are views and must stay alive for the length of the call.
  void SetList(std::string_view cell, std::vector<int32_t>& list, std::string_view column,
               std::string_view tail);
};

class RoundCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"RoundCfg Id ", " Non-Existent"};
  static const Columns<RoundCfgItem>& ColumnList();
  std::string m_Name;
  int32_t m_MatId = 0;
  // Absent until set, which is a different state from an empty list; test it before dereferencing.
  std::optional<std::vector<int32_t>> RoundNumber;  // the score of each ring
  std::optional<std::vector<int32_t>> RoundIndex;   // the ring each score belongs to
  void SetRoundNumber(std::string_view cell);
  void SetRoundIndex(std::string_view cell);
};

class TargetCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"TargetCfg Id ", " Non-Existent"};
  static const Columns<TargetCfgItem>& ColumnList();
  std::string m_Name;  // the template is "Target_" + m_Name
  // Optional like the ring lists, so code that walks a target's rings has to allow for no list at
  // all.
  std::optional<std::vector<int32_t>> RoundId;
  void SetRoundId(std::string_view cell);
};

class TargetCarrierCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"CarrierCfg Id", "Non-Existent"};
  static const Columns<TargetCarrierCfgItem>& ColumnList();
  std::string m_Name;
};

using StageCfg = Table<StageCfgItem>;
using ArenaCfg = Table<ArenaCfgItem>;
using RoundCfg = Table<RoundCfgItem>;
using TargetCfg = Table<TargetCfgItem>;
using CarrierCfg = Table<TargetCarrierCfgItem>;

}  // namespace brisvane
