// The rules of a match that need no scene: totals, shoot-off distances, when the rounds are over,
// the turn's length and what is left of it, and the shot tracker's steps.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/battle/bullet/simulate_bullet_result.h"
#include "game/battle/play/battle_net_msg_handler.h"
#include "game/battle/play/game_mgr.h"
#include "game/config/config_test_util.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

// Feeds hand-built wire messages to static functions of GameMgr and BattleNetMsgHandler, then
// walks one SimulateBulletResult through its steps. Player and Result make the inputs: the first
// gives a player's score list and shoot-off distance, the second one shot along with the sum
// before it. Each test makes its own messages or tracker, so none depends on another having run.
// The tracker test is a single sequence in which each check rests on the calls above it.
wire::CCRoomUserData Player(std::vector<int32_t> scores, float extraShootDis = 0) {
  auto builder = wire::CCRoomUserData::CreateBuilder().SetExtraShootDis(extraShootDis);
  for (int32_t score : scores) builder.AddScoreList(score);
  return builder.Build();
}

// The first row sums 10 + 9 + 0 + 8 + 10 = 37 with the round flag set; without it the sixth score
// joins in and gives 44.
TEST(MatchTotals, NegativesCountAsNothingAndRoundCountsOnlyTheFirstFive) {
  struct Case {
    std::vector<int32_t> scores;
    bool round;
    int total;
  };
  const std::vector<Case> cases = {
      {{10, 9, -1, 8, 10, 7}, true, 37},  // the sixth is the shoot-off
      {{10, 9, -1, 8, 10, 7}, false, 44}, {{-1, -1}, true, 0}, {{}, false, 0},
      {{10, 10, 10}, true, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameMgr::CalTotalScore(Player(c.scores), c.round), c.total)
        << c.scores.size() << " scores, round " << c.round;
  }
  const auto room = wire::CCRoomStatus::CreateBuilder()
                        .SetP1Data(Player({10, 9, -1, 8, 10, 7}))
                        .SetP2Data(Player({5, 5}))
                        .Build();
  // Starting at -1, which no total can be, shows that both outputs were written.
  int p1 = -1, p2 = -1;
  GameMgr::CalTotalScore(room, p1, p2, true);
  EXPECT_EQ(p1, 37);
  EXPECT_EQ(p2, 10);
}

// The distance comes back only with the round flag set and a sixth score present; otherwise the
// result is -1, even when the message carries 0.42.
TEST(MatchTotals, AShootOffDistanceShowsOnlyOnceASixthRoundShotExists) {
  EXPECT_FLOAT_EQ(GameMgr::CalExtraShootDis(Player({1, 2, 3, 4, 5}, 0.42f), true), -1);
  EXPECT_FLOAT_EQ(GameMgr::CalExtraShootDis(Player({1, 2, 3, 4, 5, 6}, 0.42f), true), 0.42f);
  EXPECT_FLOAT_EQ(GameMgr::CalExtraShootDis(Player({1, 2, 3, 4, 5, 6}, 0.42f), false), -1);
  const auto room = wire::CCRoomStatus::CreateBuilder()
                        .SetP1Data(Player({1, 2, 3, 4, 5, 6}, 0.3f))
                        .SetP2Data(Player({1, 2, 3, 4, 5}, 0.7f))
                        .Build();
  // Neither expected value is 0, so an output left unwritten fails.
  float p1 = 0, p2 = 0;
  GameMgr::CalExtraShootDis(room, p1, p2, true);
  EXPECT_FLOAT_EQ(p1, 0.3f);
  EXPECT_FLOAT_EQ(p2, -1);
}

wire::CCShootResultResponse Result(int round, int before, int ring) {
  return wire::CCShootResultResponse::CreateBuilder()
      .SetRoundNum(round)
      .SetPreShootScoreSum(before)
      .SetShootInfo(wire::CCShootInfo::CreateBuilder().SetRingNumber(ring))
      .Build();
}

// A sum here is the score before the shot plus its ring: 40 + 10 against 45 + 5 is level at 50 and
// play goes on, while 45 + 6 = 51 decides it.
TEST(MatchRounds, TheFifthRoundEndsAMatchUnlessLevelAndAShootOffOnceBothHaveShot) {
  struct Case {
    const char* what;
    wire::CCShootResultResponse mine, oppo;
    bool ends;
  };
  // In the row with a miss, 41 - 1 equals 40 + 0, so the match goes on. Counting the miss as
  // nothing, as CalTotalScore does, would give 41 against 40 and end it.
  const std::vector<Case> cases = {
      {"round 5 level: a shoot-off follows", Result(5, 40, 10), Result(5, 45, 5), false},
      {"round 5 decided", Result(5, 40, 10), Result(5, 45, 6), true},
      {"a miss subtracts in the results' own sums", Result(5, 41, -1), Result(5, 40, 0), false},
      {"round 4", Result(4, 30, 10), Result(4, 20, 1), false},
      {"the rival has not yet shot round 5", Result(5, 40, 10), Result(4, 20, 1), false},
      {"a shoot-off only the local player shot", Result(6, 50, 9), Result(5, 45, 5), false},
      {"a shoot-off both shot", Result(6, 50, 9), Result(6, 50, 10), true},
  };
  for (const Case& c : cases) EXPECT_EQ(GameMgr::RoundWillEnd(&c.mine, &c.oppo), c.ends) << c.what;
  const auto decided = Result(5, 40, 10);
  // A missing result on either side means the match is not over.
  EXPECT_FALSE(GameMgr::RoundWillEnd(&decided, nullptr));
  EXPECT_FALSE(GameMgr::RoundWillEnd(nullptr, &decided));
}

// With 30000 ms the turn is 20 s. Ending in 25000 ms leaves 15 s; ending in 40000 ms would leave
// 30 s but is capped at the turn's 20; ending in 5000 ms would give -5 and becomes 0.
TEST(MatchClock, TheClientsTurnIsTenSecondsShortAndNeverBelowZero) {
  constexpr int64_t now = 1'000'000;
  struct Case {
    bool hasRoundTime;
    int32_t roundTotalMs;
    int64_t endsInMs;
    float total, remain;
  };
  const std::vector<Case> cases = {
      {true, 30000, 25000, 20, 15}, {true, 30000, 40000, 20, 20}, {true, 30000, 5000, 20, 0},
      {true, 30000, -3000, 20, 0},  {true, 10000, 25000, 0, 0},   {true, 4000, 25000, 0, 0},
      {true, 0, 25000, 0, 0},       {false, 0, 25000, 0, 0},
  };
  for (const Case& c : cases) {
    auto builder = wire::CCRoomStatus::CreateBuilder().SetRoundEndTimestamp(now + c.endsInMs);
    // Leaving the field unset tests an absent round time apart from an explicit 0; both give a
    // turn of 0.
    if (c.hasRoundTime) builder.SetRoundTotalTime(c.roundTotalMs);
    const auto room = builder.Build();
    EXPECT_FLOAT_EQ(BattleNetMsgHandler::TurnTotalTime(room), c.total) << c.roundTotalMs;
    EXPECT_FLOAT_EQ(BattleNetMsgHandler::RemainTime(room, now), c.remain)
        << c.roundTotalMs << " ms, ends in " << c.endsInMs;
  }
}

TEST(ShotTracker, ReadiesOnceMovesAndFinishesTheShotItTracks) {
  using Step = SimulateBulletResult::EuSimulateStep;
  SimulateBulletResult tracker;
  EXPECT_EQ(tracker.ShootNum(), -1);
  EXPECT_TRUE(tracker.IsSimulateFinish(99)) << "nothing tracked";
  tracker.BulletReady(3);
  // Moving off the ready step first lets the check below tell an ignored second ready from one
  // that starts the shot over.
  tracker.SetStep(Step::eu_move_end);
  {
    testing::LogCapture log;
    tracker.BulletReady(3);
    EXPECT_TRUE(log.Has("ready err 3  eu_move_end"));
  }
  EXPECT_EQ(tracker.Step(), Step::eu_move_end) << "a second ready changes nothing";
  // Shot 4 begins without a ready of its own and replaces shot 3. IsChangeTurn is asked about the
  // first argument, IsSimulateFinish about the second.
  tracker.BulletBeginMove(4, 37);
  EXPECT_EQ(tracker.Step(), Step::eu_move_start);
  EXPECT_TRUE(tracker.IsSimulatingCurRound(4));
  EXPECT_FALSE(tracker.IsChangeTurn(4));
  tracker.SetStep(Step::eu_simulate_finish);
  EXPECT_TRUE(tracker.IsChangeTurn(4));
  EXPECT_FALSE(tracker.IsChangeTurn(3));
  EXPECT_TRUE(tracker.IsSimulateFinish(37));
  EXPECT_FALSE(tracker.IsSimulateFinish(36));
  // Once the tracked shot has finished, a ready for a new number is accepted.
  tracker.BulletReady(5);
  EXPECT_EQ(tracker.Step(), Step::eu_ready);
  EXPECT_EQ(tracker.ShootNum(), 5);
}

}  // namespace
}  // namespace brisvane
