#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

// A face of rings made fine, as a target's is, repeated from a piece: the drawn mesh carries a
// coarse one with fewer triangles, each of whose vertices lies within a hundredth of the radius
// of the fine circle; a row of plain boxes or a lathe already coarse carries none.
TEST(CoarseShapes, FineCirclesGetACloseCoarseMesh) {
  Node* root = Scenes::Current().CreateNode("Face");
  Node* piece = Scenes::Current().CreateNode("Piece");
  piece->SetParent(root, false);
  piece->SetActive(false);
  auto lathe = [&](const char* name, int segments) {
    Node* node = Scenes::Current().CreateNode(name);
    node->SetParent(piece, false);
    auto* shape = node->AddComponent<LatheShape>();
    shape->profile = {{0.3f, 0}, {0.2f, 0}};
    shape->segments = segments;
    return shape;
  };
  auto repeat = [&](Node* of) {
    Node* node = Scenes::Current().CreateNode("Row");
    node->SetParent(root, false);
    auto* shape = node->AddComponent<RepeatShape>();
    shape->piece = Ref<Node>(of);
    shape->count = 2;
    shape->Rebuild();
    return node->GetComponent<MeshRenderer>()->mesh;
  };

  lathe("Band", 24);
  EXPECT_EQ(repeat(piece)->coarse, nullptr) << "24 segments are coarse enough";

  lathe("Fine Band", 72);
  MeshPtr fine = repeat(piece);
  ASSERT_NE(fine->coarse, nullptr);
  const Mesh& coarse = *fine->coarse;
  EXPECT_EQ(coarse.TriangleCount(), 2 * (24 + 24) * 2);
  EXPECT_LT(coarse.TriangleCount(), fine->TriangleCount());
  // An edge along a circle strays inside it by a hundredth of its radius at most.
  auto across = [](glm::vec3 p) { return std::hypot(p.x - (p.x > 0.5f ? 1.f : 0.f), p.z); };
  int alongCircles = 0;
  for (std::size_t i = 0; i < coarse.indices.size(); ++i) {
    const glm::vec3 a = coarse.vertices[coarse.indices[i]].position;
    const glm::vec3 b = coarse.vertices[coarse.indices[i % 3 == 2 ? i - 2 : i + 1]].position;
    if (std::abs(across(a) - across(b)) > 1e-4f) continue;
    ++alongCircles;
    EXPECT_GE(across((a + b) * 0.5f), 0.99f * across(a));
  }
  EXPECT_GT(alongCircles, 0);
  DestroyNow(root);
}

}  // namespace
}  // namespace brisvane
