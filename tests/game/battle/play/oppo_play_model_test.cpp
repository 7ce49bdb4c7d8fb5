// The opponent's relayed shots: one process per shot number, the queue of aim values, and the
// replay speed that a backlog asks for.
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/play/oppo_player_ctl.h"
#include "game/frame/base/var.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

// Drives OppoPlayModel by hand, without a scene or a player model. Aim values and results are
// filed under their shot number, ForceShift or ShiftNextShoot chooses the process being replayed,
// and that process hands out its aims before firing its result. What is still waiting then sets
// the speed.
wire::CCShootResultResponse Result(int shootNum, int ring = 9) {
  return wire::CCShootResultResponse::CreateBuilder()
      .SetShootNum(shootNum)
      .SetRoundNum(shootNum)
      .SetPreShootScoreSum(20)
      .SetShootInfo(wire::CCShootInfo::CreateBuilder().SetRingNumber(ring).SetRingIndex(1))
      .Build();
}

class OppoPlayModelTest : public ::testing::Test {
 protected:
  // The interval is static and two tests change it, so it is put back for whichever test runs
  // next.
  void TearDown() override { Var::AI_SEND_DATA_INTERNAL = 0.5f; }
  OppoPlayModel model;
};

TEST_F(OppoPlayModelTest, RelaysWaitOnTheirOwnShotAndAResultClosesIt) {
  model.ForceShift(2);
  model.AddDir({1, 0, 0}, 2);
  model.AddDir({0, 1, 0}, 2);
  model.AddDir({0, 0, 1}, 3);  // ahead of the replay: kept for later
  model.AddShootInfo(Result(2), {0.5f, 0.5f, 0});

  OppoPlayModel::ShootProcess& shot = model.CurShootProc();
  EXPECT_EQ(shot.ShootNum(), 2);
  EXPECT_EQ(shot.RemainDirCnt(), 3) << "two directions and the hit point";
  // The result alone makes the shot ready to fire; three aims are still queued here.
  EXPECT_TRUE(shot.IsCanShoot());
  // Each call takes one value off the queue, so the order of these checks matters.
  EXPECT_EQ(shot.GetWantedDir(), glm::vec3(1, 0, 0));
  EXPECT_EQ(shot.GetWantedDir(), glm::vec3(0, 1, 0));
  EXPECT_EQ(shot.GetWantedDir(), glm::vec3(0.5f, 0.5f, 0)) << "the last turn is to the hit";
  EXPECT_FALSE(shot.HasData());
  EXPECT_EQ(shot.GetWantedDir(), glm::vec3(0)) << "an empty queue gives nothing";

  const wire::CCShootResultResponse* fired = shot.Shoot();
  ASSERT_NE(fired, nullptr);
  EXPECT_EQ(fired->ShootNum(), 2);
  EXPECT_TRUE(shot.IsFinishSimulate());
  EXPECT_FALSE(shot.IsCanShoot()) << "a shot fires once";

  // Shot 3 counts as remaining although it has one direction and no result.
  EXPECT_EQ(model.RemainShootCount(), 1);
  model.ShiftNextShoot();
  EXPECT_EQ(model.CurProcNum(), 3);
  EXPECT_EQ(model.CurShootProc().RemainDirCnt(), 1);
  EXPECT_FALSE(model.IsExistNextValidShootProc());
}

TEST_F(OppoPlayModelTest, ShiftingToANumberNeverSeenMakesItsProcessOnce) {
  model.ForceShift(4);
  model.CurShootProc().AddDir({1, 0, 0});
  model.ForceShift(1);
  model.ForceShift(4);
  // A newly made process would hold no directions.
  EXPECT_EQ(model.CurShootProc().RemainDirCnt(), 1) << "the same process, found again";
  EXPECT_EQ(model.RemainShootCount(), 0);
  model.ForceShift(1);
  // Only later processes that exist are counted: from shot 1 that is shot 4 alone, not the gap of
  // three numbers, and from shot 4 the earlier shot 1 is left out.
  EXPECT_EQ(model.RemainShootCount(), 1);
}

TEST_F(OppoPlayModelTest, TheBacklogSetsTheReplaySpeed) {
  model.ForceShift(2);
  model.AddDir({1, 0, 0}, 2);
  model.AddDir({1, 0, 0}, 2);
  EXPECT_FLOAT_EQ(model.GetExecuteSpeed(false), 1.1f + 2 * 0.05f);
  model.AddShootInfo(Result(3), {0, 0, 1});
  // The result is 1.1 * 2; the two directions still queued no longer add their 0.05 each.
  EXPECT_FLOAT_EQ(model.GetExecuteSpeed(false), 2.2f) << "one whole shot behind doubles it";
  EXPECT_FLOAT_EQ(model.speed, 2.2f);

  Var::AI_SEND_DATA_INTERNAL = 0.25f;
  EXPECT_FLOAT_EQ(model.GetExecuteSpeed(true), 8.0f) << "four relays a second, times two";
}

// A start without a robot interval, or with 0, keeps the half-second one: the replay never runs
// at an infinite or undefined speed.
TEST_F(OppoPlayModelTest, ARobotIntervalOfZeroOrNoneKeepsHalfASecond) {
  model.ForceShift(1);
  // NaN fails every ordered comparison, so a plain test for zero or less would let it through, and
  // infinity would bring the speed down to 0. With no backlog, the half second gives 1 / 0.5 = 2.
  for (float interval : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()}) {
    Var::AI_SEND_DATA_INTERNAL = interval;
    EXPECT_FLOAT_EQ(model.GetExecuteSpeed(true), 2.0f) << interval;
  }
}

}  // namespace
}  // namespace brisvane
