/*
 * Checks the running state of a match: mode and room type, change listeners, both players'
 * loadouts and roles, the magazine and the per-second tick. The fixture writes small role, skin
 * and gun tables to a scratch folder and loads them, so each id used below is known to be present
 * or absent. Most tests build their own state manager; the magazine test uses the one owned by
 * GameData.
 */
#include "game/frame/game_state_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/records/user_items.h"
#include "game/wire/player_data.wire.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::ScratchDir;

// Keeps the arena ids in the order they arrive, so that a repeated id shows up as a second entry
// and not just as a changed value.
class Listener : public Object {
 public:
  void Equipped() { ++equipped; }
  void Arena(int32_t id) { arenas.push_back(id); }
  int equipped = 0;
  std::vector<int32_t> arenas;
};

class GameStateMgrTest : public ::testing::Test {
 protected:
  // The content root must point at the scratch folder before the tables are written and loaded,
  // since loading reads from there. content_ and log_ are already built when this body runs, so
  // messages from loading are captured too.
  GameStateMgrTest() {
    Store::DeleteAll();
    Paths::SetContentRoot(content_.Path());
    Table("RoleCfg.csv", "m_Id,", {"10001,", "10002,"});
    Table("RoleSkinCfg.csv", "m_Id,", {"20001,", "20002,"});
    // Gun 1000 has three attribute groups and gun 1001 has an empty cell. The leading 5 of the
    // first group is the magazine size expected further down at level 0.
    Table("GunCfg.csv", "m_Id,m_Attributes,",
          {"1000,5#60#60#40__6#61#61#42__7#62#62#44,", "1001,,"});
    LoadFileUtil::Offline_LoadFiles();
  }
  void Table(const std::string& name, const std::string& header,
             const std::vector<std::string>& rows) {
    // A table file starts with a title line, the number of rows and the header. Taking the count
    // from the rows keeps the two in step: two roles give "t", "2", the header and then two lines.
    std::vector<std::string> lines{"t", std::to_string(rows.size()), header};
    lines.insert(lines.end(), rows.begin(), rows.end());
    content_.WriteTable("Cfg/" + name, lines);
  }
  GameStateMgr& State() { return GameData::Instance().GameStateManager(); }
  // Only the gun id is set; the other parts of the loadout keep their defaults.
  UserItem::UserWeaponItem LoadoutWithGun(int32_t gunId) {
    UserItem::UserWeaponItem loadout;
    loadout.m_Gun.m_Id = gunId;
    return loadout;
  }
  ScratchDir content_;
  LogCapture log_;
};

TEST_F(GameStateMgrTest, ModeSetsTheRoomTypeButNotTheReverse) {
  GameStateMgr state;
  EXPECT_EQ(state.GameMode(), State::GameMode::Single);
  EXPECT_EQ(state.RoomType(), -1);
  EXPECT_EQ(state.CurRoomState(), State::RoomState::RunningPlaying);
  // Setting the mode to Timing also sets room type 1. Setting the room type back to 0 leaves the
  // mode at Timing, so the order of the two setters matters to a caller who wants both.
  state.SetGameMode(State::GameMode::Timing);
  EXPECT_EQ(state.RoomType(), 1);
  state.SetRoomType(0);
  EXPECT_EQ(state.GameMode(), State::GameMode::Timing);
  EXPECT_EQ(state.RematchWaitTime(), 11000);
  EXPECT_EQ(state.WaitRematchMsgTime(), 6000);
}

TEST_F(GameStateMgrTest, ListenersHearEveryChangeUntilRemoved) {
  GameStateMgr state;
  Listener listener;
  EXPECT_TRUE(state.RegisterOnChangeArenaIdListener(&listener, &Listener::Arena));
  EXPECT_TRUE(state.RegisterOnChangeEquippedIdListener(&listener, &Listener::Equipped));
  state.SetArenaId(3);
  // The same id again is still announced; the setters do not compare with the old value.
  state.SetArenaId(3);
  EXPECT_EQ(listener.arenas, (std::vector<int32_t>{3, 3}));
  state.SetPlayerEquippedData(LoadoutWithGun(1001));
  state.SetPlayerEquippedData(LoadoutWithGun(1001));
  EXPECT_EQ(listener.equipped, 2);
  EXPECT_TRUE(state.UnRegisterOnChangeArenaIdListener(&listener, &Listener::Arena));
  // The first removal took the pair out, so a second one finds nothing and returns false.
  EXPECT_FALSE(state.UnRegisterOnChangeArenaIdListener(&listener, &Listener::Arena));
  // A null listener is refused. The template argument is written out because it cannot be deduced
  // from nullptr.
  EXPECT_FALSE(state.RegisterOnChangeEquippedIdListener<Listener>(nullptr, &Listener::Equipped));
  state.SetArenaId(4);
  EXPECT_EQ(listener.arenas.size(), 2u);
  EXPECT_EQ(state.ArenaId(), 4);
}

TEST_F(GameStateMgrTest, TheLoadoutIsACopy) {
  GameStateMgr state;
  UserItem::UserWeaponItem loadout = LoadoutWithGun(1001);
  state.SetPlayerEquippedData(loadout);
  // Changing the caller's object after the call must not reach the state, which still holds gun
  // 1001.
  loadout.m_Gun.m_Id = 1000;
  EXPECT_EQ(state.m_iEquippedWeapon->m_Gun.m_Id, 1001);
  auto wire = wire::CCEquippedWeapon::CreateBuilder()
                  .SetGun(wire::CCWeaponItem::CreateBuilder().SetId(1000).SetLv(2).Build())
                  .Build();
  state.SetOpponentEquippedData(wire);
  ASSERT_TRUE(state.m_iOpponentEquippedWeapon);
  EXPECT_EQ(state.m_iOpponentEquippedWeapon->m_Gun.m_Lv, 2);
}

TEST_F(GameStateMgrTest, RolesAreTakenOnlyWhenTheTablesKnowThem) {
  GameStateMgr state;
  // Each id is checked by itself: role 99999 has no row, so 10001 stays, while skin 20002 from the
  // same call is taken. The opponent's call below has it the other way round.
  state.SetPlayerRoleInfo(99999, 20002);
  EXPECT_EQ(state.m_iPlayerRoleId, 10001);
  EXPECT_EQ(state.m_iPlayerRoleSkinId, 20002);
  state.SetOpponentRoleInfo(10002, 29999);
  EXPECT_EQ(state.m_iOpponentRoleId, 10002);
  EXPECT_EQ(state.m_iOpponentRoleSkinId, 20001);
  // The casts choose the overload that takes a pointer. A null one is logged and the call returns
  // normally.
  state.SetPlayerRoleInfo(static_cast<const UserItem::UserBaseItem*>(nullptr));
  state.SetOpponentRoleInfo(static_cast<const wire::CCBaseData*>(nullptr));
  EXPECT_TRUE(log_.Has("GameStateMgr SetPlayerRoleInfo userBaseItem is null !!!"));
  EXPECT_TRUE(log_.Has("GameStateMgr SetOpponentRoleInfo ccBaseData is null !!!"));
}

TEST_F(GameStateMgrTest, TheMagazineLoadsForTheOwnedLevelAndEmpties) {
  GameStateMgr& state = State();
  state.SetPlayerEquippedData(LoadoutWithGun(1000));
  EXPECT_EQ(state.GetPlayerMagazineSize(), 5) << "a gun not owned loads at level 0";
  // Five rounds less 2 is 3, and less 2 again is 1. The third call asks for more than is left, so
  // it returns false and the size becomes -1.
  EXPECT_TRUE(state.ConsumPlayerMagazineSize(2));
  EXPECT_TRUE(state.ConsumPlayerMagazineSize(2));
  EXPECT_FALSE(state.ConsumPlayerMagazineSize(2));
  EXPECT_EQ(state.GetPlayerMagazineSize(), -1);
  state.SetPlayerEquippedData(LoadoutWithGun(1001));
  EXPECT_EQ(state.GetPlayerMagazineSize(), -1) << "an empty magazine list loads nothing";
  state.SetPlayerEquippedData(LoadoutWithGun(4242));
  EXPECT_EQ(state.GetPlayerMagazineSize(), -1) << "a gun without a row loads nothing";
}

TEST_F(GameStateMgrTest, ThePerSecondTickFiresAtOnceThenEachSecond) {
  struct Tick : Object {
    void On() { ++count; }
    int count = 0;
  } tick;
  GameStateMgr state;
  state.RegisterExecutePerSecListener(&tick, &Tick::On);
  // The first update fires whatever the frame length. After that 0.6 is too short, 0.6 + 0.5 = 1.1
  // passes the second and fires, and the last 0.5 is too short again.
  const float frames[] = {0.1f, 0.6f, 0.5f, 0.5f};
  const int expected[] = {1, 1, 2, 2};
  for (int i = 0; i < 4; ++i) {
    // The frame must begin before Update, which reads its length from the clock.
    Time::BeginFrame(frames[i]);
    state.Update();
    EXPECT_EQ(tick.count, expected[i]) << i;
  }
}

}  // namespace
}  // namespace brisvane
