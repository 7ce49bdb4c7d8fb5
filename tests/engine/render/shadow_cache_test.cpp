#include "engine/render/shadow_cache.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brisvane
