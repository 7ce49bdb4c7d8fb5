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

// The map stands while the light does, every caster seen is in it, and every caster in it stands
// as it was, in whatever order they come; any caster that moves, comes into sight or goes, a light
// that moves, or a cleared cache has it drawn again. One that only goes out of sight stays in it.
TEST(ShadowCache, HoldsTheMapOnlyForTheLightAndCastersItWasDrawnWith) {
  ShadowCache cache;
  const glm::mat4 light(1), moved = glm::translate(glm::mat4(1), glm::vec3(0.01f, 0, 0));
  const std::vector<uint64_t> casters{3, 1, 2};
  struct Step {
    const char* what;
    glm::mat4 light;
    std::vector<uint64_t> seen, present;
    bool clear, holds;
  } steps[] = {
      {"the first frame", light, casters, casters, false, false},
      {"the same frame again", light, casters, casters, false, true},
      {"the same casters in another order", light, {2, 3, 1}, {1, 2, 3}, false, true},
      {"a caster moved", light, {3, 1, 4}, {3, 1, 4}, false, false},
      {"it stands there", light, {3, 1, 4}, {3, 1, 4}, false, true},
      {"one out of sight, standing", light, {3, 1}, {3, 1, 4}, false, true},
      {"back in sight", light, {3, 1, 4}, {3, 1, 4}, false, true},
      {"one out of sight that moves", light, {3, 1}, {3, 1, 6}, false, false},
      {"a caster gone", light, {3}, {3}, false, false},
      {"one come into the light unseen", light, {3}, {3, 7}, false, true},
      {"and into sight", light, {3, 7}, {3, 7}, false, false},
      {"the light moved", moved, {3, 7}, {3, 7}, false, false},
      {"no casters at all", moved, {}, {}, false, false},
      {"still none", moved, {}, {}, false, true},
      {"after a new scene", moved, {}, {}, true, false},
  };
  for (const Step& step : steps) {
    if (step.clear) cache.Clear();
    const bool holds = cache.Holds(step.light, step.seen, step.present);
    EXPECT_EQ(holds, step.holds) << step.what;
    if (!holds) cache.Drew(step.light, step.seen);
  }
}

// A caster out of sight counts as standing still once it has been present as it is for fifteen
// frames after the one it came in, or from the first frame after the cache was cleared; one that
// moves starts again.
TEST(ShadowCache, KnowsTheCastersThatStandStill) {
  ShadowCache cache;
  const glm::mat4 light(1);
  const std::vector<uint64_t> first{1, 2}, later{1, 2, 5}, moved{1, 2, 6};
  cache.Holds(light, {}, first);
  EXPECT_TRUE(cache.StoodStill(1)) << "present since the cache was cleared";
  EXPECT_FALSE(cache.StoodStill(9)) << "not present";
  for (int frame = 1; frame <= 15; ++frame) {
    cache.Holds(light, {}, later);
    EXPECT_FALSE(cache.StoodStill(5)) << frame;
    EXPECT_TRUE(cache.StoodStill(2)) << frame;
  }
  cache.Holds(light, {}, later);
  EXPECT_TRUE(cache.StoodStill(5));
  cache.Holds(light, {}, moved);
  EXPECT_FALSE(cache.StoodStill(6)) << "moved to a new place";
  EXPECT_FALSE(cache.StoodStill(5)) << "gone from the old one";
  cache.Clear();
  cache.Holds(light, {}, moved);
  EXPECT_TRUE(cache.StoodStill(6)) << "after a new scene";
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
