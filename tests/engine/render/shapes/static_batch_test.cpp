#include "engine/render/shapes/static_batch.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

// A row of boxes a metre apart down 48 m, and two far from it and from each other: the row is
// cut at every 12 m, and the two lone ones, too few triangles for a draw each, share one piece.
TEST(StaticMerge, CutsIntoCellsAndGathersWhatIsSparse) {
  Node* root = Scenes::Current().CreateNode("Scenery");
  root->SetPosition({100, 0, 0});  // cells lie in the root's own space
  auto box = [&](glm::vec3 at) {
    Node* node = Scenes::Current().CreateNode("Box");
    node->SetParent(root, false);
    node->SetLocalPosition(at);
    auto* shape = node->AddComponent<BoxShape>();
    shape->size = glm::vec3(0.5f);  // no box across a cell's edge
    shape->Rebuild();
    return node->GetComponent<MeshRenderer>();
  };
  std::vector<Ref<MeshRenderer>> members;
  for (int z = 0; z < 48; ++z) members.push_back(box({0.5f, 0, z + 0.5f}));
  members.push_back(box({-200, 0, 300}));
  members.push_back(box({300, 0, -90}));

  StaticBatch::Combine(*root, 12);
  for (const Ref<MeshRenderer>& member : members) EXPECT_TRUE(member->batched);
  Ref<Node> holder = root->Find("Combined Mesh");
  ASSERT_TRUE(holder);
  const auto& parts = holder->GetComponent<MeshRenderer>()->parts;
  ASSERT_EQ(parts.size(), 5u);
  int triangles = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    triangles += parts[i]->TriangleCount();
    const Bounds& b = parts[i]->GetBounds();
    if (i < 4) {
      EXPECT_EQ(parts[i]->TriangleCount(), 12 * 12);
      EXPECT_NEAR(b.min.z, 12.f * i + 0.25f, 0.01f) << "piece " << i;
      EXPECT_NEAR(b.max.z, 12.f * i + 11.75f, 0.01f) << "piece " << i;
    } else {
      EXPECT_EQ(parts[i]->TriangleCount(), 2 * 12) << "the lone boxes together, last";
      EXPECT_NEAR(b.min.x, -200.25f, 0.01f);
      EXPECT_NEAR(b.max.x, 300.25f, 0.01f);
    }
  }
  EXPECT_EQ(triangles, 50 * 12);
  DestroyNow(root);
}

}  // namespace
}  // namespace brisvane
