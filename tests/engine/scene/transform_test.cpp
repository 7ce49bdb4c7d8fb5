// Poses in a left-handed space: Euler angles z, then x, then y; re-parenting keeps world poses.
#include <gmock/gmock.h>

#include "scene_fixture.h"

namespace brisvane::testing {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

using TransformTest = SceneTest;

TEST_F(TransformTest, EulerAnglesPitchTurnAndRollAsTheGameExpects) {
  struct Case {
    glm::vec3 euler, axis, expected;
  } cases[] = {
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // +x pitches down
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // +y turns right
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // +z takes x towards y
      // z first, then x, then y: roll x up onto y, pitch y onto z, then turn z onto x.
      {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
      {{90, 90, 90}, {0, 0, 1}, {0, -1, 0}},
  };
  for (const Case& c : cases) ExpectNear(EulerToQuat(c.euler) * c.axis, c.expected);
}

TEST_F(TransformTest, EulerAnglesReadBackAsSet) {
  for (glm::vec3 euler : {glm::vec3(10, 20, 30), glm::vec3(350, 100, 5), glm::vec3(80, 270, 359),
                          glm::vec3(0, 0, 0)}) {
    ExpectNear(QuatToEuler(EulerToQuat(euler)), euler);
  }
  // Straight down, only the sum of turn and roll is known: the angles still give the rotation.
  glm::vec3 down = QuatToEuler(EulerToQuat({90, 30, 20}));
  ExpectNear(EulerToQuat(down) * glm::vec3(1, 2, 3),
             EulerToQuat({90, 30, 20}) * glm::vec3(1, 2, 3));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessTold) {
  Node* parent = NewNode("P");
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  Node* child = NewNode("C");
  child->SetPosition({10, 0, 4});
  child->SetParent(parent);
  ExpectNear(child->Position(), {10, 0, 4});
  ExpectNear(child->LocalPosition(), {-2, 0, 0});
  ExpectNear(child->LossyScale(), {1, 1, 1});
  ExpectNear(child->Forward(), {0, 0, 1});

  Node* other = NewNode("O");
  other->SetParent(parent, false);
  ExpectNear(other->Position(), {10, 0, 0});
  ExpectNear(other->Forward(), {1, 0, 0});

  uint64_t version = child->PoseVersion();
  parent->Translate({0, 1, 0}, true);
  EXPECT_GT(child->PoseVersion(), version);
  ExpectNear(child->Position(), {10, 1, 4});
  ExpectNear(parent->InverseTransformPoint(child->Position()), child->LocalPosition());
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  Node* node = NewNode("N");
  node->SetPosition({1, 2, 3});
  node->LookAt({1, 2, 10});
  ExpectNear(node->EulerAngles(), {0, 0, 0});
  node->LookAt({5, 2, 3});
  ExpectNear(node->Forward(), {1, 0, 0});
  ExpectNear(node->Up(), {0, 1, 0});
  node->LookAt({1, -5, 3});  // straight down
  ExpectNear(node->Forward(), {0, -1, 0});
  node->RotateAround({0, 2, 3}, {0, 1, 0}, 90);
  ExpectNear(node->Position(), {0, 2, 2});
}

TEST_F(TransformTest, ANodeCannotMoveUnderItsOwnSubtree) {
  Node* a = NewNode("A");
  Node* b = NewNode("B", a);
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace brisvane::testing
