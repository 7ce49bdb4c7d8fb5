#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/render/assets/rgb565.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/shapes/shapes.h"

namespace brisvane {
namespace {

using testing::GlTest;

View LookFrom(glm::vec3 eye, glm::vec3 at, float fov, float aspect) {
  View view;
  view.view = glm::lookAt(eye, at, glm::vec3(0, 1, 0));
  view.projection = PerspectiveProjection(fov, aspect, 0.3f, 1000);
  view.position = eye;
  return view;
}

glm::vec3 Pixel(const Texture& t, int x, int y) {
  const Color c = t.GetPixel(x, y);
  return {c.r, c.g, c.b};
}

// How many pixels of two pictures of one size differ.
int DifferingPixels(const Texture& a, const Texture& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) count += a.GetPixel(x, y) != b.GetPixel(x, y);
  return count;
}

// The pixel where a view sees a world point.
glm::vec3 PixelAt(const Texture& t, const View& view, glm::vec3 world) {
  const glm::vec4 clip = view.projection * view.view * glm::vec4(world, 1);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return Pixel(t, static_cast<int>((ndc.x * 0.5f + 0.5f) * t.Width()),
               static_cast<int>((ndc.y * 0.5f + 0.5f) * t.Height()));
}

// The middle pixel of a screen of width x height that shows one item alone over black, seen
// from 2 m in front of the origin.
glm::vec3 CentreOverBlack(const DrawItem& item, int width, int height) {
  View view = LookFrom({0, 0, -2}, {0, 0, 0}, 90, float(width) / height);
  view.clear = ClearMode::SolidColor;
  view.background = {0, 0, 0, 1};
  Renderer::BeginFrame();
  Renderer::Render(view, std::span(&item, 1));
  Texture shot(1, 1);
  Renderer::ReadPixels(nullptr, shot);
  return Pixel(shot, width / 2, height / 2);
}

float Brightness(glm::vec3 c) { return c.r + c.g + c.b; }

// A red box on a green field under the default sun, looked at from above and behind.
class LitScene : public GlTest {
 protected:
  MeshPtr ground = Shapes::HeightField({400, 400}, 8, 8, {});
  MeshPtr box = Shapes::Box({2, 2, 2});
  Material grass{"Lit"}, paint{"Lit"};
  std::vector<DrawItem> items;
  Texture frame{1, 1};

  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    grass.color = {0.35f, 0.6f, 0.25f, 1};
    paint.color = {0.8f, 0.1f, 0.1f, 1};
    items.push_back({ground.get(), &grass});
    items.push_back({box.get(), &paint, glm::translate(glm::mat4(1), glm::vec3(0, 1, 0))});
  }
  void Draw(const View& view) {
    Renderer::BeginFrame();
    Renderer::Render(view, items);
    Renderer::ReadPixels(nullptr, frame);
  }
  // Adds a post to the scene, as items[2], and gives the view over it and the box, with shadows
  // out to 20 m.
  View WithPost() {
    items.push_back({post.get(), &paint});
    View view = LookFrom({0, 4, -10}, {0, 1, 0}, 60, float(kWidth) / kHeight);
    view.shadowDistance = 20;
    return view;
  }
  MeshPtr post = Shapes::Box({0.5f, 3, 0.5f});
};

TEST_F(LitScene, SkyBoxShadowAndFogShowWhereTheyShould) {
  Renderer::Env().sunDirection = glm::normalize(glm::vec3(0, 1, -1));  // behind the camera, high
  View view = LookFrom({0, 4, -10}, {0, 1, 0}, 60, float(kWidth) / kHeight);
  Draw(view);
  const glm::vec3 sky = Pixel(frame, kWidth / 2, kHeight - 2);
  EXPECT_GT(sky.b, sky.r) << "sky is blue at the top";
  const glm::vec3 boxFace = PixelAt(frame, view, {0, 1, -1.01f});
  EXPECT_GT(boxFace.r, 2 * boxFace.g) << "the box is red";
  EXPECT_GT(boxFace.r, 0.4f) << "and lit by the sun behind the camera";

  // The sun low behind the box throws its shadow towards the camera.
  Renderer::Env().sunDirection = glm::normalize(glm::vec3(0, 0.5f, 1));
  Draw(view);
  const glm::vec3 shaded = PixelAt(frame, view, {0, 0, -3});
  const glm::vec3 sunny = PixelAt(frame, view, {1.8f, 0, -3});
  EXPECT_LT(Brightness(shaded), 0.8f * Brightness(sunny)) << "the ground behind the box is shaded";

  // Far ground fades into the fog colour.
  Renderer::Env().fogStart = 10;
  Renderer::Env().fogEnd = 150;
  Draw(view);
  const glm::vec3 fog = Renderer::Env().fogColor;
  const glm::vec3 near = PixelAt(frame, view, {1.8f, 0, -4}),
                  far = PixelAt(frame, view, {3, 0, 120});
  EXPECT_LT(glm::length(far - fog), 0.75f * glm::length(near - fog));
}

// Boxes that could take shadows but stand past the map's reach keep the scene's shadowed program,
// which then shades them with no shadow: they look as they would through the program without
// shadows, which the driver is not made to hold as well.
TEST_F(LitScene, DrawsPastTheShadowsTakeTheShadowedProgramAndLookAsWithout) {
  const View view = WithPost();
  Renderer::Env().fogStrength = 1;
  Renderer::Env().fogStart = 30;
  MeshPtr far = Shapes::Box({6, 6, 6});
  Material metal{"Lit"};
  metal.color = {0.6f, 0.6f, 0.7f, 1};
  metal.SetFloat("_Metallic", 0.8f);
  for (float z : {60.f, 90.f, 120.f})
    items.push_back({far.get(), z == 90 ? &metal : &paint,
                     glm::translate(glm::mat4(1), glm::vec3(z / 10 - 9, 3, z))});
  namespace F = ShaderFeature;
  const auto& programs = Shader::Find("Lit")->GpuState().programs;
  Texture bare(1, 1);
  Renderer::PrepareScene(std::span(items).first(3));
  Renderer::BeginFrame();
  Renderer::Render(view, std::span(items).first(3));
  Renderer::ReadPixels(nullptr, bare);
  Renderer::PrepareScene(items);
  const std::array<uint32_t, 1 << F::Count> prepared = programs;
  Draw(view);
  EXPECT_EQ(programs, prepared) << "a draw compiled a program of its own";
  for (const uint32_t plain : {F::Fog, F::Fog | F::Metallic})
    EXPECT_EQ(programs[plain], 0u) << plain;
  EXPECT_NE(programs[F::Fog | F::Shadows], 0u);
  // Metal takes every tap through one program, wherever it lies.
  const uint32_t steel = F::Fog | F::Metallic | F::Shadows;
  EXPECT_EQ(programs[steel], 0u);
  EXPECT_NE(programs[steel | F::NearShadows], 0u);
  Texture shadowed(1, 1);
  Renderer::ReadPixels(nullptr, shadowed);
  // The same boxes taking no shadows at all, through the programs without them.
  for (std::size_t i = 3; i < items.size(); ++i) items[i].receiveShadows = false;
  Renderer::PrepareScene(items);
  Draw(view);
  EXPECT_NE(programs[F::Fog], 0u);
  EXPECT_NE(programs[F::Fog | F::Metallic], 0u);
  EXPECT_GT(DifferingPixels(shadowed, bare), 200) << "the boxes show";
  EXPECT_EQ(DifferingPixels(frame, shadowed), 0);
}

// A slab beside the shooter throws a shadow whose edge runs straight on the ground: the near map's
// texels are a few times finer than the far map's, in which alone the edge goes in steps.
TEST_F(LitScene, AShadowCloseByHasAnEvenEdge) {
  Renderer::Env().sunDirection = glm::normalize(glm::vec3(-0.5f, 1, -0.3f));
  MeshPtr slab = Shapes::Box({0.4f, 0.05f, 3});
  glm::mat4 at = glm::translate(glm::mat4(1), glm::vec3(-0.8f, 1.2f, 1.5f));
  items[1] = {slab.get(), &paint, glm::rotate(at, glm::radians(20.f), glm::vec3(0, 1, 0))};
  View view = LookFrom({0, 1.6f, -1}, {0, 0, 1.5f}, 60, float(kWidth) / kHeight);
  view.shadowDistance = 80;
  // How far the shadow's right edge strays from the straight line through it, in pixels: in each
  // row, where the ground turns from shaded to sunny, between the two by brightness.
  auto stray = [&] {
    Draw(view);
    const float sunny = Brightness(Pixel(frame, kWidth - 2, kHeight / 3));
    std::vector<glm::vec2> edge;
    for (int y = kHeight / 8; y < kHeight / 2; ++y) {
      float shaded = 1e9f;
      for (int x = 0; x < kWidth; ++x) shaded = std::min(shaded, Brightness(Pixel(frame, x, y)));
      const float middle = (shaded + sunny) / 2;
      for (int x = kWidth - 2; x > 0; --x) {
        const float a = Brightness(Pixel(frame, x, y)), b = Brightness(Pixel(frame, x + 1, y));
        if (a < middle && b >= middle) {
          edge.push_back({y, x + (middle - a) / (b - a)});  // row, column
          break;
        }
      }
    }
    EXPECT_GT(edge.size(), 60u) << "the edge crosses the rows looked at";
    // The least-squares line column = k row + c, and the farthest from it.
    glm::vec2 mean(0);
    for (glm::vec2 p : edge) mean += p / static_cast<float>(edge.size());
    float both = 0, rows = 0;
    for (glm::vec2 p : edge) {
      both += (p.x - mean.x) * (p.y - mean.y);
      rows += (p.x - mean.x) * (p.x - mean.x);
    }
    const float k = both / rows;
    float most = 0;
    for (glm::vec2 p : edge) most = std::max(most, std::abs(p.y - mean.y - k * (p.x - mean.x)));
    return most;
  };
  const float near = stray();
  Renderer::Settings().nearShadowDistance = 0;
  const float far = stray();
  EXPECT_LT(near, 2.5f);
  EXPECT_GT(far, 2 * near) << "the far map alone steps";
  Renderer::Settings().nearShadowDistance = RenderSettings().nearShadowDistance;
}

TEST_F(LitScene, AMaterialWithoutMetalIsNotMetalAfterOneWith) {
  const View view = LookFrom({0, 5, -10}, {0, 1, 0}, 40, float(kWidth) / kHeight);
  Draw(view);
  const glm::vec3 alone = PixelAt(frame, view, {0, 1, -1});
  // Twice in a frame, so the box follows the metal ground whatever order the draws take.
  grass.SetFloat("_Metallic", 1);
  grass.SetFloat("_Glossiness", 0.2f);
  Renderer::BeginFrame();
  Renderer::Render(view, items);
  Renderer::Render(view, items);
  Renderer::ReadPixels(nullptr, frame);
  const glm::vec3 after = PixelAt(frame, view, {0, 1, -1});
  EXPECT_GT(alone.r, 0.3f) << "the box's front face is in view";
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(after[c], alone[c], 0.02f) << "channel " << c;
}

TEST_F(LitScene, LeavingOutTheShaderPartsADrawDoesNotShowChangesNoPixel) {
  // A checked, textured field through the fog; a plain box by the camera, nearer than the fog
  // and inside the shadow map; a metal box far out in the fog and beyond the map. Seen standing,
  // where the field by the eye takes the near map, and through a lens at the box's shadow, which
  // magnifies the far map.
  auto checks = std::make_shared<Texture>(2, 2, Color::White());
  checks->SetPixel(0, 0, {0.5f, 0.5f, 0.5f, 1});
  checks->SetPixel(1, 1, {0.5f, 0.5f, 0.5f, 1});
  grass.mainTexture = checks;
  grass.textureScale = {40, 40};
  Material steel{"Lit"};
  steel.color = {0.6f, 0.65f, 0.7f, 1};
  steel.SetFloat("_Metallic", 0.8f);
  steel.SetFloat("_Glossiness", 0.5f);
  MeshPtr tower = Shapes::Box({6, 20, 6});
  items.push_back({tower.get(), &steel, glm::translate(glm::mat4(1), glm::vec3(8, 10, 70))});
  Renderer::Env().sunDirection = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.5f));
  Renderer::Env().fogStart = 20;
  Renderer::Env().fogEnd = 200;
  View standing = LookFrom({0, 4, -10}, {0, 2, 20}, 60, float(kWidth) / kHeight);
  View lens = LookFrom({0, 4, -10}, {1.2f, 0, 1.6f}, 3, float(kWidth) / kHeight);
  standing.shadowDistance = lens.shadowDistance = 15;
  Texture leanStanding(1, 1), leanLens(1, 1);
  Draw(standing);
  Renderer::ReadPixels(nullptr, leanStanding);
  Draw(lens);
  Renderer::ReadPixels(nullptr, leanLens);

  // The same sources with every part always on.
  const ShaderPtr lit = Shader::Find("Lit");
  std::string all;
  for (const char* name : ShaderFeature::kNames)
    all += fmt::format("#ifndef {0}\n#define {0}\n#endif\n", name);
  auto whole =
      std::make_shared<Shader>("Lit whole", all + lit->VertexSource(), all + lit->FragmentSource());
  for (Material* material : {&grass, &paint, &steel}) material->SetShader(whole);
  for (const View* view : {&standing, &lens}) {
    Draw(*view);
    const Texture& before = view == &lens ? leanLens : leanStanding;
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        differ += glm::length(Pixel(frame, x, y) - Pixel(before, x, y)) > 0.01f;
    EXPECT_EQ(differ, 0) << (view == &lens ? "through the lens" : "standing");
  }
  Draw(standing);
  const glm::vec3 towerFace = PixelAt(frame, standing, {8, 10, 66.9f});
  EXPECT_GT(towerFace.b, 0.3f) << "the tower is in view";
}

// A post walks past the box and then the box goes: each frame's shadows must be those of a first
// drawing of that frame, whether the map was kept from the frames before or drawn again.
TEST_F(LitScene, KeptShadowsOfStillCastersMatchAFreshDrawing) {
  Renderer::Env().sunDirection = glm::normalize(glm::vec3(0.3f, 0.5f, 1));
  View view = WithPost();
  auto place = [&](int step) {
    items[2].model = glm::translate(glm::mat4(1), glm::vec3(-4 + 1.3f * step, 1.5f, -1));
  };
  constexpr int kSteps = 5;
  // Each state drawn first, as after a scene's preparation.
  std::vector<std::unique_ptr<Texture>> fresh;
  auto keep = [&](std::vector<std::unique_ptr<Texture>>& into) {
    into.push_back(std::make_unique<Texture>(1, 1));
    Renderer::ReadPixels(nullptr, *into.back());
  };
  for (int step = 0; step <= kSteps; ++step) {
    place(step);
    if (step == kSteps) items.erase(items.begin() + 1);
    Renderer::PrepareScene(items);
    Draw(view);
    keep(fresh);
  }
  // The same states in a row, the first held for four frames.
  items.insert(items.begin() + 1, {box.get(), &paint, glm::translate(glm::mat4(1), {0, 1, 0})});
  place(0);
  Renderer::PrepareScene(items);
  std::vector<std::unique_ptr<Texture>> kept;
  for (int frame = 0; frame < 4; ++frame) Draw(view);
  EXPECT_EQ(Renderer::Stats().shadowDrawCalls, 0) << "nothing moved";
  keep(kept);
  for (int step = 1; step <= kSteps; ++step) {
    place(step);
    if (step == kSteps) items.erase(items.begin() + 1);
    Draw(view);
    if (step == 2)
      EXPECT_EQ(Renderer::Stats().shadowDrawCalls, 2) << "the ground where it stood, the post";
    keep(kept);
  }
  for (int step = 0; step <= kSteps; ++step) {
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        differ += Pixel(*fresh[step], x, y) != Pixel(*kept[step], x, y);
    EXPECT_EQ(differ, 0) << "step " << step;
  }
  // The post's shadow did show, and moved.
  int moved = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) moved += Pixel(*fresh[0], x, y) != Pixel(*fresh[2], x, y);
  EXPECT_GT(moved, 100);
}

// What sways by the eye, as the rifle does, is drawn into the near map alone: the far map stands
// while it moves, and each frame is as a first drawing of it would be.
TEST_F(LitScene, ACasterSwayingByTheEyeLeavesTheFarMapStanding) {
  Renderer::Env().sunDirection = glm::normalize(glm::vec3(0.3f, 0.8f, 0.5f));
  MeshPtr rifle = Shapes::Box({0.1f, 0.1f, 0.6f});
  items.push_back({rifle.get(), &paint});
  const View view = LookFrom({0, 2, -10}, {0, 0, -4}, 60, float(kWidth) / kHeight);
  auto place = [&](int step) {
    items[2].model = glm::translate(glm::mat4(1), glm::vec3(0.3f + 0.05f * step, 0.8f, -7));
  };
  constexpr int kSteps = 3;
  std::vector<std::unique_ptr<Texture>> fresh, kept;
  auto keep = [&](std::vector<std::unique_ptr<Texture>>& into) {
    into.push_back(std::make_unique<Texture>(1, 1));
    Renderer::ReadPixels(nullptr, *into.back());
  };
  for (int step = 0; step <= kSteps; ++step) {
    place(step);
    Renderer::PrepareScene(items);
    Draw(view);
    keep(fresh);
  }
  place(0);
  Renderer::PrepareScene(items);
  Draw(view);
  EXPECT_GT(Renderer::Stats().shadowDrawCalls, 0) << "the first frame draws the far map";
  keep(kept);
  for (int step = 1; step <= kSteps; ++step) {
    place(step);
    Draw(view);
    EXPECT_EQ(Renderer::Stats().shadowDrawCalls, 0) << "step " << step;
    // The first move draws the still layer again without the rifle; then the rifle alone.
    EXPECT_EQ(Renderer::Stats().nearShadowDrawCalls, step == 1 ? 3 : 1) << "step " << step;
    keep(kept);
  }
  for (int step = 0; step <= kSteps; ++step)
    EXPECT_EQ(DifferingPixels(*fresh[step], *kept[step]), 0) << "step " << step;
  // The rifle's shadow shows.
  place(0);
  items[2].castShadows = false;
  Renderer::PrepareScene(items);
  Draw(view);
  EXPECT_GT(DifferingPixels(frame, *fresh[0]), 20);
}

// The near map stands while nothing in it moves. A caster that moves is drawn over the layer of
// those that stand whenever it has strayed by a quarter of a texel from where the map has it, and
// joins that layer once it has stood for half a second; a light that moves has the layer drawn
// again. Each frame is as a first drawing of it would be, but for the shadow of a caster that has
// strayed by less.
TEST_F(LitScene, TheNearMapDrawsOnlyWhatMoves) {
  const glm::vec3 suns[] = {glm::normalize(glm::vec3(0.3f, 0.8f, 0.5f)),
                            glm::normalize(glm::vec3(0.4f, 0.8f, 0.5f))};
  MeshPtr rifle = Shapes::Box({0.1f, 0.1f, 0.6f});
  items.push_back({rifle.get(), &paint});
  const View view = LookFrom({0, 2, -10}, {0, 0, -4}, 60, float(kWidth) / kHeight);
  auto set = [&](float place, int sun) {
    items[2].model = glm::translate(glm::mat4(1), glm::vec3(0.3f + place, 0.8f, -7));
    Renderer::Env().sunDirection = suns[sun];
  };
  struct Step {
    const char* what;
    float place;  // metres to the side
    int sun, frames, draws;
    int held = -1;  // the step whose shadow of the rifle the map still holds, if not this one's
  } steps[] = {
      {"the first frame draws every caster", 0, 0, 1, 3},
      {"nothing moves", 0, 0, 1, 0},
      {"the rifle moves: the layer without it, then the rifle", 0.05f, 0, 1, 3},
      {"it moves on: the rifle alone", 0.1f, 0, 1, 1},
      {"it strays by a millimetre: the map holds it", 0.101f, 0, 1, 0, 3},
      {"and by another", 0.102f, 0, 1, 0, 3},
      {"it stands for half a second", 0.102f, 0, 14, 0, 3},
      {"then it joins the layer", 0.102f, 0, 1, 3},
      {"and nothing is drawn", 0.102f, 0, 1, 0},
      {"the sun moves", 0.102f, 1, 1, 3},
      {"and stands", 0.102f, 1, 1, 0},
  };
  // Each state drawn first, as after a scene's preparation.
  std::vector<std::unique_ptr<Texture>> fresh;
  for (const Step& step : steps) {
    set(step.place, step.sun);
    Renderer::PrepareScene(items);
    Draw(view);
    fresh.push_back(std::make_unique<Texture>(1, 1));
    Renderer::ReadPixels(nullptr, *fresh.back());
  }
  set(0, 0);
  Renderer::PrepareScene(items);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    set(step.place, step.sun);
    for (int n = 0; n < step.frames; ++n) {
      Draw(view);
      EXPECT_EQ(Renderer::Stats().nearShadowDrawCalls, step.draws) << step.what << ", frame " << n;
    }
    if (step.held < 0) {
      EXPECT_EQ(DifferingPixels(frame, *fresh[i]), 0) << step.what;
    } else {
      // The rifle shows where it is: only its shadow lags, nearer what a fresh drawing gives
      // than the drawing of where the shadow was made.
      EXPECT_LT(DifferingPixels(frame, *fresh[i]), DifferingPixels(*fresh[step.held], *fresh[i]))
          << step.what;
    }
  }
  // The rifle's shadow moved with it.
  EXPECT_GT(DifferingPixels(*fresh[0], *fresh[3]), 20);
}

// A caster behind the view whose shadow falls away from it, as the shooter's behind the bullet's
// camera, is left out of the far map: its moving draws nothing, and no pixel changes for it.
TEST_F(LitScene, ACasterWhoseShadowNoViewSeesLeavesTheFarMapStanding) {
  Renderer::Env().sunDirection = glm::normalize(glm::vec3(0.2f, 0.6f, 1));  // ahead, low
  View view = WithPost();
  Texture alone(1, 1);
  items[2].castShadows = false;
  Renderer::PrepareScene(items);
  Draw(view);
  Renderer::ReadPixels(nullptr, alone);
  items[2].castShadows = true;
  Renderer::PrepareScene(items);
  for (int step = 0; step < 4; ++step) {
    items[2].model = glm::translate(glm::mat4(1), glm::vec3(0.4f * step, 1.5f, -13));
    Draw(view);
    if (step > 0) EXPECT_EQ(Renderer::Stats().shadowDrawCalls, 0) << "step " << step;
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) differ += Pixel(frame, x, y) != Pixel(alone, x, y);
    EXPECT_EQ(differ, 0) << "step " << step;
  }
  // Turned round, with no near map to take it, the view sees its shadow, and the map is drawn for
  // it as it moves.
  Renderer::Settings().nearShadowDistance = 0;
  view = LookFrom({0, 4, -10}, {0, 1, -20}, 60, float(kWidth) / kHeight);
  view.shadowDistance = 20;
  Draw(view);
  items[2].model = glm::translate(glm::mat4(1), glm::vec3(0, 1.5f, -13));
  Draw(view);
  EXPECT_GT(Renderer::Stats().shadowDrawCalls, 0);
  Renderer::Settings().nearShadowDistance = RenderSettings().nearShadowDistance;
}

// Under the same light, a caster that comes into sight is drawn over the map as it stands, one
// that goes from where no view sees its shadow leaves the map standing, and one that goes from
// where its shadow shows has the map drawn again where it stood, with what else casts there: each
// frame is as a first drawing of it would be.
TEST_F(LitScene, CastersComingAndGoingGiveTheShadowsOfAFreshDrawing) {
  Renderer::Env().sunDirection = glm::normalize(glm::vec3(0.2f, 0.6f, 1));  // ahead, low
  View view = WithPost();
  struct Step {
    const char* what;
    glm::vec3 at;
    int draws;  // into the far map
  } steps[] = {
      {"behind the view, its shadow unseen", {0, 1.5f, -13}, -1},
      {"into sight", {-2, 1.5f, 2}, 1},
      {"behind the view again: the ground drawn again where it stood", {0.4f, 1.5f, -13}, 1},
      {"on behind the view", {0.8f, 1.5f, -13}, 0},
  };
  auto place = [&](const Step& step) { items[2].model = glm::translate(glm::mat4(1), step.at); };
  std::vector<std::unique_ptr<Texture>> fresh;
  for (const Step& step : steps) {
    place(step);
    Renderer::PrepareScene(items);
    Draw(view);
    fresh.push_back(std::make_unique<Texture>(1, 1));
    Renderer::ReadPixels(nullptr, *fresh.back());
  }
  EXPECT_GT(DifferingPixels(*fresh[0], *fresh[1]), 100) << "the post and its shadow show";
  Renderer::PrepareScene(items);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    place(steps[i]);
    Draw(view);
    if (steps[i].draws >= 0)
      EXPECT_EQ(Renderer::Stats().shadowDrawCalls, steps[i].draws) << steps[i].what;
    EXPECT_EQ(DifferingPixels(frame, *fresh[i]), 0) << steps[i].what;
  }
}

TEST_F(LitScene, CullingMaskAndSolidClearLeaveTheBackground) {
  items[1].layer = 5;
  View view = LookFrom({0, 4, -10}, {0, 1, 0}, 60, float(kWidth) / kHeight);
  view.clear = ClearMode::SolidColor;
  view.background = {0, 0, 1, 1};
  view.cullingMask = ~(1u << 5);
  Draw(view);
  const glm::vec3 where = PixelAt(frame, view, {0, 1, -1.01f});
  EXPECT_LT(where.r, where.g) << "the box on a masked layer is not drawn";
  const glm::vec3 top = Pixel(frame, kWidth / 2, kHeight - 2);
  EXPECT_NEAR(top.b, 1, 0.01);
  EXPECT_NEAR(top.r, 0, 0.01);
}

TEST_F(GlTest, NarrowLensKeepsFacesOneCentimetreApartAt120Metres) {
  MeshPtr plate = Shapes::Box({1, 1, 0.001f});
  Material front{"Unlit"}, back{"Unlit"};
  front.color = {1, 0, 0, 1};
  back.color = {0, 0, 1, 1};
  for (bool frontFirst : {true, false}) {
    const glm::mat4 nearPose = glm::translate(glm::mat4(1), glm::vec3(0, 0, 120));
    const glm::mat4 farPose = glm::translate(glm::mat4(1), glm::vec3(0, 0, 120.01f));
    std::vector<DrawItem> items = {{plate.get(), &front, nearPose}, {plate.get(), &back, farPose}};
    if (!frontFirst) std::swap(items[0], items[1]);
    for (float fov : {0.2f, 10.f, 70.f}) {
      View view = LookFrom({0, 0, 0}, {0, 0, 1}, fov, float(kWidth) / kHeight);
      Renderer::BeginFrame();
      Renderer::Render(view, items);
      Texture frame(1, 1);
      Renderer::ReadPixels(nullptr, frame);
      const glm::vec3 c = Pixel(frame, kWidth / 2, kHeight / 2);
      EXPECT_GT(c.r, 0.9f) << "fov " << fov;
      EXPECT_LT(c.b, 0.1f) << "fov " << fov;
    }
  }
}

TEST_F(GlTest, CameraDrawsIntoATextureThatAMaterialShows) {
  RenderTexture lens(64, 64, 16);
  MeshPtr box = Shapes::Box({1, 1, 1});
  Material green{"Unlit"};
  green.color = {0, 1, 0, 1};
  View inner = LookFrom({0, 0, -3}, {0, 0, 0}, 30, 1);
  inner.target = &lens;
  inner.clear = ClearMode::SolidColor;
  inner.background = {1, 1, 0, 1};
  DrawItem cube{box.get(), &green};
  Renderer::BeginFrame();
  Renderer::Render(inner, std::span(&cube, 1));
  Texture read(1, 1);
  Renderer::ReadPixels(&lens, read);
  EXPECT_EQ(read.Width(), 64);
  EXPECT_GT(read.GetPixel(32, 32).g, 0.9f);
  EXPECT_LT(read.GetPixel(32, 32).r, 0.1f);
  EXPECT_GT(read.GetPixel(1, 1).r, 0.9f) << "cleared to yellow around the box";

  // The texture on a screen-filling plate seen by the main camera.
  Material glass{"Unlit"};
  glass.mainTexture = std::shared_ptr<Texture>(&lens, [](Texture*) {});
  MeshPtr plate = Shapes::Box({4, 4, 0.01f});
  View outer = LookFrom({0, 0, -2}, {0, 0, 0}, 90, float(kWidth) / kHeight);
  DrawItem shown{plate.get(), &glass};
  Renderer::Render(outer, std::span(&shown, 1));
  Texture frame(1, 1);
  Renderer::ReadPixels(nullptr, frame);
  EXPECT_GT(frame.GetPixel(kWidth / 2, kHeight / 2).g, 0.9f);
}

// A warming view, into a target or onto the screen, leaves every pixel as it was, clears
// nothing and counts no draw; the view then drawn for real shows what it would have without it.
TEST_F(GlTest, AWarmingViewDrawsNothing) {
  RenderTexture lens(64, 64, 16);
  MeshPtr box = Shapes::Box({1, 1, 1});
  Material green{"Unlit"}, red{"Unlit"};
  green.color = {0, 1, 0, 1};
  red.color = {1, 0, 0, 1};
  const DrawItem cube{box.get(), &green}, other{box.get(), &red};
  View onScreen = LookFrom({0, 0, -3}, {0, 0, 0}, 30, float(kWidth) / kHeight);
  onScreen.clear = ClearMode::SolidColor;
  onScreen.background = {1, 1, 0, 1};
  View inLens = onScreen;
  inLens.projection = PerspectiveProjection(30, 1, 0.3f, 1000);
  inLens.target = &lens;
  inLens.round = true;
  Renderer::BeginFrame();
  for (const View& view : {onScreen, inLens}) Renderer::Render(view, std::span(&cube, 1));
  Texture screenBefore(1, 1), lensBefore(1, 1);
  Renderer::ReadPixels(nullptr, screenBefore);
  Renderer::ReadPixels(&lens, lensBefore);

  for (View view : {onScreen, inLens}) {
    view.warm = true;
    view.background = {0, 0, 1, 1};
    for (int frame = 0; frame < 3; ++frame) {
      Renderer::BeginFrame();
      Renderer::Render(view, std::span(&other, 1));
      EXPECT_EQ(Renderer::Stats().drawCalls, 0);
      EXPECT_EQ(Renderer::Stats().views, 0);
    }
  }
  Texture screenAfter(1, 1), lensAfter(1, 1);
  Renderer::ReadPixels(nullptr, screenAfter);
  Renderer::ReadPixels(&lens, lensAfter);
  EXPECT_EQ(DifferingPixels(screenBefore, screenAfter), 0);
  EXPECT_EQ(DifferingPixels(lensBefore, lensAfter), 0);

  Renderer::BeginFrame();
  Renderer::Render(inLens, std::span(&other, 1));
  EXPECT_EQ(Renderer::Stats().drawCalls, 1);
  Texture lensDrawn(1, 1);
  Renderer::ReadPixels(&lens, lensDrawn);
  EXPECT_GT(lensDrawn.GetPixel(32, 32).r, 0.9f);
  EXPECT_LT(lensDrawn.GetPixel(32, 32).g, 0.1f);
}

TEST_F(GlTest, ATargetNothingHasDrawnIntoYetLeavesTheScreenBound) {
  RenderTexture lens(64, 64, 16);
  Material glass{"Unlit"}, green{"Unlit"};
  glass.mainTexture = std::shared_ptr<Texture>(&lens, [](Texture*) {});
  green.color = {0, 1, 0, 1};
  MeshPtr box = Shapes::Box({1, 1, 1});
  // The glass is nearer, so it is drawn first.
  std::vector<DrawItem> items = {
      {box.get(), &glass, glm::translate(glm::mat4(1), glm::vec3(-1, 0, 0))},
      {box.get(), &green, glm::translate(glm::mat4(1), glm::vec3(0, 0, 3))}};
  View view = LookFrom({0, 0, -3}, {0, 0, 3}, 60, float(kWidth) / kHeight);
  view.clear = ClearMode::SolidColor;
  view.background = {0, 0, 1, 1};
  Renderer::BeginFrame();
  Renderer::Render(view, items);
  Texture frame(1, 1);
  Renderer::ReadPixels(nullptr, frame);
  EXPECT_GT(PixelAt(frame, view, {0, 0, 2.5f}).g, 0.9f);
}

// A plate that fills the screen, drawn through a sheet over black, so that a pixel shows as bright
// as it is opaque.
struct SheetOnScreen {
  static constexpr int kWidth = GlTest::kWidth, kHeight = GlTest::kHeight;
  explicit SheetOnScreen(std::shared_ptr<Texture> sheet) : sheet(std::move(sheet)) {
    this->sheet->mipmaps = false;
    this->sheet->filter = TextureFilter::Point;
    glass.mainTexture = this->sheet;
    view.clear = ClearMode::SolidColor;
    view.background = {0, 0, 0, 1};
  }
  // The distinct shades down the middle of the screen, from the red channel, in quarters.
  std::set<int> Shades() {
    DrawItem shown{plate.get(), &glass};
    Renderer::BeginFrame();
    Renderer::Render(view, std::span(&shown, 1));
    Texture frame(1, 1);
    Renderer::ReadPixels(nullptr, frame);
    std::set<int> seen;
    for (int y = 0; y < kHeight; ++y)
      seen.insert(static_cast<int>(std::lround(frame.GetPixel(kWidth / 2, y).r * 4)));
    return seen;
  }
  std::shared_ptr<Texture> sheet;
  Material glass{"UnlitTransparent"};
  MeshPtr plate = Shapes::Box({4, 4, 0.01f});
  View view = LookFrom({0, 0, -2}, {0, 0, 0}, 90, float(kWidth) / kHeight);
};

// A strip of rows marked as changed is all that goes to the GPU again, in its place; a change
// of the whole texture sends all of it. Rows written outside the strip show only then.
TEST_F(GlTest, ChangedRowsReachTheScreenAndOnlyThey) {
  for (bool alphaOnly : {false, true}) {
    auto sheet = std::make_shared<Texture>(4, 8, Color{1, 1, 1, 0.25f});
    sheet->alphaOnly = alphaOnly;
    SheetOnScreen screen(sheet);
    const std::set<int> before = screen.Shades();
    auto paint = [&](int row, float alpha) {
      for (int x = 0; x < 4; ++x) sheet->SetPixel(x, row, {1, 1, 1, alpha});
    };
    paint(2, 1);
    paint(6, 0.5f);
    sheet->ApplyRows(2, 3);
    const std::set<int> strip = screen.Shades();
    sheet->Apply();
    const std::set<int> whole = screen.Shades();
    SCOPED_TRACE(alphaOnly ? "alpha only" : "colour");
    // Shades as the screen shows them: a quarter, a half and whole opacity come out at 2, 3, 4.
    EXPECT_EQ(before, (std::set<int>{2}));
    EXPECT_EQ(strip, (std::set<int>{2, 4})) << "the strip's row, and not the row outside it";
    EXPECT_EQ(whole, (std::set<int>{2, 3, 4}));
  }
}

// A sheet whose alpha lives on the GPU alone shows clear, then each block written into it and
// what it held before; a new context finds it clear again.
TEST_F(GlTest, ASheetOnTheGpuAloneShowsEachBlockWrittenIntoIt) {
  auto sheet = std::make_shared<Texture>(1, 1);
  sheet->ClearOnGpu(4, 8);
  SheetOnScreen screen(sheet);
  auto shades = [&] { return screen.Shades(); };
  EXPECT_EQ(shades(), (std::set<int>{0}));
  const uint8_t opaque[4] = {255, 255, 255, 255}, half[4] = {128, 128, 128, 128};
  sheet->WriteAlpha(0, 2, 4, 1, opaque, 4);
  EXPECT_EQ(shades(), (std::set<int>{0, 4}));
  sheet->WriteAlpha(0, 6, 4, 1, half, 4);
  EXPECT_EQ(shades(), (std::set<int>{0, 3, 4})) << "the block before it stays";
  EXPECT_TRUE(sheet->WrittenBlocks().empty()) << "let go once sent";
  Renderer::Stop();
  ASSERT_TRUE(Renderer::Start(kWidth, kHeight));
  EXPECT_EQ(shades(), (std::set<int>{0}));
}

TEST_F(GlTest, BrokenShaderIsLoggedByNameAndDrawsPlain) {
  const int missingBefore = Log::MissingCount();
  auto shader = std::make_shared<Shader>("Broken", "void main() { nonsense }", "void main() {}");
  Material broken("Unlit");
  broken.SetShader(shader);
  broken.color = {1, 0, 1, 1};
  // A material whose shader cannot be found by name stands in as unlit.
  Material lost("NoSuchShader");
  EXPECT_EQ(Log::MissingCount(), missingBefore + 1);
  lost.color = {1, 0, 1, 1};
  MeshPtr box = Shapes::Box({1, 1, 1});
  View view = LookFrom({0, 0, -3}, {0, 0, 0}, 40, float(kWidth) / kHeight);
  for (Material* material : {&broken, &lost}) {
    DrawItem item{box.get(), material};
    Renderer::BeginFrame();
    Renderer::Render(view, std::span(&item, 1));
    Texture frame(1, 1);
    Renderer::ReadPixels(nullptr, frame);
    EXPECT_GT(frame.GetPixel(kWidth / 2, kHeight / 2).r, 0.9f) << material->GetShader()->Name();
  }
  EXPECT_EQ(Log::MissingCount(), missingBefore + 2) << "the broken one is logged once";
}

}  // namespace
}  // namespace brisvane

namespace brisvane {
namespace {

// What was uploaded for one context is made again for the next, as when a phone loses its GL.
using testing::GlTest;

TEST_F(GlTest, ANewContextUploadsEverythingAgain) {
  MeshPtr box = Shapes::Box({1, 1, 1});
  Material paint("Unlit");
  paint.color = {0, 1, 0, 1};
  DrawItem item{box.get(), &paint};
  View view;
  view.view = glm::lookAt(glm::vec3(0, 0, -3), glm::vec3(0), glm::vec3(0, 1, 0));
  view.projection = PerspectiveProjection(40, float(kWidth) / kHeight, 0.3f, 100);
  view.clear = ClearMode::SolidColor;
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      Renderer::Stop();
      ASSERT_TRUE(Renderer::Start(kWidth, kHeight));
    }
    Renderer::BeginFrame();
    Renderer::Render(view, std::span(&item, 1));
    Texture frame(1, 1);
    Renderer::ReadPixels(nullptr, frame);
    EXPECT_GT(frame.GetPixel(kWidth / 2, kHeight / 2).g, 0.9f) << "round " << round;
  }
}

}  // namespace
}  // namespace brisvane

namespace brisvane {
namespace {

using testing::GlTest;

std::vector<uint32_t> ProgramsOf(const Shader& shader) {
  const auto& programs = shader.GpuState().programs;
  return {programs.begin(), programs.end()};
}

// Shaders of the same sources that differ in how they draw are one program to the driver, which
// stays while any of them does.
TEST_F(GlTest, ShadersOfTheSameSourcesShareTheirPrograms) {
  const std::shared_ptr<Shader> unlit = Shader::Find("Unlit");
  EXPECT_EQ(&Shader::Find("UnlitTransparent")->GpuState(), &unlit->GpuState());
  auto twin = std::make_shared<Shader>("Twin", unlit->VertexSource(), unlit->FragmentSource());
  twin->lit = false;
  MeshPtr box = Shapes::Box({1, 1, 1});
  Material paint("Unlit");
  paint.SetShader(twin);
  paint.color = {0, 1, 0, 1};
  const DrawItem item{box.get(), &paint};
  EXPECT_GT(CentreOverBlack(item, kWidth, kHeight).g, 0.9f);
  const uint32_t program = ProgramsOf(*unlit)[0];
  EXPECT_NE(program, 0u);
  twin.reset();
  paint.SetShader(unlit);
  EXPECT_GT(CentreOverBlack(item, kWidth, kHeight).g, 0.9f) << "the twin took the program along";
  EXPECT_EQ(ProgramsOf(*unlit)[0], program);
}

// A new scene's preparation makes every program its views will ask for and lets go of the ones
// the scene before used alone.
TEST_F(GlTest, PreparingASceneCompilesWhatItsViewsNeedAndReleasesTheRest) {
  // Of sources of its own: shaders of the same sources share their programs.
  auto oldShader = std::make_shared<Shader>("OldRange", Shader::Find("Lit")->VertexSource(),
                                            Shader::Find("Lit")->FragmentSource() + "// old\n");
  auto newShader = std::make_shared<Shader>("NewRange", Shader::Find("Lit")->VertexSource(),
                                            Shader::Find("Lit")->FragmentSource());
  Material oldPaint("Lit"), newPaint("Lit");
  oldPaint.SetShader(oldShader);
  newPaint.SetShader(newShader);
  newPaint.color = {0.9f, 0.2f, 0.2f, 1};
  MeshPtr ground = Shapes::HeightField({400, 400}, 8, 8, {});
  MeshPtr box = Shapes::Box({2, 2, 2});
  std::vector<DrawItem> before{{box.get(), &oldPaint}};
  std::vector<DrawItem> after{{ground.get(), &newPaint}, {box.get(), &newPaint}};
  Renderer::Env().fogStrength = 1;
  Renderer::Env().fogStart = 30;

  const View near = LookFrom({0, 4, -8}, {0, 1, 0}, 40, float(kWidth) / kHeight);
  const View lens = LookFrom({0, 4, -8}, {0, 0, 150}, 2, float(kWidth) / kHeight);
  Renderer::PrepareScene(before);
  Renderer::BeginFrame();
  Renderer::Render(near, before);
  ASSERT_NE(ProgramsOf(*oldShader), std::vector<uint32_t>(1 << ShaderFeature::Count, 0u));

  const uint32_t widgets = ProgramsOf(*Shader::Find("UnlitTransparent"))[0];
  Renderer::PrepareScene(after);
  EXPECT_EQ(ProgramsOf(*oldShader), std::vector<uint32_t>(1 << ShaderFeature::Count, 0u));
  // The interface draws over every scene: its program is kept, not made again at its next draw.
  EXPECT_NE(widgets, 0u);
  EXPECT_EQ(widgets, ProgramsOf(*Shader::Find("Unlit"))[0]) << "one program for the same sources";
  EXPECT_EQ(ProgramsOf(*Shader::Find("UnlitTransparent"))[0], widgets);
  // A world's particles are made with it too, though they draw nothing until they emit.
  EXPECT_NE(ProgramsOf(*Shader::Find("Particles"))[ShaderFeature::Fog], 0u);
  const std::vector<uint32_t> prepared = ProgramsOf(*newShader);
  // In fog every draw takes it, the box by the camera too: one program less for each set. Draws
  // that may take shadows take a shadowed one wherever they lie, the far ground too.
  for (uint32_t features = 0; features < prepared.size(); ++features)
    if (!(features & ShaderFeature::Fog)) EXPECT_EQ(prepared[features], 0u) << features;
  EXPECT_EQ(prepared[ShaderFeature::Fog], 0u);
  EXPECT_NE(prepared[ShaderFeature::Fog | ShaderFeature::Shadows], 0u);
  for (const View& view : {near, lens}) {
    Renderer::BeginFrame();
    Renderer::Render(view, after);
    EXPECT_EQ(ProgramsOf(*newShader), prepared) << "a view compiled a program of its own";
  }
  // A released program is made again when it is drawn with once more.
  Texture frame(1, 1);
  Renderer::BeginFrame();
  Renderer::Render(near, after);
  Renderer::ReadPixels(nullptr, frame);
  const glm::vec3 painted = PixelAt(frame, near, {0, 1, 0});
  oldPaint.color = newPaint.color;
  Renderer::BeginFrame();
  Renderer::Render(near, before);
  Renderer::ReadPixels(nullptr, frame);
  EXPECT_NEAR(glm::distance(PixelAt(frame, near, {0, 1, 0}), painted), 0, 0.02f);
  Renderer::Env() = {};
}

}  // namespace
}  // namespace brisvane

namespace brisvane {
namespace {

using testing::GlTest;

// Vertex colours go to the GPU in half floats; a mesh that lets its data go draws on from the
// GPU's copy, and in a new context draws nothing rather than buffers it no longer has.
// A chunk of scattered copies draws its far copies where its largest copy, at the chunk's nearest
// point, would span fewer pixels in radius than its limit: nearer, larger (scaled by its matrix) or
// through a narrow lens, the fine ones.
TEST_F(GlTest, ScatteredCopiesGoFarWhereTheLargestIsAFewPixels) {
  auto copies = std::make_shared<Mesh>();
  MeshPtr box = Shapes::Box({1, 1, 1});
  for (float x : {-4.f, 4.f}) copies->Append(*box, glm::translate(glm::mat4(1), {x, 0, 0}));
  auto far = std::make_shared<Mesh>();
  far->Append(*box);
  copies->coarse = far;
  copies->coarseRadius = 0.5f;
  copies->coarsePixels = 8;
  Material plain("Unlit");
  struct Case {
    float distance, fov, scale;
    bool far;
  };
  // 60 degrees over 320 rows: 0.5 m at a nearest point d away spans 138.6 / d pixels; the
  // chunk's ball is 4.53 m (9.06 m scaled twice).
  for (const Case c : {Case{20, 60, 1, false}, Case{25, 60, 1, true}, Case{30, 60, 2, false},
                       Case{50, 60, 2, true}, Case{25, 5, 1, false}}) {
    const DrawItem item{copies.get(), &plain, glm::scale(glm::mat4(1), glm::vec3(c.scale))};
    const View view = LookFrom({0, 0, -c.distance}, {0, 0, 0}, c.fov, float(kWidth) / kHeight);
    Renderer::BeginFrame();
    Renderer::Render(view, std::span(&item, 1));
    EXPECT_EQ(Renderer::Stats().triangles, c.far ? 12 : 24)
        << c.distance << " m, " << c.fov << " degrees, scaled " << c.scale;
  }
}

TEST_F(GlTest, PackedVerticesDrawTheirColourAndAReleasedMeshDrawsOn) {
  MeshPtr box = Shapes::Box({1, 1, 1});
  box->SetColor({0.2f, 0.4f, 0.6f, 1});
  box->ReleaseAfterUpload();
  Material plain("Unlit");
  DrawItem item{box.get(), &plain};
  View view = LookFrom({0, 0, -3}, {0, 0, 0}, 40, float(kWidth) / kHeight);
  view.clear = ClearMode::SolidColor;
  view.background = {0, 0, 0, 1};
  for (int frame = 0; frame < 3; ++frame) {
    if (frame == 2) {
      Renderer::Stop();
      ASSERT_TRUE(Renderer::Start(kWidth, kHeight));
    }
    Renderer::BeginFrame();
    Renderer::Render(view, std::span(&item, 1));
    Texture shot(1, 1);
    Renderer::ReadPixels(nullptr, shot);
    const glm::vec3 middle = Pixel(shot, kWidth / 2, kHeight / 2);
    EXPECT_TRUE(box->vertices.empty()) << "frame " << frame;
    const glm::vec3 expected = frame < 2 ? glm::vec3(0.2f, 0.4f, 0.6f) : glm::vec3(0);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(middle[c], expected[c], 1.5f / 255) << "frame " << frame;
  }
}

// The bytes a vertex that the driver holds for a mesh's vertex buffer.
int BytesPerVertex(const Mesh& mesh, std::size_t vertices) {
  GLint size = 0;
  glBindBuffer(GL_ARRAY_BUFFER, mesh.GpuState().vertexBuffer);
  glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return size / static_cast<int>(vertices);
}

// A mesh that no draw reads the uv of goes to the GPU without them, in 24 bytes a vertex rather
// than 32, and looks as with them; a draw with a texture sends the mesh again with them. A mesh
// that let its data go sends them wherever any draw of the scene reads them, and one that a later
// draw finds without them is left out rather than drawn with the texture's corner.
TEST_F(GlTest, MeshesThatNoDrawReadsTheUvOfGoWithoutThem) {
  Texture halves(2, 1);
  halves.filter = TextureFilter::Point;
  halves.SetPixel(0, 0, {1, 0, 0, 1});
  halves.SetPixel(1, 0, {0, 0, 1, 1});
  halves.Apply();
  Material plain("Lit"), pictured("Lit");
  plain.color = {0.9f, 0.8f, 0.3f, 1};
  pictured.mainTexture = std::shared_ptr<Texture>(&halves, [](Texture*) {});
  View view = LookFrom({0, 0, -3}, {0, 0, 0}, 40, float(kWidth) / kHeight);
  view.clear = ClearMode::SolidColor;
  view.background = {0, 0, 0, 1};
  auto shoot = [&](const Mesh& mesh, const Material& material, Texture& into) {
    DrawItem item{&mesh, &material, glm::rotate(glm::mat4(1), 0.5f, glm::vec3(0, 1, 0))};
    Renderer::BeginFrame();
    Renderer::Render(view, std::span(&item, 1));
    Renderer::ReadPixels(nullptr, into);
  };
  const std::size_t vertices = Shapes::Box({1, 1, 1})->vertices.size();
  MeshPtr whole = Shapes::Box({1, 1, 1}), lean = Shapes::Box({1, 1, 1});
  Renderer::Prepare(*whole);  // sent with no draw to tell it: with uv
  Texture wholePlain(1, 1), leanPlain(1, 1), wholePictured(1, 1), leanPictured(1, 1);
  shoot(*whole, plain, wholePlain);
  shoot(*lean, plain, leanPlain);
  EXPECT_EQ(BytesPerVertex(*whole, vertices), 32);
  EXPECT_EQ(BytesPerVertex(*lean, vertices), 24);
  EXPECT_EQ(DifferingPixels(wholePlain, leanPlain), 0);
  EXPECT_GT(Brightness(Pixel(leanPlain, kWidth / 2, kHeight / 2)), 0.5f);

  shoot(*whole, pictured, wholePictured);
  shoot(*lean, pictured, leanPictured);
  EXPECT_EQ(BytesPerVertex(*lean, vertices), 32) << "sent again with uv";
  EXPECT_EQ(DifferingPixels(wholePictured, leanPictured), 0);
  // Both halves of the texture show across the box.
  int red = 0, blue = 0;
  for (int x = 0; x < kWidth; ++x) {
    const glm::vec3 c = Pixel(leanPictured, x, kHeight / 2);
    red += c.r > 0.2f && c.r > 4 * c.b;
    blue += c.b > 0.2f && c.b > 4 * c.r;
  }
  EXPECT_GT(red, 5);
  EXPECT_GT(blue, 5);
  shoot(*lean, plain, leanPlain);
  EXPECT_EQ(BytesPerVertex(*lean, vertices), 32) << "keeps its uv";
  EXPECT_EQ(DifferingPixels(wholePlain, leanPlain), 0);

  // Meshes that let their data go: one that the scene draws with and without a texture, one
  // that it draws without alone.
  MeshPtr shared = Shapes::Box({1, 1, 1}), gone = Shapes::Box({1, 1, 1});
  shared->ReleaseAfterUpload();
  gone->ReleaseAfterUpload();
  const DrawItem scene[] = {
      {shared.get(), &plain}, {shared.get(), &pictured}, {gone.get(), &plain}};
  Renderer::PrepareScene(scene);
  EXPECT_TRUE(shared->Released());
  EXPECT_TRUE(gone->Released());
  EXPECT_EQ(BytesPerVertex(*shared, vertices), 32);
  EXPECT_EQ(BytesPerVertex(*gone, vertices), 24);
  Texture shot(1, 1);
  shoot(*shared, pictured, shot);
  EXPECT_EQ(DifferingPixels(wholePictured, shot), 0);
  shoot(*gone, plain, shot);
  EXPECT_EQ(DifferingPixels(wholePlain, shot), 0);
  std::vector<std::string> errors;
  Log::Sink before = Log::SetSink([&](LogChannel channel, std::string_view line) {
    if (channel == LogChannel::Error) errors.emplace_back(line);
  });
  for (int frame = 0; frame < 2; ++frame) shoot(*gone, pictured, shot);
  Log::SetSink(before);
  EXPECT_EQ(Brightness(Pixel(shot, kWidth / 2, kHeight / 2)), 0) << "left out";
  EXPECT_EQ(errors.size(), 1u) << "logged once";
}

// A mesh of up to 65536 vertices sends its indices in 16 bits, a larger one in 32: a triangle
// whose vertices lie past the first 65536 still draws from them, also once the mesh has grown
// past that from a small one, and again after it shrinks back.
TEST_F(GlTest, IndicesReachTheirVerticesOnEitherSideOfSixteenBits) {
  Mesh mesh;
  Material plain("Unlit");
  DrawItem item{&mesh, &plain};
  View view = LookFrom({0, 0, -3}, {0, 0, 0}, 40, float(kWidth) / kHeight);
  view.clear = ClearMode::SolidColor;
  view.background = {0, 0, 0, 1};
  // The vertices before the triangle's lie far behind the camera, each one its own colour.
  for (const std::size_t count : {std::size_t{3}, std::size_t{70000}, std::size_t{300}}) {
    mesh.vertices.assign(count, Vertex{{0, 0, -50}, {0, 0, -1}, {0, 0}, {1, 0, 0, 1}});
    const uint32_t first = static_cast<uint32_t>(count - 3);
    mesh.vertices[first] = {{-1, -1, 0}, {0, 0, -1}, {0, 0}, {0, 1, 0, 1}};
    mesh.vertices[first + 1] = {{0, 1, 0}, {0, 0, -1}, {0, 0}, {0, 1, 0, 1}};
    mesh.vertices[first + 2] = {{1, -1, 0}, {0, 0, -1}, {0, 0}, {0, 1, 0, 1}};
    mesh.indices = {first, first + 2, first + 1};
    mesh.MarkChanged();
    Renderer::BeginFrame();
    Renderer::Render(view, std::span(&item, 1));
    Texture shot(1, 1);
    Renderer::ReadPixels(nullptr, shot);
    EXPECT_NEAR(glm::distance(Pixel(shot, kWidth / 2, kHeight / 2), glm::vec3(0, 1, 0)), 0, 0.02f)
        << count << " vertices";
  }
}

}  // namespace
}  // namespace brisvane

namespace brisvane {
namespace {

using testing::GlTest;

// A glyph sheet keeps its alpha alone on the GPU and draws as the same white picture kept whole
// does; made whole again, the texture shows its colours.
TEST_F(GlTest, AnAlphaOnlyTextureReadsAsWhiteWithItsAlpha) {
  auto sheet = std::make_shared<Texture>(4, 4, Color{1, 1, 1, 0.5f});
  sheet->alphaOnly = true;
  sheet->mipmaps = false;
  Material glass("UnlitTransparent");
  glass.mainTexture = sheet;
  MeshPtr plate = Shapes::Box({4, 4, 0.01f});
  DrawItem item{plate.get(), &glass};
  auto draw = [&] { return CentreOverBlack(item, kWidth, kHeight); };
  const glm::vec3 alone = draw();
  EXPECT_GT(alone.r, 0.3f) << "blended, neither clear nor opaque";
  EXPECT_LT(alone.r, 0.9f);
  sheet->alphaOnly = false;
  sheet->Apply();
  const glm::vec3 whole = draw();
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(alone[c], whole[c], 1.f / 255) << "channel " << c;

  for (int i = 0; i < 16; ++i) sheet->Pixels()[i] = {255, 0, 0, 255};
  sheet->Apply();
  const glm::vec3 red = draw();
  EXPECT_GT(red.r, 0.95f);
  EXPECT_LT(red.g, 0.05f);
}

// Seen from far off, a texture of fine stripes shows their mean colour, from mip levels that are
// complete down to one texel whatever its size; a change of its rows reaches them too.
TEST_F(GlTest, AFarTextureShowsTheMeanOfItsStripesInEveryLevel) {
  struct Case {
    int width, height;
    bool alphaOnly;
  };
  for (const Case c :
       {Case{64, 64, false}, Case{37, 21, false}, Case{1, 16, false}, Case{48, 30, true}}) {
    SCOPED_TRACE(fmt::format("{}x{}{}", c.width, c.height, c.alphaOnly ? ", alpha only" : ""));
    auto stripes = std::make_shared<Texture>(c.width, c.height);
    stripes->alphaOnly = c.alphaOnly;
    // Columns of red and blue, or of white over clear; a single column has rows of them.
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const bool odd = (c.width == 1 ? y : x) % 2 == 1;
        stripes->SetPixel(x, y,
                          c.alphaOnly ? Color{1, 1, 1, odd ? 1.f : 0.f}
                                      : (odd ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1}));
      }
    stripes->Apply();
    Material glass{c.alphaOnly ? "UnlitTransparent" : "Unlit"};
    glass.mainTexture = stripes;
    glass.textureScale = glm::vec2(1 / 0.08f);           // the texture once across the plate
    MeshPtr plate = Shapes::Box({0.08f, 0.08f, 0.01f});  // a few pixels across
    DrawItem item{plate.get(), &glass};
    auto centre = [&] { return CentreOverBlack(item, kWidth, kHeight); };
    const glm::vec3 mean = centre();
    if (c.alphaOnly) {
      // Half of white over black, through the plate's front and back: 1 - (1 - 0.5)^2.
      EXPECT_NEAR(mean.g, 0.75f, 0.1f);
    } else {
      EXPECT_NEAR(mean.r, 0.5f, 0.1f);
      EXPECT_NEAR(mean.b, 0.5f, 0.1f);
    }
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) stripes->SetPixel(x, y, {1, 1, 1, 1});
    stripes->ApplyRows(0, c.height);
    EXPECT_GT(centre().g, 0.95f) << "the changed rows in the levels below";
  }
}

// An opaque texture whose every colour 5-6-5 holds is kept at 16 bits a texel, levels and all, and
// draws each of them as it is, every step of each channel; alpha or a colour between the steps
// keeps it at 8 bits a channel, and so do rows that leave the steps.
TEST_F(GlTest, FlatOpaqueColoursAreHeldAtSixteenBitsAndDrawAsTheyAre) {
  using namespace rgb565;
  auto flat = std::make_shared<Texture>(16, 16);
  flat->filter = TextureFilter::Point;
  Material glass{"Unlit"};
  glass.mainTexture = flat;
  MeshPtr plate = Shapes::Box({4, 4, 0.01f});
  DrawItem item{plate.get(), &glass};
  auto fill = [&](glm::u8vec4 c) {
    for (int i = 0; i < 16 * 16; ++i) flat->Pixels()[i] = c;
    flat->Apply();
  };
  auto drawn = [&] {
    return glm::u8vec3(glm::round(CentreOverBlack(item, kWidth, kHeight) * 255.f));
  };
  for (int v = 0; v < 64; ++v) {
    const glm::u8vec4 held(Widen(v % 32, kRedBlue), Widen(v, kGreen), Widen(31 - v % 32, kRedBlue),
                           255);
    SCOPED_TRACE(fmt::format("{} {} {}", held.r, held.g, held.b));
    fill(held);
    EXPECT_EQ(drawn(), glm::u8vec3(held));
    EXPECT_EQ(flat->GpuState().texelBytes, 2);
    EXPECT_EQ(flat->GpuState().bytes, (256u + 64 + 16 + 4 + 1) * 2);
  }
  struct Case {
    const char* name;
    glm::u8vec4 colour;
  };
  for (const Case& c :
       {Case{"between the steps", {200, 100, 50, 255}}, Case{"a green between", {255, 66, 0, 255}},
        Case{"alpha", {255, 255, 255, 254}}}) {
    SCOPED_TRACE(c.name);
    fill(c.colour);
    if (c.colour.a == 255)
      EXPECT_EQ(drawn(), glm::u8vec3(c.colour));
    else
      drawn();
    EXPECT_EQ(flat->GpuState().texelBytes, 4);
    EXPECT_EQ(flat->GpuState().bytes, (256u + 64 + 16 + 4 + 1) * 4);
  }
  fill({255, 0, 0, 255});
  drawn();
  ASSERT_EQ(flat->GpuState().texelBytes, 2);
  for (int x = 0; x < 16; ++x) flat->SetPixel(x, 3, {0.5f, 0.5f, 0.5f, 1});
  flat->ApplyRows(3, 4);
  drawn();
  EXPECT_EQ(flat->GpuState().texelBytes, 4) << "rows off the steps send it whole at 8 bits";
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) flat->SetPixel(x, y, {0.5f, 0.5f, 0.5f, 1});
  flat->ApplyRows(0, 16);
  EXPECT_EQ(drawn(), glm::u8vec3(128, 128, 128)) << "rows into the 8-bit copy";
}

// A texture halved for the GPU shows, even drawn large, the mean of each 2x2 block of its pixels;
// rows changed later reach it too, the whole texture sent again.
TEST_F(GlTest, AHalvedTextureShowsTheMeanOfEachBlockAndTakesLaterChanges) {
  for (const bool mipmaps : {false, true}) {
    SCOPED_TRACE(mipmaps ? "with mip levels" : "without");
    auto stripes = std::make_shared<Texture>(8, 8);
    stripes->mipmaps = mipmaps;
    stripes->filter = TextureFilter::Point;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        stripes->SetPixel(x, y, x % 2 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1});
    stripes->Apply();
    Material glass{"Unlit"};
    glass.mainTexture = stripes;
    MeshPtr plate = Shapes::Box({8, 8, 0.01f});  // far wider than the screen
    DrawItem item{plate.get(), &glass};
    auto centre = [&] { return CentreOverBlack(item, kWidth, kHeight); };
    const glm::vec3 whole = centre();
    EXPECT_TRUE(whole.r > 0.95f || whole.b > 0.95f) << "one stripe, whole";
    stripes->halvings = 1;
    stripes->Apply();
    const glm::vec3 halved = centre();
    EXPECT_NEAR(halved.r, 0.5f, 0.02f);
    EXPECT_NEAR(halved.b, 0.5f, 0.02f);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) stripes->SetPixel(x, y, {0, 1, 0, 1});
    stripes->ApplyRows(0, 8);
    EXPECT_GT(centre().g, 0.95f);
  }
}

}  // namespace
}  // namespace brisvane
