#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes/shapes.h"

namespace brisvane {
namespace {

using testing::GlTest;

const glm::vec2 kLensProfile[] = {{0.5f, 0}, {0, 0}};

// A scope's lens: a disc 6.4 cm across, 15 cm in front of an eye that looks down +z.
struct Lens {
  MeshPtr disc = Shapes::Lathe(kLensProfile, 20);
  glm::mat4 model = glm::scale(glm::rotate(glm::translate(glm::mat4(1), glm::vec3(0, 0, 0.15f)),
                                           glm::radians(-90.f), glm::vec3(1, 0, 0)),
                               glm::vec3(0.064f, 1, 0.064f));
  glm::mat4 viewProj = PerspectiveProjection(60, 9 / 16.f, 0.05f, 1000) *
                       glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
};

Bounds Box(glm::vec3 centre, glm::vec3 half) { return {centre - half, centre + half, false}; }

TEST(DiscOcclusion, HidesOnlyWhatLiesWhollyBehindItsMiddle) {
  const Lens lens;
  DiscOcclusion occlusion;
  ASSERT_TRUE(occlusion.Set(lens.disc->GetBounds(), lens.model, lens.viewProj));
  // The disc's rim is 12 degrees off the line of sight (12.75 m at 60 m); the square inscribed in
  // it, 8.5 (9 m), and what it hides reaches almost to the rim.
  struct Case {
    const char* what;
    Bounds box;
    bool hidden;
  } cases[] = {
      {"a target far down the line", Box({0, 0, 60}, glm::vec3(0.5f)), true},
      {"a wall inside the square", Box({0, 0, 120}, {12, 12, 1}), true},
      {"off to the side", Box({30, 0, 60}, glm::vec3(0.5f)), false},
      {"inside the rim, past the square", Box({0, 11.5f, 60}, glm::vec3(0.5f)), true},
      {"inside the rim between its axes", Box({8, 8, 60}, glm::vec3(0.5f)), true},
      {"across the rim", Box({0, 12.5f, 60}, glm::vec3(0.5f)), false},
      {"across the rim between its axes", Box({8.7f, 8.7f, 60}, glm::vec3(0.5f)), false},
      {"between the eye and the disc", Box({0, 0, 0.1f}, glm::vec3(0.005f)), false},
      {"reaching in front of it", Box({0, 0, 30}, {0.2f, 0.2f, 29.9f}), false},
      {"behind the eye", Box({0, 0, -5}, glm::vec3(0.5f)), false},
  };
  for (const Case& c : cases) EXPECT_EQ(occlusion.Hides(c.box, lens.viewProj), c.hidden) << c.what;

  const glm::mat4 behind = glm::translate(glm::mat4(1), glm::vec3(0, 0, -0.3f)) * lens.model;
  EXPECT_FALSE(occlusion.Set(lens.disc->GetBounds(), behind, lens.viewProj))
      << "a disc not wholly in front of the eye hides nothing";
}

TEST(DiscOcclusion, AReachWidensWhatItHidesButNotHowNear) {
  // The lens framed by a ring half as wide again that stands just before it.
  const Lens lens;
  DiscOcclusion occlusion;
  ASSERT_TRUE(occlusion.Set(lens.disc->GetBounds(), lens.model, lens.viewProj, 1.5f));
  struct Case {
    const char* what;
    Bounds box;
    bool hidden;
  } cases[] = {
      {"inside the ring, past the lens's rim", Box({0, 16, 60}, glm::vec3(0.5f)), true},
      {"across the ring's rim", Box({0, 19, 60}, glm::vec3(0.5f)), false},
      {"a cross between the eye and the lens", Box({0, 0, 0.14f}, {0.03f, 0.03f, 0.0002f}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(occlusion.Hides(c.box, lens.viewProj), c.hidden) << c.what;
  EXPECT_FALSE(occlusion.Set(lens.disc->GetBounds(), lens.model, lens.viewProj, 0))
      << "a disc of no reach hides nothing";
}

// Boxes behind the lens, beside it and in front of it: marking the lens an occluder draws fewer
// of them and the very same pixels.
TEST_F(GlTest, AnOccluderLeavesOutOnlyWhatCannotShow) {
  const Lens lens;
  MeshPtr box = Shapes::Box({1, 1, 1});
  Material glass{"Unlit"}, paint{"Unlit"};
  glass.color = {0.2f, 0.3f, 0.9f, 1};
  paint.color = {0.9f, 0.2f, 0.1f, 1};
  std::vector<DrawItem> items = {{lens.disc.get(), &glass, lens.model}};
  for (glm::vec3 at : {glm::vec3(0, 0, 40), glm::vec3(2, -1, 20), glm::vec3(16, 0, 60),
                       glm::vec3(0, 4, 8), glm::vec3(-2, -4, 12)}) {
    items.push_back({box.get(), &paint, glm::translate(glm::mat4(1), at)});
  }
  View view;
  view.view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
  view.projection = PerspectiveProjection(60, float(kWidth) / kHeight, 0.05f, 1000);
  view.clear = ClearMode::SolidColor;
  Texture frames[2] = {Texture(1, 1), Texture(1, 1)};
  int draws[2] = {};
  for (int marked = 0; marked < 2; ++marked) {
    items[0].occluder = marked == 1;
    Renderer::BeginFrame();
    Renderer::Render(view, items);
    draws[marked] = Renderer::Stats().drawCalls;
    Renderer::ReadPixels(nullptr, frames[marked]);
  }
  EXPECT_EQ(draws[0], 6);
  EXPECT_EQ(draws[1], 4) << "the two boxes behind the lens's middle are left out";
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      differing += frames[0].GetPixel(x, y) != frames[1].GetPixel(x, y);
  EXPECT_EQ(differing, 0);
}

// A round view, as a lens's camera is, draws what its square one draws inside the ellipse in its
// rect, and leaves the corners as they were cleared.
TEST_F(GlTest, ARoundViewLeavesItsCornersUndrawn) {
  MeshPtr wall = Shapes::Box({40, 40, 1});
  Material paint{"Unlit"};
  paint.color = {0.9f, 0.2f, 0.1f, 1};
  const std::vector<DrawItem> items = {
      {wall.get(), &paint, glm::translate(glm::mat4(1), glm::vec3(0, 0, 10))}};
  View view;
  view.view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
  view.projection = PerspectiveProjection(60, float(kWidth) / kHeight, 0.05f, 1000);
  view.clear = ClearMode::SolidColor;
  view.background = Color::Black();
  Texture frames[2] = {Texture(1, 1), Texture(1, 1)};
  for (int round = 0; round < 2; ++round) {
    view.round = round == 1;
    Renderer::BeginFrame();
    Renderer::Render(view, items);
    Renderer::ReadPixels(nullptr, frames[round]);
  }
  int inside = 0, corners = 0, cornersDrawn = 0, insideDiffering = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Where the pixel's centre lies against the ellipse, a pixel's width from its edge.
      const glm::vec2 p((x + 0.5f) / kWidth * 2 - 1, (y + 0.5f) / kHeight * 2 - 1);
      const float r = glm::length(p);
      ASSERT_NE(frames[0].GetPixel(x, y), Color::Black()) << "the wall fills the square view";
      if (r < 1 - 2.f / kWidth) {
        ++inside;
        insideDiffering += frames[0].GetPixel(x, y) != frames[1].GetPixel(x, y);
      } else if (r > 1 + 2.f / kWidth) {
        ++corners;
        cornersDrawn += frames[1].GetPixel(x, y) != Color::Black();
      }
    }
  }
  ASSERT_GT(inside, 0);
  ASSERT_GT(corners, 0);
  EXPECT_EQ(insideDiffering, 0);
  EXPECT_EQ(cornersDrawn, 0);
}

}  // namespace
}  // namespace brisvane
