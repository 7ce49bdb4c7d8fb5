// The carrier and target rows of the game's tables against the templates they name: every row
// builds as the targets manager builds it, and a target whose faces hang from nodes of their own
// puts each face there.

#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/battle_classes.h"
#include "game/battle/carriers/target_move_base.h"
#include "game/battle/targets/target_base.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"

namespace brisvane {
namespace {

class CarrierRowsTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Loop::SetDrawing(false);
    Classes::RegisterEngine();
    RegisterBattleClasses();
    Paths::SetContentRoot(brisvane::testing::ContentFolder());
    LoadFileUtil::Offline_LoadFiles();
  }
  ConfigFileDataMgr& Tables() { return GameData::Instance().ConfigFileMgr(); }
};

TEST_F(CarrierRowsTest, EveryRowBuildsItsTemplateAndMountsATarget) {
  const int missingBefore = Log::MissingCount();
  for (const auto& [id, row] : Tables().CarrierCfg()->Dict()) {
    SCOPED_TRACE(row->m_Name);
    Ref<Node> carrier = AssetsFileDataMgr::LoadPfb(row->m_Name);
    ASSERT_TRUE(carrier);
    Ref<TargetMoveBase> mover = carrier->GetComponent<TargetMoveBase>();
    ASSERT_TRUE(mover);
    EXPECT_TRUE(carrier->Find("AimPos"));
    Ref<Node> target = AssetsFileDataMgr::LoadPfb("Target_Steel");
    mover->movSpeed = 1;
    mover->movDir = 1;
    mover->SetTarget(target.Get());
    Frames(3);
    EXPECT_NE(target->Parent(), nullptr) << "the carrier holds its target";
  }
  for (const auto& [id, row] : Tables().TargetCfg()->Dict()) {
    SCOPED_TRACE(row->m_Name);
    Ref<Node> target = AssetsFileDataMgr::LoadPfb("Target_" + row->m_Name);
    ASSERT_TRUE(target);
    Ref<TargetBase> script = target->GetComponent<TargetBase>();
    ASSERT_TRUE(script);
    script->SetID(row.get());
    EXPECT_EQ(script->RoundObjList().size(), row->RoundId->size()) << "a face for every ring set";
  }
  EXPECT_EQ(Log::MissingCount(), missingBefore);
  for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(CarrierRowsTest, ThreePlateTargetHangsEachFaceFromItsOwnNode) {
  Ref<Node> target = AssetsFileDataMgr::LoadPfb("Target_Trio");
  ASSERT_TRUE(target);
  auto* trio = dynamic_cast<RoundTargets*>(target->GetComponent<TargetBase>().Get());
  ASSERT_NE(trio, nullptr);
  trio->SetID(20010);
  const std::vector<Ref<Node>>& faces = trio->RoundObjList();
  ASSERT_EQ(faces.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    Node* own = target->Find("Round" + std::to_string(i + 1)).Get();
    EXPECT_EQ(faces[i]->Parent(), own) << i;
    EXPECT_NEAR(glm::distance(faces[i]->Position(), own->Position()), 0, 1e-5f) << i;
  }
  // A face past the nodes it was given hangs from the target itself.
  Ref<Node> again = AssetsFileDataMgr::LoadPfb("Target_Trio");
  auto* second = static_cast<RoundTargets*>(again->GetComponent<TargetBase>().Get());
  second->centerRound.resize(2);
  second->SetID(20010);
  ASSERT_EQ(second->RoundObjList().size(), 3u);
  EXPECT_EQ(second->RoundObjList()[2]->Parent(), again.Get());
}

// An animal runs back with its plate turned round; the shooter then sees the face on the plate's
// back, which takes the shot and scores it as the front would.
TEST_F(CarrierRowsTest, AnAnimalCanBeHitAndScoredBothWays) {
  struct Case {
    int targetId;
    std::string_view carrier;
    float out, back;  // seconds into a leg out and a leg back, each while it can be shot
  };
  for (Case c : {Case{20006, "Carrier_Boar", 0.5f, 4.56f},
                 {20007, "Carrier_Deer", 0.5f, 3.52f},
                 {20008, "Carrier_Rabbit", 0.5f, 12.52f}}) {
    SCOPED_TRACE(c.carrier);
    Ref<Node> carrier = AssetsFileDataMgr::LoadPfb(c.carrier);
    ASSERT_TRUE(carrier);
    carrier->SetPosition({0, 0, 30});
    Ref<TargetMoveBase> mover = carrier->GetComponent<TargetMoveBase>();
    Ref<Node> target = AssetsFileDataMgr::LoadPfb("Target_Hide");
    Ref<TargetBase> script = target->GetComponent<TargetBase>();
    script->SetID(c.targetId);
    mover->movSpeed = 1;
    mover->movDir = 1;
    mover->SetTarget(target.Get());
    float elapsed = 0;
    for (float at : {c.out, c.back}) {
      while (elapsed + 0.005f < at) Frames(1, 0.01f), elapsed += 0.01f;
      ASSERT_TRUE(mover->CanShoot()) << at;
      // A shot from the firing point at the centre of the rings, as the shot's rays are cast.
      const glm::vec3 eye(0, 1.6f, 0);
      const glm::vec3 centre = script->RoundObjList()[0]->Child(0)->Position();
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(eye, centre - eye, hit, 500,
                                   static_cast<uint32_t>(SceneLayer::BulletHitLayerMask)))
          << at;
      EXPECT_EQ(hit.node->Layer(), SceneLayer::Target) << at << " struck " << hit.node->Path();
      EXPECT_TRUE(hit.node->IsChildOf(target.Get())) << at;
      int index = 0;
      float distance = 0;
      EXPECT_EQ(script->CalculateRingVal(hit.point, index, distance), 10) << at;
      EXPECT_EQ(index, 0) << at;
    }
    Destroy(carrier.Get());
    Frames(1);
  }
}

}  // namespace
}  // namespace brisvane
