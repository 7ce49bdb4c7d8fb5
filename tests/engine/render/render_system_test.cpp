/*
 * Builds a small scene of flat-coloured boxes with two cameras, draws one frame of it and checks
 * single pixels of both results. The materials are unlit, so a pixel can be compared with the
 * colour its material was given. One render texture links the cameras: the scope draws into it and
 * the plate's material samples it, so the screen is right only if the scope's view is drawn first.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

using testing::GlTest;

MaterialPtr Flat(Color color, TexturePtr texture = nullptr) {
  auto material = std::make_shared<Material>("Unlit");
  material->color = color;
  material->mainTexture = std::move(texture);
  return material;
}

Node* Shape(std::string name, glm::vec3 size, glm::vec3 at, MaterialPtr material) {
  Node* node = Scenes::Current().CreateNode(std::move(name));
  node->SetPosition(at);
  auto* box = node->AddComponent<BoxShape>();
  box->size = size;
  box->Rebuild();
  // No MeshRenderer is added here: the line relies on BoxShape having brought one to the node.
  node->GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return node;
}

// Each channel may be off by just under 0.1; alpha is not compared.
bool Near(Color c, float r, float g, float b) {
  return std::abs(c.r - r) < 0.1f && std::abs(c.g - g) < 0.1f && std::abs(c.b - b) < 0.1f;
}

// A small board far off, seen by the main camera and by a narrow one that draws into a texture
// shown on a plate in front of the main camera: a scope and its lens.
TEST_F(GlTest, CamerasDrawInDepthOrderIntoTheScreenAndIntoTextures) {
  auto lens = std::make_shared<RenderTexture>(32, 32, 16);
  Node* eye = Scenes::Current().CreateNode("Main Camera");
  eye->SetPosition({0, 1, -5});
  auto* main = eye->AddComponent<Camera>();
  main->fieldOfView = 40;
  main->clearFlags = ClearMode::SolidColor;
  main->backgroundColor = Color::Black();
  main->cullingMask = ~(1u << 7);
  Node* scopeNode = Scenes::Current().CreateNode("Scope");
  scopeNode->SetPosition({0, 1, -5});
  auto* scope = scopeNode->AddComponent<Camera>();
  scope->fieldOfView = 5;
  // Puts the scope ahead of the main camera in the frame.
  scope->depth = -1;
  scope->clearFlags = ClearMode::SolidColor;
  scope->backgroundColor = {0, 0, 1, 1};
  scope->SetTargetTexture(lens);

  std::vector<Node*> nodes = {eye, scopeNode};
  // Through the scope's 5 degrees, 15 m away, the view is about 1.31 m across, so the 0.5 m board
  // covers roughly texels 10 to 22 of 32: (16, 16) is red and (1, 1) background.
  nodes.push_back(Shape("Board", {0.5f, 0.5f, 0.05f}, {0, 1, 10}, Flat({1, 0, 0, 1})));
  // The plate maps one metre of its face onto the texture, centred.
  auto glass = Flat(Color::White(), lens);
  glass->textureScale = glm::vec2(1);
  glass->textureOffset = glm::vec2(0.5f);
  // The plate's top edge is at y = 0.8, just under the scope's view, which reaches down to about
  // 0.825 there; raised a little, it would enter the picture it shows.
  nodes.push_back(Shape("Plate", {1, 1, 0.01f}, {0.3f, 0.3f, -1}, glass));
  Node* hidden = Shape("Masked", {0.3f, 0.3f, 0.3f}, {-0.6f, 1.3f, 0}, Flat({0, 1, 0, 1}));
  hidden->SetLayer(7);
  nodes.push_back(hidden);

  // Drawn once only, so a plate showing the previous frame's texture would fail below.
  RenderSystem::DrawFrame();
  Texture scopeView(1, 1), screen(1, 1);
  Renderer::ReadPixels(lens.get(), scopeView);
  Renderer::ReadPixels(nullptr, screen);
  EXPECT_TRUE(Near(scopeView.GetPixel(16, 16), 1, 0, 0)) << "the scope sees the board";
  EXPECT_TRUE(Near(scopeView.GetPixel(1, 1), 0, 0, 1)) << "and its own background around it";

  auto at = [&](glm::vec3 world) {
    const glm::vec3 p = main->WorldToScreenPoint(world);
    return screen.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_TRUE(Near(at({0, 1, 10}), 1, 0, 0)) << "the board, small, on the screen";
  EXPECT_TRUE(Near(at({-0.6f, 1.3f, 0}), 0, 0, 0)) << "the box on a masked layer is left out";
  EXPECT_TRUE(Near(at({0.3f, 0.3f, -1.01f}), 1, 0, 0)) << "the plate shows this frame's scope view";
  // 0.4 m from the plate's centre maps to 0.4 + 0.5 = 0.9 of the texture, about texel 28, well
  // outside the board.
  const Color corner = at({0.3f + 0.4f, 0.3f + 0.4f, -1.01f});
  EXPECT_TRUE(Near(corner, 0, 0, 1)) << corner.r << " " << corner.g << " " << corner.b;
  EXPECT_EQ(Renderer::Stats().views, 2);
  // The fixture's TearDown does not touch the scene, so the test removes its own nodes.
  for (Node* n : nodes) DestroyNow(n);
}

}  // namespace
}  // namespace brisvane
