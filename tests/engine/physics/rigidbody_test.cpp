/*
 * Drives bodies and trails by hand with chosen time steps and clock values, so the expected
 * figures follow from the inputs. Bodies meet the ground through colliders in the current scene.
 * That scene is shared between tests, so each test destroys its nodes at the end.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/motion/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

TEST(FallingBodies, FallAndComeToRestOnTheGround) {
  Node* ground = Scenes::Current().CreateNode("Ground");
  ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
  ground->SetPosition({0, -0.5f, 0});
  Node* piece = Scenes::Current().CreateNode("Piece");
  piece->SetPosition({0, 5, 0});
  piece->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
  auto* body = piece->AddComponent<Rigidbody>();
  // Velocity is updated before position: 9.81 * 0.5 = 4.905, then 4.905 * 0.5 = 2.4525 fallen,
  // twice what the exact half g t squared gives.
  body->Step(0.5f);
  EXPECT_NEAR(piece->Position().y, 5 - 9.81f * 0.25f, 1e-4) << "it falls from rest";
  for (int i = 0; i < 300 && !body->IsSleeping(); ++i) body->Step(0.02f);
  EXPECT_TRUE(body->IsSleeping());
  // The ground's top is at -0.5 + 0.5 = 0, and the piece's own position settles there; its half
  // height of 0.1 is not added.
  EXPECT_NEAR(piece->Position().y, 0, 0.01) << "on the ground, not through it";
  DestroyNow(ground);
  DestroyNow(piece);
}

TEST(FallingBodies, AnExplosionPushesNearPiecesHarderAndFarOnesNotAtAll) {
  Node* pieces[3];
  Rigidbody* bodies[3];
  const float xs[] = {-0.5f, 0.8f, 3};
  for (int i = 0; i < 3; ++i) {
    pieces[i] = Scenes::Current().CreateNode("Piece");
    pieces[i]->SetPosition({xs[i], 1, 0});
    bodies[i] = pieces[i]->AddComponent<Rigidbody>();
    // With gravity on, one step would add about -0.196 to y and the exact zero expected of the far
    // piece would fail.
    bodies[i]->useGravity = false;
    bodies[i]->AddExplosionForce(100, {0, 1, 0}, 1);
    bodies[i]->Step(0.02f);
  }
  EXPECT_LT(bodies[0]->velocity.x, 0);
  EXPECT_GT(bodies[1]->velocity.x, 0);
  EXPECT_GT(-bodies[0]->velocity.x, bodies[1]->velocity.x) << "the nearer one flies faster";
  // At 0.5 from the centre of a radius of 1, half the force is left: 50 over 0.02 s gives a speed
  // of 1. The piece at 3 is outside the radius.
  EXPECT_NEAR(bodies[0]->velocity.x, -100 * 0.5f * 0.02f, 1e-4) << "a force for one step";
  EXPECT_EQ(bodies[2]->velocity, glm::vec3(0));
  for (Node* n : pieces) DestroyNow(n);
}

TEST(Trails, DropPointsAsTheNodeMovesAndForgetOldOnes) {
  Node* slug = Scenes::Current().CreateNode("Slug");
  auto* trail = slug->AddComponent<TrailRenderer>();
  trail->time = 0.2f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 5; ++i) {
    slug->SetPosition({static_cast<float>(i), 0, 0});
    trail->Advance(i * 0.05);
  }
  // The first point is 0.2 s old here, right at the limit, and still counts; at 0.25 it is past
  // it.
  EXPECT_EQ(trail->PositionCount(), 5);
  slug->SetPosition({4.1f, 0, 0});
  trail->Advance(0.25);
  EXPECT_EQ(trail->PositionCount(), 4) << "the head moved without a new point; the oldest went";
  trail->Advance(1);
  // All the points dropped so far have outlived 0.2 s by now, yet the count stops at one rather
  // than zero.
  EXPECT_EQ(trail->PositionCount(), 1);
  DestroyNow(slug);
}

}  // namespace
}  // namespace brisvane
