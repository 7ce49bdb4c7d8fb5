/*
 * Fires at the fixture's target face and checks the holes left there: their place, parent, look,
 * reuse and matching effect. After a flight the bullet's HoleSlot names the slot that flight used,
 * and HoleInSlot gives its node, so each test reads the slot after shooting. Holes and effects
 * belong to the one bullet and last through the test, which the order of the checks has to allow
 * for.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/mesh_renderer.h"
#include "game/battle/bullet/bullet_hole.h"
#include "game/battle/effects_fixture.h"

namespace brisvane {
namespace {

using Kind = BulletHitEffect::HitEffectType;
using testing::EffectsTest;

TEST_F(EffectsTest, AHoleSitsJustBeforeTheHitFacingTheShooterAndRidesWithTheTarget) {
  const glm::vec3 end(0.1f, 1.4f, 30.5f);
  Shoot(end, face);
  Node* hole = bullet->HoleInSlot(bullet->HoleSlot());
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->Parent(), container);
  const glm::vec3 dir = glm::normalize(end - muzzle->Position());
  // The hole is drawn 0.008 short of the hit, back along the flight.
  EXPECT_NEAR(glm::distance(hole->Position(), end - dir * 0.008f), 0, 1e-5f);
  EXPECT_NEAR(glm::dot(hole->Forward(), -dir), 1, 1e-5f);

  // Only the target is moved, yet the hole goes 2 further, to z of about 32.492, because its
  // parent moves with the target.
  target->GetNode().SetPosition({0, 0, 2});
  EXPECT_NEAR(hole->Position().z, end.z - dir.z * 0.008f + 2, 1e-4f);
}

TEST_F(EffectsTest, FiveSlotsTurnOverSoTheSixthFlightMovesTheFirstHole) {
  std::vector<Node*> holes;
  for (int i = 0; i < 6; ++i) {
    // The shots land at x = 0, 0.01 and so on to 0.05, so the position tells which shot a hole
    // belongs to.
    Shoot({0.01f * i, 1.4f, 30.5f}, face);
    holes.push_back(bullet->HoleInSlot(bullet->HoleSlot()));
  }
  EXPECT_EQ(std::set<Node*>(holes.begin(), holes.begin() + 5).size(), 5u);
  EXPECT_EQ(holes[5], holes[0]);
  EXPECT_NEAR(holes[5]->Position().x, 0.05f, 1e-4f) << "the first hole moved to the sixth hit";
  // Reuse must not leave a sixth decal behind under the container.
  EXPECT_EQ(container->GetComponentsInChildren<BulletHole>().size(), 5u);
}

TEST_F(EffectsTest, TheHoleLookAndTheHitEffectFollowTheTargetsMaterial) {
  struct Case {
    TargetBase::TargetMaterial material;
    // Looks run from firstLook up to but not including endLook: metal takes 0 to 3, wood 4 to 7.
    int firstLook, endLook;
    Kind effect, other;
  };
  for (Case c :
       {Case{TargetBase::TargetMaterial::Metal, 0, 4, Kind::Target_Metal, Kind::Target_Woodiness},
        Case{TargetBase::TargetMaterial::Woodiness, 4, 8, Kind::Target_Woodiness,
             Kind::Target_Metal}}) {
    SCOPED_TRACE(static_cast<int>(c.material));
    target->Target_Material = c.material;
    std::set<int> looks;
    // If the four looks are equally likely, twenty shots all showing the same one has a chance of
    // 1 in 4^19, so the random check below is steady.
    for (int i = 0; i < 20; ++i) {
      Shoot({0, 1.4f, 30.5f}, face);
      Node* hole = bullet->HoleInSlot(bullet->HoleSlot());
      Ref<BulletHole> decal = hole->GetComponent<BulletHole>();
      ASSERT_TRUE(decal);
      ASSERT_EQ(decal->mat_BulletHole.size(), 8u);
      Ref<MeshRenderer> renderer = hole->Find("BulletHole")->GetComponent<MeshRenderer>();
      for (int look = 0; look < 8; ++look)
        if (renderer->SharedMaterial() == decal->mat_BulletHole[look]) looks.insert(look);
    }
    ASSERT_FALSE(looks.empty());
    EXPECT_GE(*looks.begin(), c.firstLook);
    EXPECT_LT(*looks.rbegin(), c.endLook);
    EXPECT_GT(looks.size(), 1u) << "the look is drawn at random";
    Node* effect = bullet->HitEffect().Effect(c.effect);
    ASSERT_NE(effect, nullptr);
    Node* hole = bullet->HoleInSlot(bullet->HoleSlot());
    // The effect stands 0.05 nearer the shooter than the hole, and so about 0.058 before the hit
    // itself.
    EXPECT_NEAR(glm::distance(effect->Position(), hole->Position() + glm::vec3(0, 0, -0.05f)), 0,
                1e-3f);
    EXPECT_NEAR(effect->Forward().z, -1, 1e-3f);
    // Checked in the first pass only: by the wood pass the same bullet already holds the metal
    // effect from the pass before.
    if (c.material == TargetBase::TargetMaterial::Metal) {
      EXPECT_EQ(bullet->HitEffect().Effect(c.other), nullptr);
    }
  }
}

TEST_F(EffectsTest, AFaceWithoutAKnownTargetTakesTheMetalLook) {
  // Once detached, the face has no target above it, so there is no material to read and no
  // container for the hole, which then has no parent.
  face->SetParent(nullptr);
  bullet->StarMove(muzzle, {0, 1.4f, 30.5f}, nullptr, SceneLayer::Target, 100, true, true,
                   EuFollowType::eu_fast_follow, 0, face, true);
  while (bullet->IsBulletMoving()) Frames();
  Node* hole = bullet->HoleInSlot(bullet->HoleSlot());
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->Parent(), nullptr);
  EXPECT_NE(bullet->HitEffect().Effect(Kind::Target_Metal), nullptr);
}

}  // namespace
}  // namespace brisvane
