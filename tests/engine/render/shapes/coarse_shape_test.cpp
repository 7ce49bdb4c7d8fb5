#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

// Each triangle of a mesh by its corners' places, sorted, so that two meshes compare as sets.
std::vector<std::array<float, 9>> Triangles(const Mesh& mesh) {
  std::vector<std::array<float, 9>> out;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::array<float, 9>& t = out.emplace_back();
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c) t[k * 3 + c] = mesh.vertices[mesh.indices[i + k]].position[c];
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Trees strewn in chunks: each copy lies whole in the chunk of its foot, so the chunks hold the
// whole scatter's triangles, each once; each chunk carries the same copies made of lathes of
// fewer segments, and the ball of its largest copy. A scatter of boxes has no far shape.
TEST(CoarseShapes, ScatteredChunksCarryTheirCopiesFar) {
  Node* root = Scenes::Current().CreateNode("Woods");
  Node* piece = Scenes::Current().CreateNode("Tree");
  piece->SetParent(root, false);
  piece->SetActive(false);
  auto* trunk = piece->AddComponent<BoxShape>();
  trunk->size = {0.2f, 1, 0.2f};
  trunk->center = {0, 0.5f, 0};
  Node* crown = Scenes::Current().CreateNode("Crown");
  crown->SetParent(piece, false);
  auto* cone = crown->AddComponent<LatheShape>();
  cone->profile = {{0, 1}, {1.5f, 1}, {0, 4}};
  cone->segments = 7;
  Node* woods = Scenes::Current().CreateNode("Scatter");
  woods->SetParent(root, false);
  auto* scatter = woods->AddComponent<ScatterShape>();
  scatter->piece = Ref<Node>(piece);
  scatter->count = 60;
  scatter->min = {-40, -40};
  scatter->max = {40, 40};
  scatter->minScale = 1;
  scatter->maxScale = 2;
  scatter->color = Color::FromHex("#80c080");
  scatter->chunkSize = 20;
  scatter->Rebuild();
  const std::vector<MeshPtr> parts = woods->GetComponent<MeshRenderer>()->parts;
  ASSERT_GT(parts.size(), 4u);

  const int treeTriangles = 12 + 7 * 2, farTriangles = 12 + 5 * 2;
  auto whole = std::make_shared<Mesh>();
  for (const MeshPtr& part : parts) {
    whole->Append(*part);
    const int copies = part->TriangleCount() / treeTriangles;
    EXPECT_EQ(part->TriangleCount(), copies * treeTriangles) << "whole copies only";
    ASSERT_NE(part->coarse, nullptr);
    EXPECT_EQ(part->coarse->TriangleCount(), copies * farTriangles);
    EXPECT_EQ(part->coarse->vertices.front().color, part->vertices.front().color);
    // The crown's ball about the middle of its height: 1.5 m wide on either axis, 2 m high.
    const float reach = std::hypot(1.5f * std::sqrt(2.f), 2.f);
    EXPECT_GE(part->coarseRadius, reach * 0.999f);
    EXPECT_LE(part->coarseRadius, reach * 2.001f);
    const Bounds& box = part->GetBounds();
    EXPECT_LE(box.max.x - box.min.x, 20 + 2 * 1.5f * 2 + 1e-3f) << "copies stand in one chunk";
    EXPECT_LE(box.max.z - box.min.z, 20 + 2 * 1.5f * 2 + 1e-3f);
  }
  EXPECT_EQ(Triangles(*whole), Triangles(*scatter->Built()));

  DestroyNow(crown);
  scatter->Rebuild();
  for (const MeshPtr& part : woods->GetComponent<MeshRenderer>()->parts)
    EXPECT_EQ(part->coarse, nullptr) << "boxes have no far shape";
  DestroyNow(root);
}

}  // namespace
}  // namespace brisvane
