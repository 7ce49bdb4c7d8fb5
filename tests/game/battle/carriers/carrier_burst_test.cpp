/*
 * Bursts carriers from the game's content together with their targets and checks the pieces. The
 * first test goes through many pairs, with faces built from the tables, and looks at what still
 * shows or hits after the burst and at how the pieces fall. The second lets moving carriers run
 * for some seconds and compares the carrier's pieces with the places of its parts at the moment of
 * the burst. Both set the speed before SetTarget, call DoCracked once and destroy the carrier
 * before the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/paths.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_classes.h"
#include "game/battle/carrier_fixture.h"
#include "game/battle/carriers/carrier_parts.h"
#include "game/battle/carriers/target_move_base.h"
#include "game/battle/targets/target_base.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"

namespace brisvane {
namespace {

// The carriers of the game's content bursting with their targets, faces and all, on a stage's last
// shot.
class CarrierBurstTest : public testing::CarrierFixture {
 protected:
  // The tables have to be loaded before a test calls SetID, which looks up the target's row and
  // builds its faces.
  void SetUp() override {
    CarrierFixture::SetUp();
    Classes::RegisterEngine();
    RegisterBattleClasses();
    Paths::SetContentRoot(brisvane::testing::ContentFolder());
    LoadFileUtil::Offline_LoadFiles();  // the targets build their faces from the tables
  }
  // Tests the node itself first and then its ancestors up to the root, so it is also true for a
  // node that bears one of the names.
  static bool Under(const Node& node, std::initializer_list<std::string_view> names) {
    for (const Node* up = &node; up != nullptr; up = up->Parent()) {
      if (std::find(names.begin(), names.end(), up->Name()) != names.end()) return true;
    }
    return false;
  }
  static bool UnderPieces(const Node& node) { return Under(node, {"Cracked"}); }
  // The ground that an animal runs on and the card's footing stay.
  static bool Stays(const Node& node) { return Under(node, {"AnimalStand", "PokerStand"}); }
};

TEST_F(CarrierBurstTest, StandAndTargetVanishIntoFallingPieces) {
  struct Case {
    std::string_view carrier, target;
    int targetId;
  };
  for (Case c : {Case{"Pfb/Carrier_Stand", "Pfb/Target_Paper", 20001},
                 {"Pfb/Carrier_Rail", "Pfb/Target_Steel", 20003},
                 {"Pfb/Carrier_Pendulum", "Pfb/Target_Bullseye", 20004},
                 {"Pfb/Carrier_Tumbler", "Pfb/Target_PaperLarge", 20002},
                 {"Pfb/Carrier_Stand", "Pfb/Target_TwoFace", 20005},
                 {"Pfb/Carrier_Windmill", "Pfb/Target_Steel", 20003},
                 {"Pfb/Carrier_Windmill3", "Pfb/Target_Trio", 20010},
                 {"Pfb/Carrier_SType", "Pfb/Target_Bullseye", 20004},
                 {"Pfb/Carrier_STypeStatic", "Pfb/Target_Paper", 20001},
                 {"Pfb/Carrier_Poker", "Pfb/Target_Steel", 20003},
                 {"Pfb/Carrier_Boar", "Pfb/Target_Hide", 20006},
                 {"Pfb/Carrier_Deer", "Pfb/Target_Hide", 20007},
                 {"Pfb/Carrier_Rabbit", "Pfb/Target_Hide", 20008},
                 {"Pfb/Carrier_Turkey", "Pfb/Target_Hide", 20009}}) {
    SCOPED_TRACE(std::string(c.carrier) + " with " + std::string(c.target));
    Ref<Node> carrier = Scenes::Instantiate(c.carrier);
    ASSERT_TRUE(carrier);
    Node* target = Scenes::Instantiate(c.target).Get();
    ASSERT_NE(target, nullptr);
    // Done before the target is mounted and burst, so that the faces exist and their colliders and
    // renderers fall under the checks below; the next line stops the case if the row gave none.
    target->GetComponent<TargetBase>()->SetID(c.targetId);
    ASSERT_FALSE(target->GetComponent<TargetBase>()->RoundObjList().empty());
    carrier->GetComponent<TargetMoveBase>()->movSpeed = 1;
    carrier->GetComponent<TargetMoveBase>()->SetTarget(target);
    Frames(2, 0.02f);
    // Has to be found now: the burst hangs this node from the carrier, and a search under the
    // target would then come back empty.
    Node* targetPieces = target->Find("Cracked").Get();
    ASSERT_NE(targetPieces, nullptr);
    Ref<CarrierCracked> cracked = carrier->GetComponent<CarrierCracked>();
    ASSERT_TRUE(cracked);
    cracked->DoCracked();
    Frames(1, 0.02f);

    // Only pieces are left to see or to hit, and the target's own pieces are among them.
    std::vector<std::pair<Node*, glm::vec3>> pieces;
    for (const Ref<MeshRenderer>& renderer : carrier->GetComponentsInChildren<MeshRenderer>()) {
      if (!renderer->ActiveAndEnabled() || renderer->batched || !renderer->mesh) continue;
      Node& node = renderer->GetNode();
      // Footings are left out before the check, so they may stay visible and are not expected to
      // fall. The collider loop has no such exception: after the burst nothing under the carrier
      // may be hit, footings included.
      if (Stays(node)) continue;
      EXPECT_TRUE(UnderPieces(node)) << node.Path() << " still shows";
      pieces.emplace_back(&node, node.Position());
    }
    // Without a least number, a burst with no visible pieces would pass the fall check as 0 == 0.
    EXPECT_GE(pieces.size(), 8u);
    EXPECT_TRUE(targetPieces->ActiveInHierarchy());
    EXPECT_EQ(targetPieces->Parent(), carrier.Get()) << "free of the parts that move the target";
    for (const Ref<Collider>& collider : carrier->GetComponentsInChildren<Collider>()) {
      EXPECT_FALSE(collider->ActiveAndEnabled()) << collider->GetNode().Path() << " still hits";
    }

    // Those near the burst fly out, some upwards, and all come down before the carrier goes.
    Frames(125, 0.02f);
    int fell = 0;
    float flung = 0;
    for (auto [node, start] : pieces) {
      glm::vec3 now = node->Position();
      if (now.y < start.y - 0.5f) ++fell;
      // Measured in the ground plane, so falling adds nothing; the piece that went farthest
      // decides.
      flung = std::max(flung, glm::distance(glm::vec2(now.x, now.z), glm::vec2(start.x, start.z)));
    }
    EXPECT_EQ(fell, static_cast<int>(pieces.size()));
    EXPECT_GT(flung, 0.2f);
    Destroy(carrier.Get());
    Frames(1, 0.02f);
  }
}

// A part that moves bursts from where it stands at that moment, not where its template put it.
TEST_F(CarrierBurstTest, MovingPartsBurstFromWhereTheyStand) {
  struct Case {
    std::string_view carrier, target;
    float speed, dir, seconds;
  };
  for (Case c : {Case{"Pfb/Carrier_Windmill", "Pfb/Target_Steel", 0.2f, 30, 3},
                 {"Pfb/Carrier_SType", "Pfb/Target_Steel", 0.25f, 30, 3},
                 {"Pfb/Carrier_Boar", "Pfb/Target_Hide", 1, 1, 4.5f},
                 {"Pfb/Carrier_Rabbit", "Pfb/Target_Hide", 1, 1, 4.5f}}) {
    SCOPED_TRACE(c.carrier);
    Ref<Node> carrier = Scenes::Instantiate(c.carrier);
    ASSERT_TRUE(carrier);
    auto* mover = carrier->GetComponent<TargetMoveBase>().Get();
    mover->movSpeed = c.speed;
    mover->movDir = c.dir;
    mover->SetTarget(Scenes::Instantiate(c.target).Get());
    // 3 s make 150 frames and 4.5 s make 225, enough to take the parts away from their template
    // poses.
    Frames(static_cast<int>(c.seconds / 0.02f), 0.02f);
    Ref<CarrierCracked> cracked = carrier->GetComponent<CarrierCracked>();
    ASSERT_TRUE(cracked);
    // Where each look stands just before the burst.
    std::vector<glm::vec3> looks;
    // Read after the run and before DoCracked, since these are the parts that the burst removes.
    for (const Ref<Node>& look : cracked->ObjRemoveAble) looks.push_back(look->Position());
    ASSERT_FALSE(looks.empty());
    // No frame runs between the burst and the measuring, so the pieces are still where the burst
    // put them and have not begun to fall.
    cracked->DoCracked();
    int pieces = 0;
    for (Node* group : {cracked->CarrierCraked.Get()}) {
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->Parent(), carrier.Get());
      for (const auto& piece : group->Children()) {
        // Starts far above any real distance so that the first look replaces it. A piece passes if
        // it is within 0.6 of any one look, for it is not known which look it belongs to.
        float nearest = 1e9f;
        for (glm::vec3 look : looks)
          nearest = std::min(nearest, glm::distance(look, piece->Position()));
        EXPECT_LT(nearest, 0.6f) << piece->Name() << " bursts away from its part";
        ++pieces;
      }
    }
    // An empty group would skip the distance checks, so a least number of pieces is asked for.
    EXPECT_GT(pieces, 3);
    Destroy(carrier.Get());
    Frames(1, 0.02f);
  }
}

}  // namespace
}  // namespace brisvane
