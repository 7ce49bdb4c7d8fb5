// The battle scene data of a match: its listener slots and what a room status refreshes.

#include <gtest/gtest.h>

#include "game/battle/play/play_scene_data.h"
#include "game/battle/range_fixture.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/records/user_items.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

// Feeds hand-built room statuses to a PlaySceneData and checks which listeners hear them and what
// state they leave behind. Each test starts with its own data_, but the opponent's loadout lives
// in the GameStateMgr reached through a singleton, so a listener registered there has to be taken
// off again.
class SceneData : public RangeTest {
 protected:
  static wire::CCRoomStatus Room(int runningState, const std::string& opponentId) {
    return wire::CCRoomStatus::CreateBuilder()
        .SetRunningState(runningState)
        .SetP2Data(wire::CCRoomUserData::CreateBuilder().SetBaseData(
            wire::CCBaseData::CreateBuilder().SetId(opponentId).Build()))
        .Build();
  }
  PlaySceneData data_;
};

TEST_F(SceneData, EachSlotHoldsOneListenerAndTheMessagesReachIt) {
  int first = 0, second = 0, states = 0;
  data_.RegisterOnGetStartPlayListener([&] { ++first; });
  data_.RegisterOnGetStartPlayListener([&] { ++second; });
  data_.RegisterRoomStatusListener([&](const wire::CCRoomStatus&) { ++states; });
  data_.OnGetStartPlay(Room(2, "-1"));
  // Registering again replaces the earlier callback instead of adding to it, so one start leaves
  // first at 0 and second at 1.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(states, 1);  // the start passes through the room-state entry

  data_.UnRegisterRoomStatusListener();
  data_.OnGetRoomState(Room(3, "-1"));
  EXPECT_EQ(states, 1);
  data_.OnGetTimeOut();  // an empty slot is skipped
}

TEST_F(SceneData, ARoomStatusSetsTheRoomStateAndTheOpponentsLoadout) {
  GameStateMgr& state = GameData::Instance().GameStateManager();
  int changes = 0;
  struct Counter : Object {
    int* n;
    void Count() { ++*n; }
  } counter;
  counter.n = &changes;
  state.RegisterOnChangeOpponentEquippedIdListener(&counter, &Counter::Count);
  EXPECT_EQ(data_.CurRoomState(), State::RoomState::RunningNone);
  data_.OnGetRoomState(Room(2, "-1"));
  // Running state 2 in the message becomes RunningPlaying; before the first status the state is
  // RunningNone.
  EXPECT_EQ(data_.CurRoomState(), State::RoomState::RunningPlaying);
  ASSERT_NE(data_.RoomStatus(), nullptr);
  EXPECT_EQ(data_.RoomStatus()->P2Data().BaseData().Id(), "-1");
  EXPECT_EQ(changes, 1);
  EXPECT_NE(state.m_iOpponentEquippedWeapon, nullptr);
  // counter lives on this test's stack, so the same object and method pair must be unregistered
  // before it goes out of scope.
  state.UnRegisterOnChangeOpponentEquippedIdListener(&counter, &Counter::Count);
}

}  // namespace
}  // namespace brisvane::testing
