/*
 * Adds LogoMain to a fresh node and checks the square it builds, 100 units wide, centred on the
 * origin and facing along negative z.
 */
#include <gtest/gtest.h>

#include "engine/render/assets/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_fixture.h"
#include "game/frame/dev/logo_main.h"

namespace brisvane {
namespace {

class LogoMainTest : public testing::SceneTest {};

TEST_F(LogoMainTest, BuildsAQuadFacingBack) {
  Node* node = NewNode("Logo");
  node->AddComponent<LogoMain>();
  // The test adds no renderer, so finding one shows that the component creates it.
  Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer);
  ASSERT_TRUE(renderer->mesh);
  const Mesh& mesh = *renderer->mesh;
  EXPECT_EQ(mesh.Name(), "MiniMap");
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.vertices[0].position, glm::vec3(-50, -50, 0));
  EXPECT_EQ(mesh.vertices[2].position, glm::vec3(50, 50, 0));
  EXPECT_EQ(mesh.vertices[3].uv, glm::vec2(0, 1));
  EXPECT_EQ(mesh.vertices[1].normal, glm::vec3(0, 0, -1));
  // The two triangles share the diagonal from vertex 0 to vertex 2.
  EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 2, 1, 0, 3, 2}));
}

}  // namespace
}  // namespace brisvane
