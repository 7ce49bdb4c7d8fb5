#include "engine/render/shadow_cache.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace brisvane {
namespace {

// The map's ball holds while the view's sways inside it, and always covers what the view needs.
TEST(ShadowCache, HoldsItsBallWhileTheViewSwaysALittle) {
  ShadowCache cache;
  struct Step {
    const char* what;
    Sphere needed;
    bool held;
  } steps[] = {
      {"the first view", {{0, 1, 40}, 45}, false},
      {"a sway of a few centimetres", {{0.05f, 1.02f, 40.1f}, 45}, true},
      {"a sway of a metre", {{1, 0.5f, 39}, 45}, true},
      {"a step out of the ball", {{6, 1, 40}, 45}, false},
      {"a wider view", {{6, 1, 40}, 52}, false},
      {"a view much narrower than the ball", {{6, 1, 40}, 30}, false},
  };
  Sphere last;
  for (const Step& step : steps) {
    const Sphere ball = cache.Hold(step.needed);
    EXPECT_EQ(ball.center == last.center && ball.radius == last.radius, step.held) << step.what;
    EXPECT_LE(glm::length(step.needed.center - ball.center) + step.needed.radius, ball.radius)
        << step.what;
    last = ball;
  }
}

// The map stands while the light and the set of casters do, in whatever order they come; any
// caster that moves, comes or goes, a light that moves, or a cleared cache has it drawn again.
TEST(ShadowCache, HoldsTheMapOnlyForTheLightAndCastersItWasDrawnWith) {
  ShadowCache cache;
  const glm::mat4 light(1), moved = glm::translate(glm::mat4(1), glm::vec3(0.01f, 0, 0));
  const std::vector<uint64_t> casters{3, 1, 2};
  struct Step {
    const char* what;
    glm::mat4 light;
    std::vector<uint64_t> keys;
    bool clear, holds;
  } steps[] = {
      {"the first frame", light, casters, false, false},
      {"the same frame again", light, casters, false, true},
      {"the same casters in another order", light, {2, 3, 1}, false, true},
      {"a caster moved", light, {3, 1, 4}, false, false},
      {"it stands there", light, {3, 1, 4}, false, true},
      {"a caster gone", light, {3, 1}, false, false},
      {"a caster come", light, {3, 1, 5}, false, false},
      {"the light moved", moved, {3, 1, 5}, false, false},
      {"no casters at all", moved, {}, false, false},
      {"still none", moved, {}, false, true},
      {"after a new scene", moved, {}, true, false},
  };
  for (const Step& step : steps) {
    if (step.clear) cache.Clear();
    EXPECT_EQ(cache.Holds(step.light, step.keys), step.holds) << step.what;
  }
}

// A caster is known by its mesh, the mesh's version and its matrix.
TEST(ShadowCache, KnowsACasterByItsMeshAndMatrix) {
  Mesh a, b;
  const glm::mat4 here(1), there = glm::translate(glm::mat4(1), glm::vec3(0, 0.001f, 0));
  EXPECT_EQ(ShadowCache::Key(a, here), ShadowCache::Key(a, here));
  EXPECT_NE(ShadowCache::Key(a, here), ShadowCache::Key(b, here));
  EXPECT_NE(ShadowCache::Key(a, here), ShadowCache::Key(a, there));
  const uint64_t before = ShadowCache::Key(a, here);
  a.MarkChanged();
  EXPECT_NE(ShadowCache::Key(a, here), before) << "a mesh made again";
}

}  // namespace
}  // namespace brisvane
