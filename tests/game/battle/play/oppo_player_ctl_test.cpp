// The opponent's replay on its model: it loads, turns toward each relayed aim in turn, fires once
// the result is in, and follows the kind's rules for starting and stopping.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/motion/animation.h"
#include "game/battle/bullet/simulate_bullet_result.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/oppo_player_ctl.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/range_fixture.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane::testing {
namespace {

using Step = SimulateBulletResult::EuSimulateStep;

wire::CCRoomStatus Room(const std::string& opponentId, int roundCnt, int opponentScores) {
  auto p2 = wire::CCRoomUserData::CreateBuilder();
  p2.SetBaseData(wire::CCBaseData::CreateBuilder().SetId(opponentId)).SetRoundCnt(roundCnt);
  for (int i = 0; i < opponentScores; ++i) p2.AddScoreList(8);
  return wire::CCRoomStatus::CreateBuilder()
      .SetP1Data(wire::CCRoomUserData::CreateBuilder().SetRoundCnt(roundCnt))
      .SetP2Data(p2)
      .SetRunningState(2)
      .Build();
}

wire::CCShootResultResponse Result(int shootNum, int ring, glm::vec3 hit) {
  return wire::CCShootResultResponse::CreateBuilder()
      .SetShootNum(shootNum)
      .SetRoundNum(shootNum)
      .SetPreShootScoreSum(17)
      .SetShootInfo(
          wire::CCShootInfo::CreateBuilder().SetRingNumber(ring).SetRingIndex(10 - ring).SetHitPos(
              wire::CCVector3::CreateBuilder().SetX(hit.x).SetY(hit.y).SetZ(hit.z)))
      .Build();
}

class OppoPlayerCtlTest : public RangeTest {
 protected:
  void TearDown() override {
    GameData::Instance().playSceneData.reset();
    GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Single);
    GameData::Instance().SetG_euGameState(EuCameraState::eu_ready_state);
    RangeTest::TearDown();
  }

  // A match of that mode with two targets 30 m ahead, and the opponent's model with its replay.
  template <class Kind>
  Kind& Start(State::GameMode mode, const std::string& opponentId = "2000077", int roundCnt = 2,
              int opponentScores = 1) {
    GameData::Instance().GameStateManager().SetGameMode(mode);
    auto data = std::make_shared<PlaySceneData>();
    data->SetRoomStatus(Room(opponentId, roundCnt, opponentScores));
    GameData::Instance().playSceneData = data;
    targets_ = NewNode("Targets")->AddComponent<TargetsMgr>();
    TargetsMgr::Shooters shooters;
    shooters.mode = mode;
    shooters.playerPos = {-1.8f, 0, 0};
    shooters.opponentPos = {1.8f, 0, 0};
    targets_->SetShooters(shooters);
    targets_->InitTargets(1, 7, 0, 30, 0, 0, SceneNameUtil::SceneType::SceneBattle, 2);
    Node* rootNode = NewNode("GameMgr");
    rootNode->SetActive(false);
    root_ = rootNode->AddComponent<GameMgr>();
    root_->MainTargetMrg = Ref<TargetsMgr>(targets_);
    rootNode->SetActive(true);  // no seats: the root stays bare
    GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);

    return NewReplay<Kind>();
  }

  // A fresh opponent model carrying a replay of that kind.
  template <class Kind>
  Kind& NewReplay() {
    Node* body = NewNode("Opponent");
    body->AddComponent<Animation>();
    model_ = body->AddComponent<PlayerAniMgr>();
    model_->Init({1.8f, 0, 0}, glm::vec3(0), RoundPlayer::OppoPlayer, nullptr);
    Kind* replay = body->AddComponent<Kind>();
    replay->SetPlayerMgr(model_, nullptr);
    return *replay;
  }

  // Frames until the model's forward has settled on dir, or a few seconds.
  bool TurnsTo(glm::vec3 dir) {
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      if (glm::distance(model_->GetNode().Forward(), glm::normalize(dir)) < 1e-4f) return true;
    }
    return false;
  }

  TargetsMgr* targets_ = nullptr;
  GameMgr* root_ = nullptr;
  PlayerAniMgr* model_ = nullptr;
};

TEST_F(OppoPlayerCtlTest, APersonsShotTurnsThroughEachRelayThenToTheHitAndFires) {
  auto& replay = Start<NormalOppoPlayer>(State::GameMode::Round);
  replay.StartCtl();
  EXPECT_EQ(replay.CurSimulateResult()->ShootNum(), 2) << "readied on the opponent's round";
  EXPECT_EQ(replay.Model().CurProcNum(), 2);

  // Relayed in the frame of the opponent's target, whose root faces the shooters unturned here.
  Node* frame = targets_->TargetObjectTransform(1);
  const glm::vec3 dirs[] = {{0.2f, 0.1f, 1}, {-0.1f, 0.05f, 1}, {0.02f, -0.01f, 1}};
  for (glm::vec3 dir : dirs) replay.SetPlayerDir(dir, 2);
  const glm::vec3 hit(0.05f, 0.03f, 0);
  replay.SetShootInfo(Result(2, 8, hit));

  for (glm::vec3 dir : dirs) EXPECT_TRUE(TurnsTo(frame->TransformDirection(dir))) << dir.x;
  const glm::vec3 toHit =
      targets_->GetAnchorTransform(1)->TransformPoint(hit) - model_->CameraWorldPos();
  EXPECT_TRUE(TurnsTo(toHit)) << "the fourth turn is toward the hit point";
  for (int i = 0; i < 10 && replay.CanCtl(); ++i) Frames(1);

  EXPECT_FALSE(replay.CanCtl()) << "a Round replay stops with its shot";
  EXPECT_EQ(model_->curState(), AnimState::Shoot);
  ASSERT_NE(replay.ShootResult(), nullptr);
  EXPECT_EQ(replay.ShootResult()->ShootNum(), 2);
  EXPECT_EQ(replay.CurSimulateResult()->Step(), Step::eu_move_start);
  EXPECT_EQ(replay.CurSimulateResult()->TotalScore(), 25);
  EXPECT_TRUE(replay.Model().CurShootProc().IsFinishSimulate());
}

TEST_F(OppoPlayerCtlTest, RelaysForALaterShotWaitAndThenDoubleTheSpeed) {
  auto& replay = Start<NormalOppoPlayer>(State::GameMode::Round);
  replay.StartCtl();
  replay.SetPlayerDir({0.1f, 0, 1}, 2);
  replay.SetPlayerDir({0, 0.1f, 1}, 2);
  replay.SetShootInfo(Result(3, 9, glm::vec3(0)));
  EXPECT_EQ(replay.Model().CurShootProc().RemainDirCnt(), 2);
  Frames(4);  // stand, load, aim: turning
  EXPECT_FLOAT_EQ(replay.Model().speed, 2.2f) << "a whole shot behind";
  EXPECT_EQ(replay.Model().CurProcNum(), 2) << "shot 2 is replayed first";
}

// Without a result the bullet's end is none: logged, and the zero point.
TEST_F(OppoPlayerCtlTest, TheHitPositionWithoutAResultIsZero) {
  auto& replay = Start<NormalOppoPlayer>(State::GameMode::Round);
  LogCapture log;
  EXPECT_EQ(replay.GetHitPos(), glm::vec3(0));
  EXPECT_TRUE(log.Has("oppon _oShootResultRes is null"));
}

TEST_F(OppoPlayerCtlTest, StoppingEndsARoundReplayButNotATimedOne) {
  auto& round = Start<NormalOppoPlayer>(State::GameMode::Round);
  round.StartCtl();
  round.StopCtl();
  EXPECT_FALSE(round.CanCtl());

  auto& timing = *model_->GetNode().AddComponent<TimingOppoPlayer>();
  timing.SetPlayerMgr(model_, nullptr);
  timing.StartCtl();
  timing.StopCtl();
  EXPECT_TRUE(timing.CanCtl()) << "both shoot against one clock";
}

// A timed replay picks the shot to ready from the opponent's count of scores and its own progress.
TEST_F(OppoPlayerCtlTest, ATimedReplayReadiesTheShotTheServerCountsNext) {
  struct Case {
    int serverScores;
    int current;
    bool fired;
    int readied;
    int replayed;
  } cases[] = {
      {0, 0, false, 1, 1},  // nothing shot yet: shot 1
      {2, 2, true, 3, 3},   // shot 2 replayed: on to 3
      {2, 2, false, 2, 2},  // shot 2 still replaying: stay
      {3, 1, true, 3, 3},   // behind and done: catch up
      {3, 1, false, 3, 1},  // behind, still replaying: stay on it
  };
  Start<TimingOppoPlayer>(State::GameMode::Timing);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.serverScores << " " << c.current << " " << c.fired);
    GameData::Instance().PlaySceneData()->SetRoomStatus(Room("2000077", 1, c.serverScores));
    auto& replay = NewReplay<TimingOppoPlayer>();
    replay.Model().ForceShift(c.current);
    if (c.fired) replay.Model().CurShootProc().Shoot();
    replay.StartCtl();
    EXPECT_EQ(replay.CurSimulateResult()->ShootNum(), c.readied);
    EXPECT_EQ(replay.Model().CurProcNum(), c.replayed);
  }
}

// A timed replay aims at its next shot while the last one flies: when that flight lands the replay
// stays on the shot it has moved on to, and the shot it skipped to is not passed over.
TEST_F(OppoPlayerCtlTest, ATimedFlightLandingLateSkipsNoShot) {
  auto& replay = Start<TimingOppoPlayer>(State::GameMode::Timing, "2000077", 1, 0);
  replay.StartCtl();
  replay.SetPlayerDir({0.1f, 0, 1}, 1);
  replay.SetShootInfo(Result(1, 10, glm::vec3(0)));
  for (int i = 0; i < 120 && replay.ShootResult() == nullptr; ++i) Frames(1);
  ASSERT_NE(replay.ShootResult(), nullptr);
  EXPECT_EQ(replay.ShootResult()->ShootNum(), 1);

  // Shot 2 comes in while shot 1 is in the air; the standing model moves on to it.
  replay.SetPlayerDir({0, 0.1f, 1}, 2);
  replay.SetShootInfo(Result(2, 8, glm::vec3(0)));
  Frames(2);
  EXPECT_EQ(replay.Model().CurProcNum(), 2);
  replay.OnBulletHit();  // shot 1 lands
  EXPECT_EQ(replay.Model().CurProcNum(), 2) << "shot 2 is still to be replayed";
  EXPECT_EQ(replay.CurSimulateResult()->Step(), Step::eu_simulate_finish);
  for (int i = 0; i < 120 && replay.ShootResult()->ShootNum() != 2; ++i) Frames(1);
  EXPECT_EQ(replay.ShootResult()->ShootNum(), 2);
}

TEST_F(OppoPlayerCtlTest, ARobotIsReplayedFromAimPointsAndKnownByItsId) {
  auto& replay = Start<NormalOppoPlayer>(State::GameMode::Round, "-1");
  EXPECT_TRUE(replay.IsRoboter());
  replay.StartCtl();
  const glm::vec3 point(0.1f, -0.05f, 0);
  replay.SetPlayerDir(point, 2);
  EXPECT_EQ(replay.GetWantedDir(),
            targets_->GetAnchorTransform(1)->TransformPoint(point) - model_->CameraWorldPos())
      << "a point about the anchor, seen from the model's eye";
}

}  // namespace
}  // namespace brisvane::testing
