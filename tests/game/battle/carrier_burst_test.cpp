/*
 * Instantiates pairs of carrier and target templates, mounts the target, bursts the carrier with
 * DoCracked and follows the pieces for 2.5 s. One frame after the burst it checks what still shows
 * or can be hit and notes where the pieces are; after the fall it compares their positions with
 * those notes. The pairs run one after another in the same scene, and each carrier is destroyed
 * before the next is made.
 */
#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_classes.h"
#include "game/battle/carrier_fixture.h"
#include "game/battle/carrier_parts.h"
#include "game/battle/target_move_base.h"
#include "game/config/config_test_util.h"

namespace brisvane {
namespace {

// The simple carriers of the game's content bursting with their targets on a stage's last shot.
class CarrierBurstTest : public testing::CarrierFixture {
 protected:
  // The classes are registered and the content root set before a test instantiates its first
  // template.
  void SetUp() override {
    CarrierFixture::SetUp();
    Classes::RegisterEngine();
    RegisterBattleClasses();
    Paths::SetContentRoot(brisvane::testing::ContentFolder());
  }
  // The walk starts at the node itself, so a node named "Cracked" counts as well as what hangs
  // below it.
  static bool UnderPieces(const Node& node) {
    for (const Node* up = &node; up != nullptr; up = up->Parent()) {
      if (up->Name() == "Cracked") return true;
    }
    return false;
  }
};

TEST_F(CarrierBurstTest, StandAndTargetVanishIntoFallingPieces) {
  struct Case {
    std::string_view carrier, target;
  };
  for (Case c : {Case{"Pfb/Carrier_Stand", "Pfb/Target_Paper"},
                 {"Pfb/Carrier_Rail", "Pfb/Target_Steel"},
                 {"Pfb/Carrier_Pendulum", "Pfb/Target_Bullseye"},
                 {"Pfb/Carrier_Tumbler", "Pfb/Target_PaperLarge"},
                 {"Pfb/Carrier_Stand", "Pfb/Target_TwoFace"}}) {
    SCOPED_TRACE(std::string(c.carrier) + " with " + std::string(c.target));
    Ref<Node> carrier = Scenes::Instantiate(c.carrier);
    ASSERT_TRUE(carrier);
    Node* target = Scenes::Instantiate(c.target).Get();
    ASSERT_NE(target, nullptr);
    carrier->GetComponent<TargetMoveBase>()->SetTarget(target);
    Frames(2, 0.02f);
    // Looked up before the burst, which moves this node from the target to the carrier; a later
    // search under the target would not find it.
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
      EXPECT_TRUE(UnderPieces(node)) << node.Path() << " still shows";
      pieces.emplace_back(&node, node.Position());
    }
    // Also keeps the count of fallen pieces honest, since an empty list would pass that check as 0
    // == 0.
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
      // Height is left out, so this is the farthest sideways travel of any piece; one piece beyond
      // 0.2 is enough.
      flung = std::max(flung, glm::distance(glm::vec2(now.x, now.z), glm::vec2(start.x, start.z)));
    }
    EXPECT_EQ(fell, static_cast<int>(pieces.size()));
    EXPECT_GT(flung, 0.2f);
    Destroy(carrier.Get());
    Frames(1, 0.02f);
  }
}

}  // namespace
}  // namespace brisvane
