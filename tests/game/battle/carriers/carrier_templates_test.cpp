/*
 * Builds real carrier and target templates, lets simulated time pass and checks that their parts
 * find each other and move. Build makes a carrier, sets its speed and direction, mounts a fresh
 * target on it and leaves that target in targetNode, so a later Build replaces it there. The tests
 * then call RunTo and compare poses before and after. The engine and battle classes and the
 * content root must be in place before the first Build, which SetUp sees to.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_classes.h"
#include "game/battle/carrier_fixture.h"
#include "game/battle/carriers/carrier_animals.h"
#include "game/config/config_test_util.h"

namespace brisvane {
namespace {

// The carrier templates of the game's content, built and set moving as a stage does.
class CarrierTemplatesTest : public testing::CarrierFixture {
 protected:
  void SetUp() override {
    CarrierFixture::SetUp();
    Classes::RegisterEngine();
    RegisterBattleClasses();
    Paths::SetContentRoot(brisvane::testing::ContentFolder());
  }
  // Speed and direction go in before SetTarget, because a carrier may read them while it mounts
  // its target. A carrier template that fails to build is reported here and gives null.
  TargetMoveBase* Build(std::string_view carrier, std::string_view target, float speed, float dir) {
    Ref<Node> node = Scenes::Instantiate(carrier);
    EXPECT_TRUE(node) << carrier;
    if (!node) return nullptr;
    auto* mover = node->GetComponent<TargetMoveBase>().Get();
    mover->movSpeed = speed;
    mover->movDir = dir;
    targetNode = Scenes::Instantiate(target).Get();
    mover->SetTarget(targetNode);
    return mover;
  }
  Node* targetNode = nullptr;
};

TEST_F(CarrierTemplatesTest, EveryCarrierBuildsWithItsStandAndMovesItsTarget) {
  struct Case {
    std::string_view carrier, target;
    float speed, dir;
  };
  // Compared as a difference, so that misses logged before this test do not count.
  const int missingBefore = Log::MissingCount();
  // Where each target stands, and a point of it off its centre: turning shows in the second.
  struct Pose {
    Node* target;
    glm::vec3 centre, aside;
  };
  // A pure turn leaves the centre where it was but moves the point aside: at unit scale the 0.05 m
  // asked for below is a turn of about 5.7 degrees at a radius of 0.5 m.
  auto pose = [](Node* target) {
    return Pose{target, target->Position(), target->TransformPoint({0.5f, 0, 0})};
  };
  std::vector<Pose> targets;
  for (Case c : {Case{"Pfb/Carrier_Boar", "Pfb/Target_Hide", 1, 1},
                 {"Pfb/Carrier_Deer", "Pfb/Target_Hide", 1, 1},
                 {"Pfb/Carrier_Rabbit", "Pfb/Target_Hide", 1, 1},
                 {"Pfb/Carrier_Turkey", "Pfb/Target_Hide", 1, 1},
                 {"Pfb/Carrier_Windmill", "Pfb/Target_Steel", 1, 1},
                 {"Pfb/Carrier_Windmill3", "Pfb/Target_Trio", 1, 1},
                 {"Pfb/Carrier_SType", "Pfb/Target_Steel", 1, 1},
                 {"Pfb/Carrier_STypeStatic", "Pfb/Target_Steel", 1, 1},
                 {"Pfb/Carrier_Poker", "Pfb/Target_Bullseye", 1, 1}}) {
    TargetMoveBase* mover = Build(c.carrier, c.target, c.speed, c.dir);
    ASSERT_NE(mover, nullptr) << c.carrier;
    EXPECT_TRUE(targetNode->IsChildOf(&mover->GetNode())) << c.carrier;
    targets.push_back(pose(targetNode));
  }
  RunTo(1, 1.0f / 30);
  for (const Pose& start : targets) {
    Pose now = pose(start.target);
    EXPECT_GT(glm::distance(now.aside, start.aside), 0.05f) << start.target->Parent()->Path();
  }
  EXPECT_EQ(Log::MissingCount(), missingBefore) << "every stand, clip and node is there";
}

TEST_F(CarrierTemplatesTest, BoarFindsItsAnchorOnTheHideTarget) {
  TargetMoveBase* boar = Build("Pfb/Carrier_Boar", "Pfb/Target_Hide", 1, 1);
  ASSERT_NE(boar->TrsAnchor(), nullptr);
  EXPECT_EQ(boar->TrsAnchor()->Path(), targetNode->Path() + "/Center/Anchor");
}

TEST_F(CarrierTemplatesTest, TurkeysOwnWalkClipTakesItOverAndBack) {
  auto* turkey = static_cast<CarrierTurkey*>(Build("Pfb/Carrier_Turkey", "Pfb/Target_Hide", 1, 1));
  float start = turkey->center->LocalPosition().x;
  // Six loops of 0.48 make 2.88. The centre holds just that sum at 6.9 s, so it is moved on at the
  // end of a loop and not during it.
  RunTo(6.9f, 1.0f / 30);
  EXPECT_NEAR(turkey->center->LocalPosition().x, start + 6 * 0.48f, 1e-3f) << "six loops walked";
  EXPECT_TRUE(turkey->CanShoot());
  RunTo(7.2f, 1.0f / 30);
  EXPECT_FALSE(turkey->CanShoot()) << "fallen after the seventh";
  RunTo(8.4f, 1.0f / 30);
  EXPECT_TRUE(turkey->CanShoot());
  EXPECT_NEAR(turkey->center->LocalPosition().x, start, 1e-3f) << "back at its start";
}

}  // namespace
}  // namespace brisvane
