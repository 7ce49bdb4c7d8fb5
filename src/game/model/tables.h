#pragma once
// The table registry that the player records and managers read: the game-data root's own, which a
// full load of the tables replaces, so no row or table is kept beyond one operation.

#include "game/config/config_file_data_mgr.h"

namespace brisvane {

ConfigFileDataMgr& Tables();

// The row of the id, or none when the table is not loaded; the table logs a missing id.
template <class Table>
CfgRow<typename Table::RowType> RowOf(const Table* table, int32_t id) {
  return table ? (*table)[id] : CfgRow<typename Table::RowType>();
}

}  // namespace brisvane
