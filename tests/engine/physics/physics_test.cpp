#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

constexpr int kTarget = 10, kGround = 12;

// A target face at 120 m standing in front of a backstop, over a ground.
class Range : public ::testing::Test {
 protected:
  Node* face = Scenes::Current().CreateNode("Face");
  Node* backstop = Scenes::Current().CreateNode("Backstop");
  Node* ground = Scenes::Current().CreateNode("Ground");

  void SetUp() override {
    face->SetLayer(kTarget);
    face->SetPosition({0.3f, 1.5f, 120});
    face->SetEulerAngles({0, 10, 0});
    auto* disc = face->AddComponent<ExtrudeShape>();
    disc->outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    disc->depth = 0.02f;
    disc->Rebuild();
    face->AddComponent<MeshCollider>();
    backstop->SetLayer(kGround);
    backstop->SetPosition({0, 2, 130});
    auto* wall = backstop->AddComponent<BoxCollider>();
    wall->size = {20, 4, 1};
    ground->SetLayer(kGround);
    ground->SetLocalScale({2, 1, 2});
    ground->AddComponent<BoxCollider>()->size = {50, 0.2f, 100};
    ground->SetPosition({0, -0.1f, 60});
  }
  void TearDown() override {
    for (Node* n : {face, backstop, ground}) DestroyNow(n);
  }
};

TEST_F(Range, NearestHitHasItsPointAndNodeToAMillimetre) {
  const glm::dvec3 eye(0, 1.6, 0);
  // Aim at a point on the face's front plane, 0.2 m right of its centre along the face.
  const glm::dvec3 right = glm::dvec3(face->Right());
  const glm::dvec3 front = glm::dvec3(face->Position()) - glm::dvec3(face->Forward()) * 0.01;
  const glm::dvec3 aim = front + right * 0.2 + glm::dvec3(0, -0.1, 0);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(eye, aim - eye, hit, 500, ~0u));
  EXPECT_EQ(hit.node.Get(), face);
  EXPECT_LT(glm::length(glm::dvec3(hit.point) - aim), 0.001);
  EXPECT_NEAR(hit.distance, glm::length(aim - eye), 0.001);
  EXPECT_NEAR(glm::dot(glm::dvec3(hit.normal), glm::dvec3(face->Forward())), -1, 1e-5);
  EXPECT_GE(hit.triangleIndex, 0);
}

TEST_F(Range, MaskLengthAndLayerChangesAreSeenAtOnce) {
  const glm::vec3 eye(0.3f, 1.5f, 0), ahead(0, 0, 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(eye, ahead, hit, 500, 1u << kTarget));
  EXPECT_EQ(hit.node.Get(), face);
  ASSERT_TRUE(Physics::Raycast(eye, ahead, hit, 500, 1u << kGround));
  EXPECT_EQ(hit.node.Get(), backstop);
  EXPECT_NEAR(hit.point.z, 129.5f, 1e-4);
  EXPECT_FALSE(Physics::Raycast(eye, ahead, hit, 100, ~0u)) << "too short";
  EXPECT_EQ(hit.node.Get(), backstop) << "a miss leaves the hit as it was";

  // Parked on layer 1 for the next ray, as the shot does with targets already passed.
  face->SetLayer(1);
  ASSERT_TRUE(Physics::Raycast(eye, ahead, hit, 500, (1u << kTarget) | (1u << kGround)));
  EXPECT_EQ(hit.node.Get(), backstop);
  face->SetLayer(kTarget);
  face->SetActive(false);
  ASSERT_TRUE(Physics::Raycast(eye, ahead, hit));
  EXPECT_EQ(hit.node.Get(), backstop) << "an inactive node is not struck";

  // Down onto the scaled ground: the distance is in world metres.
  ASSERT_TRUE(Physics::Raycast(glm::vec3(3, 10, 40), glm::vec3(0, -1, 0), hit, 50, 1u << kGround));
  EXPECT_EQ(hit.node.Get(), ground);
  EXPECT_NEAR(hit.point.y, 0, 1e-5);
  EXPECT_NEAR(hit.distance, 10, 1e-5);
  EXPECT_NEAR(hit.normal.y, 1, 1e-6);
}

TEST_F(Range, TriggersAndTheIgnoreLayerLetRaysThrough) {
  face->GetComponent<MeshCollider>()->isTrigger = true;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0.3f, 1.5f, 0), glm::vec3(0, 0, 1), hit));
  EXPECT_EQ(hit.node.Get(), backstop);
  backstop->SetLayer(Physics::kIgnoreRaycastLayer);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0.3f, 1.5f, 0), glm::vec3(0, 0, 1), hit));
}

// Rays pass a box by a world box kept between casts: the box is struck where it stands after its
// node, a parent or its own fields move it, and a ray that ends on its face still strikes it.
TEST(BoxColliderRays, StrikeTheBoxWhereItNowStands) {
  Node* parent = Scenes::Current().CreateNode("Parent");
  Node* node = Scenes::Current().CreateNode("Box");
  node->SetParent(parent);
  node->SetPosition({0, 0, 10});
  auto* box = node->AddComponent<BoxCollider>();
  auto distance = [](double x, double reach = 100) {
    RaycastHit hit;
    const bool struck = Physics::Raycast(glm::dvec3(x, 0, 0), glm::dvec3(0, 0, 1), hit, reach, ~0u);
    return struck ? hit.distance : -1.0f;
  };
  EXPECT_NEAR(distance(0), 9.5f, 1e-5);
  EXPECT_NEAR(distance(0, 9.5 + 1e-9), 9.5f, 1e-5) << "a ray ending on the face";
  EXPECT_EQ(distance(0, 9.4), -1) << "a ray short of the face";
  node->SetPosition({0, 0, 20});
  EXPECT_NEAR(distance(0), 19.5f, 1e-5);
  parent->SetPosition({5, 0, 0});
  EXPECT_EQ(distance(0), -1);
  EXPECT_NEAR(distance(5), 19.5f, 1e-5);
  box->size = {1, 1, 3};
  EXPECT_NEAR(distance(5), 18.5f, 1e-5);
  box->center = {0, 0, -2};
  EXPECT_NEAR(distance(5), 16.5f, 1e-5);
  EXPECT_EQ(distance(6), -1);
  box->center = {0, 0, 0};
  node->SetEulerAngles({0, 90, 0});  // the box's long side now lies across the ray
  EXPECT_NEAR(distance(6), 19.5f, 1e-5);
  DestroyNow(parent);
}

// A box that remembers the last mesh it built.
class WatchedBox : public BoxShape {
 public:
  mutable std::weak_ptr<Mesh> last;

 protected:
  MeshPtr Build() const override {
    MeshPtr built = BoxShape::Build();
    last = built;
    return built;
  }
};

// A shape's collider keeps its faces in its tree alone: once the renderer has let the drawn mesh's
// data go, the copy made again for rays goes too, and a rebuild with other fields moves what rays
// strike.
TEST(ShapeCollider, KeepsTheFacesAloneAndFollowsARebuild) {
  Node* node = Scenes::Current().CreateNode("Box");
  auto* box = static_cast<WatchedBox*>(node->AddComponent(std::make_unique<WatchedBox>()));
  node->AddComponent<MeshCollider>();
  auto drawn = [&] { node->GetComponent<MeshRenderer>()->mesh->Uploaded(); };
  auto strikes = [&](double x) {
    RaycastHit hit;
    return Physics::Raycast(glm::dvec3(x, 0, -5), glm::dvec3(0, 0, 1), hit, 10, ~0u);
  };
  drawn();
  EXPECT_TRUE(strikes(0));
  EXPECT_TRUE(box->last.expired()) << "the copy the tree was made from is let go";
  box->center = {3, 0, 0};
  box->Rebuild();
  drawn();
  EXPECT_FALSE(strikes(0));
  EXPECT_TRUE(strikes(3));
  EXPECT_TRUE(box->last.expired());
  DestroyNow(node);
}

}  // namespace
}  // namespace brisvane
