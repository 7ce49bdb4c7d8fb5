#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

// A lane that ends: flat and sand-coloured up to its end, bumps and hills past it.
TEST(GroundShape, LaneIsFlatUpToItsEndAndBumpyBeyond) {
  auto* ground = Scenes::Current().CreateNode("Ground")->AddComponent<GroundShape>();
  ground->size = {60, 200};
  ground->bumps = 1;
  ground->bumpSize = 3;
  ground->rise = 20;
  ground->laneWidth = 4;
  ground->laneEnd = 40;
  for (float z : {-90.f, -20.f, 0.f, 37.f}) EXPECT_EQ(ground->Height(0, z), 0) << "z " << z;
  float far = 0;
  for (float z = 45; z < 100; z += 5) far = std::max(far, std::abs(ground->Height(0, z)));
  EXPECT_GT(far, 1) << "the hills go on past the lane's end";

  ground->Rebuild();
  const Mesh& mesh = *ground->Built();
  int onLane = 0, beyond = 0;
  const glm::vec4 sand(ground->laneColor.r, ground->laneColor.g, ground->laneColor.b, 1);
  for (const Vertex& v : mesh.vertices) {
    if (std::abs(v.position.x) > 1.5f) continue;
    const bool sandy = glm::length(glm::vec3(v.color) - glm::vec3(sand)) < 0.2f;
    if (v.position.z < 35) onLane += sandy ? 1 : 0;
    if (v.position.z > 45) beyond += sandy ? 1 : 0;
  }
  EXPECT_GT(onLane, 0);
  EXPECT_EQ(beyond, 0);
  DestroyNow(&ground->GetNode());
}

// Drawn in pieces, the ground lets its whole mesh go; a collider on it still finds the ground where
// it is, from the whole built again, and the pieces keep every triangle.
TEST(GroundShape, InPiecesItStillAnswersRaysWhereItLies) {
  Node* node = Scenes::Current().CreateNode("Ground");
  auto* ground = node->AddComponent<GroundShape>();
  ground->size = {60, 120};
  ground->bumps = 1;
  ground->rise = 10;
  ground->laneEnd = 0;
  ground->chunkSize = 20;
  node->AddComponent<MeshCollider>();
  ground->Rebuild();
  const auto& parts = node->GetComponent<MeshRenderer>()->parts;
  ASSERT_GT(parts.size(), 4u);
  int triangles = 0;
  for (const MeshPtr& part : parts) triangles += part->TriangleCount();
  EXPECT_EQ(triangles, ground->Built()->TriangleCount());
  for (glm::vec2 at : {glm::vec2(3, 10), glm::vec2(-12, 40), glm::vec2(20, -30)}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(at.x, 100, at.y), glm::vec3(0, -1, 0), hit));
    EXPECT_NEAR(hit.point.y, ground->Height(at.x, at.y), 0.3f) << at.x << " " << at.y;
  }
  DestroyNow(node);
}

// Far from its detail centre the ground has larger cells, and what stands on it stands on the
// facets themselves: the surface height is where a ray meets the mesh, near and far.
TEST(GroundShape, CoarserFarAwayAndSurfaceHeightLiesOnTheFacets) {
  Node* node = Scenes::Current().CreateNode("Ground");
  auto* ground = node->AddComponent<GroundShape>();
  ground->size = {120, 240};
  ground->columns = 24;
  ground->rows = 48;
  ground->bumps = 1.5f;
  ground->bumpSize = 4;
  ground->rise = 30;
  ground->laneWidth = 3;
  ground->laneEnd = 0;
  ground->Rebuild();
  const int even = ground->Built()->TriangleCount();
  ground->detailCenter = {0, -100};
  ground->detailRadius = {20, 60};
  ground->Rebuild();
  EXPECT_LT(ground->Built()->TriangleCount(), even * 2 / 3);
  node->AddComponent<MeshCollider>();
  Random random(3);
  for (int k = 0; k < 40; ++k) {
    const float x = random.Range(-59.f, 59.f), z = random.Range(-119.f, 119.f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(x, 200, z), glm::vec3(0, -1, 0), hit));
    EXPECT_NEAR(hit.point.y, ground->SurfaceHeight(x, z), 1e-3f) << x << " " << z;
  }
  DestroyNow(node);
}

}  // namespace
}  // namespace brisvane
