// The scripted server's match tally: the records it sends hold the scores so far, the turn passes
// as a Round match's rules say, a level match gets its shoot-off, and the script lines make them.
#include <gtest/gtest.h>

#include <memory>

#include "game/wire/messages.wire.h"
#include "support/net/match_server.h"
#include "support/net/server_script.h"

namespace brisvane::testing {
namespace {

// Drives a MatchServer without any socket: its answer makers are called directly with an empty
// request, and the bytes they return are parsed back into wire messages. Seat 0 is the local
// player and seat 1 the opponent. Making an answer also moves the match on, so the order of Shot
// and Turn calls is the match itself.
class MatchServerTest : public ::testing::Test {
 protected:
  explicit MatchServerTest(MatchServer::Options options = {}) : server(options) {
    // Reads the clock field at each call, so a test moves the server's time just by changing the
    // field.
    server.now = [this] { return clock; };
  }
  wire::CCRoomStatus Turn() {
    return wire::CCChangeTurnResponse::ParseFrom(server.ChangeTurn()({})).RoomStatus();
  }
  wire::CCShootResultResponse Shot(int seat, int ring) {
    return wire::CCShootResultResponse::ParseFrom(server.Shot(seat, ring)({}));
  }
  // One round: both shoot, each turn handed over.
  void Round(int mine, int theirs) {
    Shot(0, mine);
    Turn();
    Shot(1, theirs);
    Turn();
  }

  int64_t clock = 1000000;
  MatchServer server;
};

TEST_F(MatchServerTest, EachShotCarriesTheTotalBeforeItAndTheRoomTheScoresSoFar) {
  const auto first = Shot(0, 9);
  EXPECT_EQ(first.ShootNum(), 1);
  EXPECT_EQ(first.RoundNum(), 1);
  EXPECT_EQ(first.PreShootScoreSum(), 0);
  EXPECT_EQ(first.ShootInfo().RingIndex(), 1);
  EXPECT_EQ(first.Id(), server.P1().id);
  clock += 5000;
  const wire::CCRoomStatus room = Turn();
  EXPECT_EQ(room.Turn(), 1) << "the opponent shoots second";
  // The limit runs from the handover, not from the shot: 1005000 + 30000 = 1035000.
  EXPECT_EQ(room.RoundEndTimestamp(), clock + 30000);
  EXPECT_EQ(room.P1Data().ScoreListCount(), 1);
  EXPECT_EQ(room.P1Data().RoundCnt(), 1);

  const auto theirs = Shot(1, 7);
  EXPECT_EQ(theirs.Id(), "-1") << "a robot";
  const wire::CCRoomStatus next = Turn();
  EXPECT_EQ(next.Turn(), 0);
  EXPECT_EQ(next.P1Data().RoundCnt(), 2);
  EXPECT_EQ(next.P2Data().RoundCnt(), 2);
  // Only the 9 of round one is in the sum; the 10 being shot is not.
  EXPECT_EQ(Shot(0, 10).PreShootScoreSum(), 9);
}

TEST_F(MatchServerTest, ATurnWithoutAShotScoresMinusOneAndCountsNothing) {
  Turn();  // the local turn ran out
  Shot(1, 8);
  const wire::CCRoomStatus room = Turn();
  ASSERT_EQ(room.P1Data().ScoreListCount(), 1);
  EXPECT_EQ(room.P1Data().GetScoreList(0), -1);
  EXPECT_EQ(server.Total(server.P1()), 0);
  // The missed turn shows up in two ways: Total skips the -1 and stays 0, while the sum sent with
  // the next shot includes it.
  EXPECT_EQ(Shot(0, 9).PreShootScoreSum(), -1) << "the result's own sum subtracts it";
}

TEST_F(MatchServerTest, FiveLevelRoundsBringOneShootOffThenTheRoomCloses) {
  // Five rounds of 9 leave both sides at 45, so the match goes on to a sixth round instead of
  // closing.
  for (int round = 1; round <= 5; ++round) Round(9, 9);
  EXPECT_FALSE(server.Over());
  EXPECT_EQ(server.Round(), 6);
  Shot(0, 10);
  EXPECT_EQ(Turn().ExtraGameCnt(), 1);
  Shot(1, 8);
  const wire::CCRoomStatus room = Turn();
  EXPECT_TRUE(server.Over());
  EXPECT_EQ(room.RunningState(), 3);
  EXPECT_GT(room.P1Data().ExtraShootDis(), -1) << "the shoot-off's distance";
  // Still 5 x 9 = 45 after the 10 in the shoot-off, not 55.
  EXPECT_EQ(server.Total(server.P1()), 45) << "the shoot-off never counts";
}

TEST_F(MatchServerTest, FiveRoundsApartCloseTheRoom) {
  for (int round = 1; round <= 4; ++round) Round(9, 9);
  // The last round makes it 46 to 44, so the match ends in round 5 with no shoot-off.
  Round(10, 8);
  EXPECT_TRUE(server.Over());
  EXPECT_EQ(server.Round(), 5);
}

class TimedMatchServerTest : public MatchServerTest {
 protected:
  TimedMatchServerTest() : MatchServerTest(Timed()) {}
  // Static because it runs to build the base class's argument, before this object's own part
  // exists.
  static MatchServer::Options Timed() {
    MatchServer::Options options;
    options.roomType = 1;
    options.robot = false;
    return options;
  }
};

// Seats shoot in any order here, with no handover between shots: seat 1 shoots twice around seat
// 0's one shot, and a single Turn then ends the match with 10 + 8 = 18 for seat 1.
TEST_F(TimedMatchServerTest, EveryShotCountsAndTheTimeOverClosesTheRoom) {
  Shot(1, 10);
  Shot(0, 9);
  EXPECT_EQ(Shot(1, 8).ShootNum(), 2);
  const wire::CCRoomStatus room = Turn();
  EXPECT_TRUE(server.Over());
  EXPECT_EQ(room.P2Data().ScoreListCount(), 2);
  EXPECT_EQ(server.Total(server.P2()), 18);
  // With robot off the opponent carries a player id instead of the -1 of the robot matches.
  EXPECT_EQ(room.P2Data().BaseData().Id(), "2000077");
}

TEST(MatchScriptTest, TheScriptLinesMakeTheMatchsRecords) {
  std::shared_ptr<MatchServer> match;
  Script script = ParseServerScript(R"(
always 502 result 0
pvp round robot
expect 206
answer found
expect 501
answer shot 8
push 502 aim 10 -20 0
push 1501 oppshot 7
)",
                                    &match);
  ASSERT_NE(match, nullptr);
  // The bodies are built when they are called, not while parsing, so a clock set here still
  // reaches them.
  match->now = [] { return int64_t{5000}; };
  EXPECT_EQ(script.AlwaysAnswered().count(502), 1u);
  const auto& steps = script.Steps();
  // The always and pvp lines set things up and are no steps; the two expects, two answers and two
  // pushes make six, so the shot's answer is step 3 and the pushes are 4 and 5.
  ASSERT_EQ(steps.size(), 6u);
  const auto found = wire::CCMatchResponse::ParseFrom(steps[1].body({}));
  EXPECT_EQ(found.ArenaId(), 7001);
  EXPECT_EQ(found.PvpStartData().AiSendDataInternal(), 500);
  EXPECT_EQ(found.RoomStatus().P2Data().BaseData().Id(), "-1");
  EXPECT_EQ(wire::CCShootResultResponse::ParseFrom(steps[3].body({})).ShootInfo().RingNumber(), 8);
  const auto aim = wire::CCPlayerDirRequest::ParseFrom(steps[4].body({}));
  // Script aims are in thousandths: -20 becomes -0.02.
  EXPECT_FLOAT_EQ(aim.Dir().Y(), -0.02f);
  EXPECT_EQ(aim.ShootNum(), 1);
  EXPECT_EQ(wire::CCShootResultResponse::ParseFrom(steps[5].body({})).Id(), "-1");
  // The 8 was noted when step 3's body was built above; the opponent's 7 does not land in this
  // list.
  EXPECT_EQ(match->P1().scores, std::vector<int32_t>{8});

  EXPECT_THROW(ParseServerScript("answer turn\n"), std::invalid_argument) << "no pvp line";
  EXPECT_THROW(ParseServerScript("pvp round nobody\n"), std::invalid_argument);
}

}  // namespace
}  // namespace brisvane::testing
