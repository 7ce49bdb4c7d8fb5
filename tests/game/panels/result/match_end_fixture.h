#pragma once
// The end of a match on the game's own templates: the tables, a panel manager with its backdrop,
// a front object that records the requests, and a match in an arena whose fee is 100 coins, to a
// player with just that many.

#include <filesystem>

#include "engine/core/paths.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/player_data.h"
#include "game/net/recording_net_mgr.h"
#include "game/ui/ui_fixture.h"

namespace brisvane::testing {

class MatchEndTest : public UITest {
 protected:
  static constexpr int32_t kArena = 7001;

  void SetUp() override {
    UITest::SetUp();
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
    LoadFileUtil::Offline_LoadFiles();
    state().SetArenaId(kArena);
    state().SetCurRematchState(State::RematchState::RematchNone);
    SetCoins(100);
  }
  static GameStateMgr& state() { return GameData::Instance().GameStateManager(); }
  static void SetCoins(int64_t coins) {
    GameData::Instance().PlayerData().BaseItem().m_Coin = coins;
  }

  RecordingNetMgr& net = RecordingNetMgr::Install();
};

}  // namespace brisvane::testing
