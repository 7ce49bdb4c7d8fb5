#pragma once
// The table registry that the player records and managers read: the game-data root's own, which a
// full load of the tables replaces, so no row or table is kept beyond one operation.

#include "game/config/config_file_data_mgr.h"

namespace brisvane {

ConfigFileDataMgr& Tables();

}  // namespace brisvane
