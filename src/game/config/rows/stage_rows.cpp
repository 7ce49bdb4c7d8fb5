/*
 * Binds the columns of the stage, arena, round, target and carrier tables to row members, parses
 * the cells that hold lists or triples, and turns a stage score into stars. Arena setters with a
 * try block log a bad cell with the arena's id and keep the row, so one bad list does not stop the
 * table. The round and target setters let the exception out instead. List setters append to what
 * is there, so each is meant to run once per row.
 */
#include "game/config/rows/stage_rows.h"

#include "game/frame/dev/debugger_util.h"

namespace brisvane {

// Every stage column holds a single value, so all of them are plain fields and no setter is
// involved.
const Columns<StageCfgItem>& StageCfgItem::ColumnList() {
  using R = StageCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Scene", &R::m_Scene)
                                        .Field("m_Target", &R::m_Target)
                                        .Field("m_Carrier", &R::m_Carrier)
                                        .Field("m_InitDis", &R::m_InitDis)
                                        .Field("m_Offset", &R::m_Offset)
                                        .Field("m_DisChange", &R::m_DisChange)
                                        .Field("m_MovType", &R::m_MovType)
                                        .Field("m_MovSpeed", &R::m_MovSpeed)
                                        .Field("m_MovDir", &R::m_MovDir)
                                        .Field("m_WindMin", &R::m_WindMin)
                                        .Field("m_WindMax", &R::m_WindMax)
                                        .Field("m_Bronze", &R::m_Bronze)
                                        .Field("m_Silver", &R::m_Silver)
                                        .Field("m_Golden", &R::m_Golden)
                                        .Field("m_Chapter", &R::m_Chapter)
                                        .Field("m_Tier", &R::m_Tier);
  return columns;
}

// Tests the highest threshold first and relies on bronze <= silver <= golden. With 30, 50 and 70,
// a score of 50 fails the first test, meets the second exactly and gives 2; a score of 29 gives 0.
// If silver were above golden, two stars could never be returned.
int32_t StageCfgItem::Stars(int32_t score) const {
  if (score >= m_Golden) return 3;
  if (score >= m_Silver) return 2;
  return score >= m_Bronze ? 1 : 0;
}

// The single values come first as fields. The last eight columns go through setters: six fill
// integer lists, and m_UnlockConds and m_EntryFees each fill one item. The list is built on the
// first call and shared afterwards.
const Columns<ArenaCfgItem>& ArenaCfgItem::ColumnList() {
  using R = ArenaCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Tier", &R::m_Tier)
                                        .Field("m_RoomType", &R::m_RoomType)
                                        .Field("m_RoomId", &R::m_RoomId)
                                        .Field("m_MatchRoomId", &R::m_MatchRoomId)
                                        .Field("m_Name", &R::m_Name)
                                        .Field("m_Des", &R::m_Des)
                                        .Field("m_SceneId", &R::m_SceneId)
                                        .Field("m_TargetInitOffset", &R::m_TargetInitOffset)
                                        .Field("m_TargetDstChange", &R::m_TargetDstChange)
                                        .Field("m_CupMax", &R::m_CupMax)
                                        .Field("m_WinCup", &R::m_WinCup)
                                        .Field("m_LoseCup", &R::m_LoseCup)
                                        .Field("m_WindMin", &R::m_WindMin)
                                        .Field("m_WindMax", &R::m_WindMax)
                                        .Field("m_RoundTime", &R::m_RoundTime)
                                        .Field("m_MatchTime", &R::m_MatchTime)
                                        .Field("m_TargetNum", &R::m_TargetNum)
                                        .Field("m_VideoIncentiveId", &R::m_VideoIncentiveId)
                                        .Field("m_ScenePId", &R::m_ScenePId)
                                        .Field("m_TitlePId", &R::m_TitlePId)
                                        .Field("m_BoxIcon", &R::m_BoxIcon)
                                        .Column("m_TargetIds", &R::SetTargetIds)
                                        .Column("m_CarrierIds", &R::SetCarrierIds)
                                        .Column("m_TargetInitDstIds", &R::SetTargetInitDstIds)
                                        .Column("m_TargetMovTypes", &R::SetTargetMovTypes)
                                        .Column("m_TargetMovSpeeds", &R::SetTargetMovSpeeds)
                                        .Column("m_TargetMovDirs", &R::SetTargetMovDirs)
                                        .Column("m_UnlockConds", &R::SetUnlockConds)
                                        .Column("m_EntryFees", &R::SetEntryFees);
  return columns;
}

// Shared by five of the six list columns; column and tail serve only the log text. The lists are
// filled one at a time and their lengths are not compared here, so code that uses one index across
// several lists has to check the sizes itself.
void ArenaCfgItem::SetList(std::string_view cell, std::vector<int32_t>& list,
                           std::string_view column, std::string_view tail) {
  try {
    // Appends straight into the member. If AppendInts throws, whatever it has already added is not
    // taken back.
    AppendInts(cell, list);
  } catch (const std::exception& e) {
    // The text is put together from the column, the id, the tail and the exception. For arena 12
    // and m_TargetIds it starts "ArenalCfgItem m_TargetIds 12 error !!! " and ends with the
    // reason.
    DebuggerUtil::LogError("ArenalCfgItem " + std::string(column) + " " + std::to_string(m_Id) +
                           std::string(tail) + e.what());
  }
}

// The tail carries its own spaces because SetList joins it directly to the id and the exception
// text. Keep them when changing the wording.
void ArenaCfgItem::SetTargetIds(std::string_view cell) {
  SetList(cell, TargetIdsList, "m_TargetIds", " error !!! ");
}
void ArenaCfgItem::SetCarrierIds(std::string_view cell) {
  SetList(cell, CarrierIdsList, "m_CarrierIds", " error!!! ");
}
void ArenaCfgItem::SetTargetInitDstIds(std::string_view cell) {
  SetList(cell, TargetInitDstIdsList, "m_TargetInitDstIds", " error !!! ");
}
void ArenaCfgItem::SetTargetMovTypes(std::string_view cell) {
  SetList(cell, TargetMovTypesList, "m_TargetMovTypes", " error!!! ");
}
void ArenaCfgItem::SetTargetMovDirs(std::string_view cell) {
  SetList(cell, TargetMovDirsList, "m_TargetMovDirs", " error !!! ");
}

// Does not use SetList because it reports differently: a short line with the id, then the
// exception itself through LogException, where SetList puts the reason into the same line.
void ArenaCfgItem::SetTargetMovSpeeds(std::string_view cell) {
  try {
    AppendInts(cell, TargetMovSpeedsList);
  } catch (const std::exception& e) {
    DebuggerUtil::LogError("ArenalCfgItem m_TargetMovSpeeds " + std::to_string(m_Id) + " error");
    DebuggerUtil::LogException(e);
  }
}

// Fills the item in place and catches here, so an arena with a bad unlock cell is still loaded.
// Such a row can hold an item that does not reflect its cell, and the log line is the only sign of
// it.
void ArenaCfgItem::SetUnlockConds(std::string_view cell) {
  try {
    ReadTriple(cell, m_UnlockCondsItem);
  } catch (const std::exception& e) {
    DebuggerUtil::LogError("ArenalCfgItem m_UnlockConds " + std::to_string(m_Id) + " error !!! " +
                           e.what());
  }
}

// Uses the shared FillTriple helper with a label and the id, where the unlock setter above has its
// own try block.
void ArenaCfgItem::SetEntryFees(std::string_view cell) {
  FillTriple(cell, m_EntryFeesItem, "ArenalCfgItem m_EntryFees ", m_Id);
}

// The two list columns need setters because their members are optional and have to be created
// before anything can be appended.
const Columns<RoundCfgItem>& RoundCfgItem::ColumnList() {
  using R = RoundCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Name", &R::m_Name)
                                        .Field("m_MatId", &R::m_MatId)
                                        .Column("m_RoundNumber", &R::SetRoundNumber)
                                        .Column("m_RoundIndex", &R::SetRoundIndex);
  return columns;
}

// These three do not catch: a bad piece fails the table.
void RoundCfgItem::SetRoundNumber(std::string_view cell) {
  // Creates the list on the first call and reuses it later. Both branches yield a reference to the
  // stored list, so AppendInts works on the member and not on a copy. Without the column the
  // optional stays empty, which differs from a list with no entries.
  AppendInts(cell, RoundNumber ? *RoundNumber : RoundNumber.emplace());
}
// Same pattern as SetRoundNumber, on a separate list. The two are not checked against each other
// for length.
void RoundCfgItem::SetRoundIndex(std::string_view cell) {
  AppendInts(cell, RoundIndex ? *RoundIndex : RoundIndex.emplace());
}

// A target refers to its rounds by id through m_RoundId. The ids are only stored here, not looked
// up, so an unknown round does not show while loading.
const Columns<TargetCfgItem>& TargetCfgItem::ColumnList() {
  using R = TargetCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Name", &R::m_Name)
                                        .Column("m_RoundId", &R::SetRoundId);
  return columns;
}

// The list is created before the cell is parsed, so after an exception the optional already holds
// a list, perhaps an incomplete one.
void TargetCfgItem::SetRoundId(std::string_view cell) {
  AppendInts(cell, RoundId ? *RoundId : RoundId.emplace());
}

// Only an id and a name, so no cell here needs splitting.
const Columns<TargetCarrierCfgItem>& TargetCarrierCfgItem::ColumnList() {
  using R = TargetCarrierCfgItem;
  static const Columns<R> columns =
      Columns<R>().Field("m_Id", &R::m_Id).Field("m_Name", &R::m_Name);
  return columns;
}

}  // namespace brisvane
