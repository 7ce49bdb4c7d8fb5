/*
 * Asks the game-data root anew on each call, caching nothing.
 */
#include "game/model/tables.h"

#include "game/frame/game_data.h"

namespace brisvane {

ConfigFileDataMgr& Tables() { return GameData::Instance().ConfigFileMgr(); }

}  // namespace brisvane
