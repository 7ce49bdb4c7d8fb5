// The seven battle scenes of the game's content, loaded as a stage loads them: each builds with
// nothing missing, holds its light and music, keeps the line of fire clear from the firing point
// to the farthest target it allows, stops shots behind that, counts the distance with its boards
// and gives every collider a layer that a shot's effect knows.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "engine/core/paths.h"
#include "engine/motion/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/scene_lighting.h"
#include "game/battle/carriers/carrier_windmills.h"
#include "game/battle/play/scene_info.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/services/music_set_up.h"
#include "game/services/sound_fixture.h"

namespace brisvane {
namespace {

constexpr glm::vec3 kEye{0, 1.6f, 0};
constexpr int kGround = 12, kMetal = 16, kWood = 20;

struct Range {
  std::string_view scene, root;  // the scene and the root node of its range
  int farthest;                  // metres to the farthest target
  int lastBoard;                 // the farthest distance board, 0 for none
};

// The game's content and its generated sounds, for the music that each scene asks for.
class RangeScenesTest : public testing::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Loop::SetDrawing(false);
    LoadFileUtil::Offline_LoadFiles();  // the battle each scene builds sets up stage 1
  }
  void Enter(std::string_view scene) {
    Scenes::Load(scene);
    Frames(2);
    ASSERT_EQ(Scenes::CurrentName(), scene);
  }
  // The distances of the boards named "Board N" under node.
  static void Boards(const Node& node, std::set<int>& boards) {
    std::string_view name = node.Name();
    if (name.starts_with("Board ")) {
      int metres = 0;
      std::from_chars(name.data() + 6, name.data() + name.size(), metres);
      boards.insert(metres);
    }
    for (const auto& child : node.Children()) Boards(*child, boards);
  }
};

TEST_F(RangeScenesTest, EveryRangeIsWholeAndItsLaneIsClear) {
  for (const Range& r : {Range{"SceneStadium", "Stadium", 120, 120},
                         {"SceneIndoor", "Indoor", 100, 100},
                         {"SceneDesert", "Desert", 120, 120},
                         {"SceneSnow", "Snow", 60, 60},
                         {"SceneNightfall", "Nightfall", 75, 75},
                         {"SceneValley", "Valley", 109, 100},
                         {"SceneBattle", "Battle Ground", 120, 0}}) {
    SCOPED_TRACE(r.scene);
    const int missingBefore = Log::MissingCount();
    Enter(r.scene);
    EXPECT_EQ(Log::MissingCount(), missingBefore);
    EXPECT_TRUE(errors.empty()) << errors.front();
    errors.clear();
    EXPECT_TRUE(Scenes::FindObjectOfType<SceneLighting>());
    EXPECT_TRUE(Scenes::FindObjectOfType<MusicSetUp>());
    // Every seat of the scene's layout, read before the battle is put away.
    Ref<SceneInfo> layout = Scenes::FindObjectOfType<SceneInfo>();
    ASSERT_TRUE(layout);
    const std::vector<glm::vec3> seats = layout->playerPos;
    ASSERT_FALSE(seats.empty());
    // The stage's battle has stood its target on the lane; what follows is about the range alone.
    bool found = false;
    for (Node* root : Scenes::AllRoots()) {
      found |= root->Name() == r.root;
      if (root->Name() != r.root) root->SetActive(false);
    }
    ASSERT_TRUE(found);

    for (const glm::vec3& seat : seats) {
      const glm::vec3 eye = seat + kEye;
      // Nothing stands between the eye and a target anywhere on the lane, off-centre or tall.
      for (int z = 5; z <= r.farthest; z += 5) {
        for (float x : {-1.5f, 0.f, 1.5f}) {
          for (float y : {0.6f, 1.5f, 2.6f}) {
            const glm::vec3 to = seat + glm::vec3(x, y, static_cast<float>(z)) - eye;
            RaycastHit hit;
            EXPECT_FALSE(Physics::Raycast(eye, to, hit, glm::length(to)))
                << "from " << seat.x << " to " << x << " " << y << " " << z << " strikes "
                << hit.node->Path();
          }
        }
      }
      // Behind the farthest target a backstop takes the shot within 15 m.
      for (float x : {-1.5f, 0.f, 1.5f}) {
        RaycastHit hit;
        const glm::vec3 behind = seat + glm::vec3(x, 0, r.farthest + 10.f);
        ASSERT_TRUE(Physics::Raycast(eye, behind - eye, hit, 400));
        EXPECT_GT(hit.point.z, static_cast<float>(r.farthest)) << hit.node->Path();
        EXPECT_LT(hit.point.z, r.farthest + 15.f) << hit.node->Path();
      }
    }
    for (const Ref<Collider>& collider : Scenes::FindObjectsOfType<Collider>()) {
      const int layer = collider->GetNode().Layer();
      EXPECT_TRUE(layer == kGround || layer == kMetal || layer == kWood)
          << collider->GetNode().Path() << " on layer " << layer;
    }
    std::set<int> boards;
    for (Node* root : Scenes::AllRoots()) Boards(*root, boards);
    EXPECT_EQ(boards.empty() ? 0 : *boards.rbegin(), r.lastBoard);
  }
}

// A stage set on the battle ground, from a stage table fetched into the data folder as an update
// would bring it: the three-plate windmill 60 m down the lane of the first seat.
TEST_F(RangeScenesTest, AStageOnTheBattleGroundStandsItsTargetInALaneWithoutBoards) {
  testing::ScratchDir data;
  Paths::SetDataRoot(data.Path());
  data.WriteTable("Cfg/StageCfg.csv",
                  {"A stage on the battle ground", "1",
                   "m_Id,m_Scene,m_Target,m_Carrier,m_InitDis,m_Offset,m_DisChange,m_MovType,"
                   "m_MovSpeed,m_MovDir,m_WindMin,m_WindMax,m_Bronze,m_Silver,m_Golden,m_Chapter,"
                   "m_Tier,",
                   "1,7,20010,40110,60,0,0,0,1,1,0,0,10,20,30,1,0,"});
  LoadFileUtil::LoadFiles();
  GameData::Instance().InteractData().SetCurrentStageId(1);
  const int missingBefore = Log::MissingCount();
  Enter("SceneBattle");
  Frames(5);
  EXPECT_EQ(Log::MissingCount(), missingBefore);
  // The battle ground has a farthest distance of its own.
  EXPECT_TRUE(errors.empty()) << errors.front();

  Ref<TargetsMgr> targets = Scenes::FindObjectOfType<TargetsMgr>();
  ASSERT_TRUE(targets && targets->CarrierObj());
  Node& carrier = *targets->CarrierObj();
  EXPECT_TRUE(carrier.GetComponent<CarrierWindmill3Target>());
  const glm::vec3 seat = Scenes::FindObjectOfType<SceneInfo>()->playerPos.at(0);
  EXPECT_NEAR(carrier.Position().x, seat.x, 1e-3f);
  EXPECT_NEAR(carrier.Position().z, seat.z + 61.6f, 1e-3f);
  ASSERT_EQ(targets->TargetCount(), 1);
  EXPECT_EQ(targets->GetTargetInfo(0)->RoundObjList().size(), 3u) << "a face on every plate";

  // The eye sees the top plate and nothing of the range before it.
  const glm::vec3 eye = seat + kEye;
  const glm::vec3 aim = targets->GetTargetInfo(0)->RoundObjList()[0]->Position();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(eye, aim - eye, hit, 200));
  EXPECT_GT(hit.point.z, 60) << hit.node->Path();
  EXPECT_TRUE(hit.node->Path().starts_with(carrier.Name())) << hit.node->Path();

  // The battle ground counts no distance, and the leaves fall before the camera.
  int flags = 0;
  for (Node* root : Scenes::AllRoots()) flags += root->Name() == TargetsMgr::disFlagPath;
  EXPECT_EQ(flags, 0);
  std::vector<std::string> weather;
  for (const Ref<ParticleSystem>& system : Scenes::FindObjectsOfType<ParticleSystem>()) {
    for (const Node* node = &system->GetNode(); node != nullptr; node = node->Parent()) {
      if (node->Name() == "lvye") weather.push_back(node->Parent()->Tag());
    }
  }
  ASSERT_FALSE(weather.empty());
  EXPECT_EQ(weather[0], "MainCamera") << "the leaves hang under the main camera";
}

}  // namespace
}  // namespace brisvane
