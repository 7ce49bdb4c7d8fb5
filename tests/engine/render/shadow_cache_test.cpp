#include "engine/render/shadow_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace brisvane {
namespace {

// The map's ball holds while the view's corners sway inside it, and always covers them.
TEST(ShadowCache, HoldsItsBallWhileTheViewSwaysALittle) {
  ShadowCache cache;
  struct Step {
    const char* what;
    Sphere needed;
    float reach;  // of the corners from the needed ball's centre, as a share of its radius
    bool held;
  } steps[] = {
      {"the first view", {{0, 1, 40}, 45}, 1, false},
      {"a sway of a few centimetres", {{0.05f, 1.02f, 40.1f}, 45}, 1, true},
      {"a sway of a metre", {{1, 0.5f, 39}, 45}, 1, true},
      {"a step out of the ball", {{6, 1, 40}, 45}, 1, false},
      {"a wider view", {{6, 1, 40}, 52}, 1, false},
      {"a view whose ball reaches out of the held one, but not its corners",
       {{12, 1, 40}, 54},
       0.8f,
       true},
      {"a view that turns its corners out of the ball", {{22, 1, 40}, 54}, 0.8f, false},
      {"a view much narrower than the ball", {{6, 1, 40}, 30}, 1, false},
  };
  Sphere last;
  for (const Step& step : steps) {
    // Corners along the axes, and two at the centre.
    const float r = step.needed.radius * step.reach;
    const glm::vec3 c = step.needed.center;
    const glm::vec3 corners[] = {c + glm::vec3(r, 0, 0),
                                 c - glm::vec3(r, 0, 0),
                                 c + glm::vec3(0, r, 0),
                                 c - glm::vec3(0, r, 0),
                                 c + glm::vec3(0, 0, r),
                                 c - glm::vec3(0, 0, r),
                                 c,
                                 c};
    const Sphere ball = cache.Hold(step.needed, corners);
    EXPECT_EQ(ball.center == last.center && ball.radius == last.radius, step.held) << step.what;
    for (const glm::vec3& corner : corners)
      EXPECT_LE(glm::length(corner - ball.center), ball.radius) << step.what;
    EXPECT_LE(ball.radius, step.needed.radius * 1.2f) << step.what;
    last = ball;
  }
}

// The map stands while the light does, every caster seen is in it, and every caster in it stands
// as it was or went from where no view sees its shadow, in whatever order they come. Under the same
// light, a caster that comes into sight is added to it, and one that goes or moves from where its
// shadow shows has it mended where it stood; a light that moves or a cleared cache has it drawn
// again. One that only goes out of sight stays in it.
TEST(ShadowCache, HoldsTheMapOnlyForTheLightAndCastersItWasDrawnWith) {
  using Change = ShadowCache::Change;
  ShadowCache cache;
  const glm::mat4 light(1), moved = glm::translate(glm::mat4(1), glm::vec3(0.01f, 0, 0));
  const std::vector<uint64_t> casters{3, 1, 2};
  // Each caster's box stands at x = its key.
  auto box = [](uint64_t key) {
    const glm::vec3 at(static_cast<float>(key), 0, 0);
    return Bounds{at, at + 0.5f};
  };
  struct Step {
    const char* what;
    glm::mat4 light;
    std::vector<uint64_t> seen, present;
    std::vector<uint64_t> shownWhereGone;  // casters no longer present whose shadows would show
    bool clear;
    Change change;
  } steps[] = {
      {"the first frame", light, casters, casters, {}, false, Change::Redraw},
      {"the same frame again", light, casters, casters, {}, false, Change::None},
      {"the same casters in another order", light, {2, 3, 1}, {1, 2, 3}, {}, false, Change::None},
      {"one moved from where it shows", light, {3, 1, 4}, {3, 1, 4}, {2}, false, Change::Mend},
      {"it stands there", light, {3, 1, 4}, {3, 1, 4}, {}, false, Change::None},
      {"one out of sight, standing", light, {3, 1}, {3, 1, 4}, {}, false, Change::None},
      {"back in sight", light, {3, 1, 4}, {3, 1, 4}, {}, false, Change::None},
      {"one out of sight that moves out of sight",
       light,
       {3, 1},
       {3, 1, 6},
       {},
       false,
       Change::None},
      {"where it stood comes into sight", light, {3, 1}, {3, 1, 6}, {4}, false, Change::Mend},
      {"a caster gone where its shadow shows", light, {3}, {3}, {1}, false, Change::Mend},
      {"one come into the light unseen", light, {3}, {3, 7}, {}, false, Change::None},
      {"and into sight", light, {3, 7}, {3, 7}, {}, false, Change::Add},
      {"it stands in sight", light, {7, 3}, {3, 7}, {}, false, Change::None},
      {"one more into sight", light, {3, 7, 8}, {3, 7, 8}, {}, false, Change::Add},
      {"the light moved", moved, {3, 7, 8}, {3, 7, 8}, {}, false, Change::Redraw},
      {"every caster gone where its shadow shows", moved, {}, {}, {3, 7, 8}, false, Change::Mend},
      {"still none", moved, {}, {}, {}, false, Change::None},
      {"after a new scene", moved, {}, {}, {}, true, Change::Redraw},
  };
  std::vector<ShadowCache::Drawn> drawn;
  for (const Step& step : steps) {
    if (step.clear) cache.Clear();
    const auto shows = [&](const Bounds& where) {
      const auto key = static_cast<uint64_t>(where.min.x);
      return std::ranges::count(step.seen, key) + std::ranges::count(step.shownWhereGone, key) > 0;
    };
    const Change change = cache.Update(step.light, step.seen, step.present, shows);
    EXPECT_EQ(change, step.change) << step.what;
    drawn.clear();
    for (uint64_t key : step.seen)
      if (change == Change::Redraw || !cache.Took(key)) drawn.push_back({key, box(key)});
    if (change == Change::Redraw) cache.Drew(step.light, drawn);
    if (change == Change::Mend) {
      std::vector<float> went, shown;
      for (const Bounds& where : cache.Went()) went.push_back(where.min.x);
      for (uint64_t key : step.shownWhereGone) shown.push_back(static_cast<float>(key));
      std::ranges::sort(shown);
      EXPECT_EQ(went, shown) << step.what;
      cache.Mended(drawn);
      for (uint64_t key : step.shownWhereGone) EXPECT_FALSE(cache.Took(key)) << step.what;
    }
    if (change == Change::Add) {
      EXPECT_FALSE(drawn.empty()) << step.what;
      cache.Added(drawn);
    }
    for (uint64_t key : step.seen) EXPECT_TRUE(cache.Took(key)) << step.what;
  }
}

// A caster out of sight counts as standing still once it has been present as it is for fifteen
// frames after the one it came in, or from the first frame after the cache was cleared; one that
// moves starts again.
TEST(ShadowCache, KnowsTheCastersThatStandStill) {
  ShadowCache cache;
  const glm::mat4 light(1);
  const std::vector<uint64_t> first{1, 2}, later{1, 2, 5}, moved{1, 2, 6};
  const auto unseen = [](const Bounds&) { return false; };
  cache.Update(light, {}, first, unseen);
  EXPECT_TRUE(cache.StoodStill(1)) << "present since the cache was cleared";
  EXPECT_FALSE(cache.StoodStill(9)) << "not present";
  for (int frame = 1; frame <= 15; ++frame) {
    cache.Update(light, {}, later, unseen);
    EXPECT_FALSE(cache.StoodStill(5)) << frame;
    EXPECT_TRUE(cache.StoodStill(2)) << frame;
  }
  cache.Update(light, {}, later, unseen);
  EXPECT_TRUE(cache.StoodStill(5));
  cache.Update(light, {}, moved, unseen);
  EXPECT_FALSE(cache.StoodStill(6)) << "moved to a new place";
  EXPECT_FALSE(cache.StoodStill(5)) << "gone from the old one";
  cache.Clear();
  cache.Update(light, {}, moved, unseen);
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
