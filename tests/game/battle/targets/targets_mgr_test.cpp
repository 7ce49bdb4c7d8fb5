/*
 * Checks how TargetsMgr places, moves, sorts and reports the targets of a stage or a match. Where
 * a test needs a firing point or the Round mode, it hands these over with SetShooters before
 * InitTargets, which mounts the targets on their carriers and tells the listeners the shown
 * distance. Later calls move the carriers: UpdatePositionAfterShoot moves one directly, and
 * UpdatePvpModeTargetPos works from the room status in GameData and the arena's table row. The
 * expected positions add 1.6 m to the plain distance and respect a farthest distance that depends
 * on the scene.
 */
#include <gtest/gtest.h>

#include "engine/render/assets/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/carriers/carrier_moves.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/range_fixture.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

using SceneType = SceneNameUtil::SceneType;

class TargetsMgrTest : public testing::RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    content_.Write(
        "Templates/Pfb/scene_shejichang05_guanggao_3_Dis.xml",
        R"(<Node name="Board"><Node name="scene_shejichang05_guanggao_3_2"><MeshRenderer/></Node></Node>)");
    content_.Write("Materials/Mat/scene_aolinpike_guanggao_2_Dis.mat", "shader Unlit\n");
    manager = NewNode("TargetsMgr")->AddComponent<TargetsMgr>();
    // Registered before any InitTargets, because the distance is reported during that call and a
    // later listener would miss it.
    manager->RegisterDisChangeListener(manager, [this](float d) { distances.push_back(d); });
  }
  std::vector<Node*> Boards() {
    std::vector<Node*> boards;
    // Boards are found as scene roots by the name of their template's root node. The tests rely on
    // the order of the roots: index 2 is the third board, the one for 30 m.
    for (const auto& root : Scenes::Current().Roots()) {
      if (root->Name() == "Board") boards.push_back(root.get());
    }
    return boards;
  }
  TargetsMgr* manager = nullptr;
  std::vector<float> distances;
};

TEST_F(TargetsMgrTest, AStagePutsItsTargetOnItsCarrierAlongTheLineOfFire) {
  TargetsMgr::Shooters shooters;
  shooters.playerPos = {0, 0, 2};
  manager->SetShooters(shooters);
  // The shown distance is 50 + 1.6 = 51.6, and the carrier stands that far beyond the player's z
  // of 2, at 53.6. The 1.5 is the sideways offset from the player.
  manager->InitTargets(1, 7, 1.5f, 50, 0.2f, -1, SceneType::SceneValley, 1);
  EXPECT_EQ(distances, (std::vector<float>{51.6f}));
  EXPECT_FLOAT_EQ(manager->TargetVerticalDis(), 51.6f);
  ASSERT_EQ(manager->TargetCount(), 1);
  Node* carrier = manager->GetTarget(0);
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier, manager->CarrierObj());
  EXPECT_NEAR(carrier->Position().x, 1.5f, 1e-5f);
  EXPECT_NEAR(carrier->Position().z, 53.6f, 1e-4f);
  EXPECT_EQ(manager->GetAimPos(0)->Name(), "AimPos");
  TargetMoveBase* mover = manager->Mover(0);
  EXPECT_FLOAT_EQ(mover->movSpeed, 0.2f);
  EXPECT_EQ(mover->movDir, -1);
  EXPECT_EQ(manager->GetTargetInfo(0)->GetNode().Parent()->Name(), "Anchor");
  EXPECT_EQ(manager->PlayerBulletHole()->Name(), "Holes");

  // Rule A and B: seat 1 with one target means seat 0; rule C: past the end, the last.
  EXPECT_EQ(manager->GetTarget(1), carrier);
  EXPECT_EQ(manager->GetAnchorTransform(1), manager->GetAnchorTransform(0));
  EXPECT_TRUE(manager->CanShoot(3));
  EXPECT_EQ(manager->TargetObjectTransform(5), &manager->GetTargetInfo(0)->GetNode());
  std::vector<float> planes = manager->GetTargetsZPlane();
  ASSERT_EQ(planes.size(), 1u);
  EXPECT_NEAR(planes[0], 53.6f, 1e-4f);
  testing::LogCapture log;
  // Unlike GetTarget, which maps seat 1 to the single target, this lookup takes the index as it
  // is: an index past the end logs and returns -1. A caller must not use that -1 as a plane.
  EXPECT_EQ(manager->GetTargetZPlane(1), -1);
  EXPECT_TRUE(log.Has("param invalid 1  count 1"));
  EXPECT_EQ(manager->GetTargetMaxNum(), 10);

  // Boards every 10 m to 70 m, 2 m right of the targets' line, each showing its number.
  std::vector<Node*> boards = Boards();
  ASSERT_EQ(boards.size(), 7u);
  EXPECT_NEAR(boards[2]->Position().x, 3.5f, 1e-5f);
  // Board distances count from the player, so the 30 m board is at 2 + 30 = 32.
  EXPECT_NEAR(boards[2]->Position().z, 32, 1e-5f);
  Material& thirty = *boards[2]
                          ->Find("scene_shejichang05_guanggao_3_2")
                          ->GetComponent<MeshRenderer>()
                          ->SharedMaterial();
  // A scale of 0.25 shows one cell of a 4 by 4 sheet. The offset 0.5 = 2 * 0.25 picks column 2
  // counted from zero, and 0.75 = 3 * 0.25 picks row 3.
  EXPECT_EQ(thirty.textureOffset, glm::vec2(0.5f, 0.75f));
  EXPECT_EQ(thirty.textureScale, glm::vec2(0.25f));
}

TEST_F(TargetsMgrTest, BoardsStopAtTheScenesFarthestDistance) {
  struct Case {
    SceneType scene;
    int distance, boards;
  };
  // In the valley 10 boards end at 100 m, since an eleventh at 110 would pass the farthest 109.
  // The snow scene stops at 6 boards, 60 m, even for a target at 80.
  for (Case c : {Case{SceneType::SceneStadium, 48, 6},
                 {SceneType::SceneValley, 100, 10},
                 {SceneType::SceneSnow, 80, 6},
                 {SceneType::SceneBattle, 20, 0}}) {
    testing::LogCapture log;
    EXPECT_EQ(TargetsMgr::DisFlagCount(c.scene, c.distance), c.boards)
        << EnumName(c.scene) << " " << c.distance;
  }
}

TEST_F(TargetsMgrTest, TheCarrierClockStartsAtMountingAndStopsBySeat) {
  manager->InitTargets(1, 8, 0, 20, 1, 30, SceneType::SceneValley, 1);
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(manager->GetTargetMoveTime(), 0.75f);
  // With one target, stopping seat 1 stops mover 0, by the same seat rule as the lookups.
  manager->StopTargetsMov(1);
  EXPECT_FALSE(manager->Mover(0)->CanMove());
  manager->StartAllTargetsMov();
  EXPECT_TRUE(manager->Mover(0)->CanMove());
  EXPECT_EQ(manager->GetTargetLayerObject(4).size(), 3u);
}

TEST_F(TargetsMgrTest, TheWantedDirectionLeadsFromTheAimToTheNearestFace) {
  // The targets' plane is at 38 + 1.6 = 39.6, so the aim below, with x 0.4 over z 39.6, crosses it
  // at x 0.4. The bull at x 0.5 is 0.1 away and the rings at x 0 are 0.4 away, so the bull is
  // chosen.
  manager->InitTargets(3, 7, 0, 38, 0, 0, SceneType::SceneValley, 1);
  float distance = 0;
  // The aim meets the target's plane 0.4 m right of the rings' centre, 0.1 m short of the bull.
  glm::vec3 wanted =
      manager->GetWantedDir({0, 1.5f, 0}, glm::normalize(glm::vec3(0.4f, 0, 39.6f)), 0, distance);
  EXPECT_NEAR(wanted.x, 0.1f, 1e-4f);
  EXPECT_NEAR(distance, 0.1f, 2e-3f);
  // The distance of -1 marks the missing answer. The zero vector alone could also mean an aim
  // already on a face's centre.
  wanted = manager->GetWantedDir({0, 1.5f, 0}, {1, 0, 0}, 0, distance);
  EXPECT_EQ(wanted, glm::vec3(0)) << "an aim with no z meets no plane";
  EXPECT_EQ(distance, -1);
}

TEST_F(TargetsMgrTest, TargetsSortNearestFirst) {
  TargetsMgr::Shooters shooters;
  shooters.mode = State::GameMode::Round;
  manager->SetShooters(shooters);
  manager->InitTargets(1, 7, 0, 30, 0, 0, SceneType::SceneValley, 2);
  ASSERT_EQ(manager->TargetCount(), 2);
  Node* first = manager->GetTarget(0);
  Node* second = manager->GetTarget(1);
  // Seat 0 is sent beyond seat 1 on purpose: 110.6 against 41.6. The sorted list must then reverse
  // the seat order, so an index into it is not a seat number.
  manager->UpdatePositionAfterShoot(first, {0, 0, 0}, 300, 2);
  manager->UpdatePositionAfterShoot(second, {0, 0, 0}, 40, 0);
  EXPECT_NEAR(first->Position().z, 109 + 1.6f, 1e-4f) << "held at the valley's farthest";
  EXPECT_NEAR(first->Position().x, 2, 1e-5f);
  EXPECT_NEAR(second->Position().z, 41.6f, 1e-4f);
  std::vector<Node*> sorted = manager->GetTargetsObj();
  EXPECT_EQ(sorted[0], manager->TargetObjectTransform(1));
  EXPECT_EQ(sorted[1], manager->TargetObjectTransform(0));
  EXPECT_EQ(manager->PlayerBulletHole()->Name(), "Holes");
}

// A match on the battle ground moves its targets down a lane as long as the longest range's, never
// onto the firing point.
TEST_F(TargetsMgrTest, TheBattleGroundHoldsTargetsAtItsOwnFarthestDistance) {
  TargetsMgr::Shooters shooters;
  shooters.mode = State::GameMode::Round;
  manager->SetShooters(shooters);
  // The capture starts before InitTargets, so the check for "not deal " below covers the setup as
  // well as both moves.
  testing::LogCapture log;
  manager->InitTargets(1, 7, 0, 30, 0, 0, SceneType::SceneBattle, 2);
  ASSERT_EQ(manager->TargetCount(), 2);
  Node* first = manager->GetTarget(0);
  Node* second = manager->GetTarget(1);
  manager->UpdatePositionAfterShoot(first, {-1.8f, 0, 0}, 60, 0);
  // 300 m is cut to 120 before the 1.6 is added, which gives 121.6. The 60 m of the first target
  // is within the limit and becomes 61.6.
  manager->UpdatePositionAfterShoot(second, {1.8f, 0, 0}, 300, 0);
  EXPECT_NEAR(first->Position().z, 61.6f, 1e-4f);
  EXPECT_NEAR(first->Position().x, -1.8f, 1e-5f);
  EXPECT_NEAR(second->Position().z, 121.6f, 1e-4f) << "held at the ground's farthest";
  for (const std::string& error : log.Errors()) EXPECT_NE(error, "not deal ");
  EXPECT_TRUE(Boards().empty()) << "the battle ground counts no distance";
}

// A match re-places both carriers each time both players have completed another round: out by the
// arena's step, each offset as its seat's room data says, 1.6 m added once to the shown distance
// and once more to the carrier, and held at the battle ground's farthest distance.
TEST_F(TargetsMgrTest, AMatchMovesItsTargetsOutByTheArenasStepOncePerRound) {
  Table("ArenaCfg.csv", "m_Id,m_TargetDstChange", {"7001,5"});
  // The tables were already loaded in the fixture's SetUp, so they are loaded again to bring in
  // the arena row just written.
  LoadFileUtil::Offline_LoadFiles();
  GameData::Instance().GameStateManager().SetArenaId(7001);
  auto data = std::make_shared<PlaySceneData>();
  GameData::Instance().playSceneData = data;
  // Replaces the status inside the object that GameData shares, with the same round count for both
  // players, so the manager sees the new round at its next update.
  auto room = [&data](int round) {
    auto side = [round](float x, float y) {
      return wire::CCRoomUserData::CreateBuilder().SetRoundCnt(round).SetTargetPosOff(
          wire::CCVector2::CreateBuilder().SetX(x).SetY(y));
    };
    data->SetRoomStatus(wire::CCRoomStatus::CreateBuilder()
                            .SetP1Data(side(0.5f, 2))
                            .SetP2Data(side(-0.3f, 1))
                            .Build());
  };
  room(1);
  TargetsMgr::Shooters shooters;
  shooters.mode = State::GameMode::Round;
  shooters.playerPos = {-1.8f, 0, 0};
  shooters.opponentPos = {1.8f, 0, 0};
  manager->SetShooters(shooters);
  manager->InitTargets(1, 7, 0, 30, 0, 0, SceneType::SceneBattle, 2);
  Node* mine = manager->GetTarget(0);
  Node* theirs = manager->GetTarget(1);
  EXPECT_EQ(distances, (std::vector<float>{33.6f}));
  // The carrier is at the shown 33.6 + 1.6 = 35.2. Sideways, each seat's x offset is added to its
  // own shooter: -1.8 + 0.5 = -1.3 and 1.8 - 0.3 = 1.5.
  EXPECT_NEAR(mine->Position().z, 35.2f, 1e-4f);
  EXPECT_NEAR(mine->Position().x, -1.3f, 1e-5f);
  EXPECT_NEAR(theirs->Position().z, 36.2f, 1e-4f);
  EXPECT_NEAR(theirs->Position().x, 1.5f, 1e-5f);

  // Moved away by hand, so that any placing during the next two calls would show. The return value
  // depends on the flag even when no carrier moves.
  mine->SetPosition({0, 0, 0});
  EXPECT_EQ(manager->UpdatePvpModeTargetPos(true), 2) << "the pause before the turn";
  EXPECT_EQ(manager->UpdatePvpModeTargetPos(false), 0);
  EXPECT_EQ(mine->Position(), glm::vec3(0)) << "the same round moves nothing";

  room(2);
  manager->UpdatePvpModeTargetPos(true);
  // One more round adds one step: 33.6 + 5 = 38.6. The carrier comes back from the origin to 38.6
  // + 1.6 = 40.2, so its place is computed afresh and not added to where it stood.
  EXPECT_NEAR(manager->TargetVerticalDis(), 38.6f, 1e-4f);
  EXPECT_NEAR(mine->Position().z, 40.2f, 1e-4f);
  // The status jumps from round 2 to round 30. A single step would reach just 45.2, so the skipped
  // rounds count too, and 28 steps of 5 m run into the limit of 120 + 1.6.
  room(30);
  manager->UpdatePvpModeTargetPos(true);
  EXPECT_NEAR(mine->Position().z, 121.6f, 1e-4f) << "held at the ground's farthest";
  // GameData outlives the test, so the match data is dropped here and a later test does not start
  // with this room.
  GameData::Instance().playSceneData.reset();
}

}  // namespace
}  // namespace brisvane
