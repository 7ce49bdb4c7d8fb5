/*
 * Looks up the entry fee of the current arena and compares the player's coins with it, reading the
 * game data afresh at each call.
 */
#include "game/panels/result/match_stakes.h"

#include "engine/core/log.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/player_data.h"

namespace brisvane::MatchStakes {

int64_t EntryFee() {
  const int32_t arenaId = GameData::Instance().GameStateManager().ArenaId();
  const ArenaCfg* arenas = GameData::Instance().ConfigFileMgr().ArenaCfg();
  CfgRow<ArenaCfgItem> row = arenas != nullptr ? (*arenas)[arenaId] : CfgRow<ArenaCfgItem>();
  // A missing table and an unknown id both end here; against a fee of 0, zero coins are enough.
  if (!row) {
    Log::Error("no arena {} for the match's stakes", arenaId);
    return 0;
  }
  return row->m_EntryFeesItem.m_Num;
}

bool IsGoldEnough() { return GameData::Instance().PlayerData().coin() >= EntryFee(); }

}  // namespace brisvane::MatchStakes
