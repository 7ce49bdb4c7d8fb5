#include "engine/host/display.h"

#include <gtest/gtest.h>

#include "engine/scene/input.h"

namespace brisvane {
namespace {

TEST(DisplayTest, GameAreaKeepsThreeToFourAtMostWithSideBars) {
  struct Case {
    int width, height;
    PixelRect game;
  } cases[] = {
      {720, 1280, {0, 0, 720, 1280}},   // the design shape
      {540, 1260, {0, 0, 540, 1260}},   // 9:21, taller than the design: all of it
      {960, 1280, {0, 0, 960, 1280}},   // exactly 3:4: no bars
      {961, 1280, {0, 0, 960, 1280}},   // one pixel wider: a bar of one pixel, on the left
      {1280, 720, {370, 0, 540, 720}},  // landscape: the middle 3:4
      {2560, 1440, {740, 0, 1080, 1440}}, {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Display::FitGameArea(c.width, c.height), c.game) << c.width << "x" << c.height;
  }
}

TEST(DisplayTest, FirstWindowFitsNinetyPercentOfTheDisplay) {
  EXPECT_EQ(Display::FirstWindowSize(1920, 1080), glm::ivec2(547, 972));
  EXPECT_EQ(Display::FirstWindowSize(3840, 2160), glm::ivec2(1094, 1944));
  // A display too narrow for that height: the width decides.
  EXPECT_EQ(Display::FirstWindowSize(400, 2000), glm::ivec2(360, 640));
}

TEST(DisplayTest, WindowPositionsBecomeGameScreenPositionsWithYUp) {
  Display::SetWindowSize(1280, 720);
  EXPECT_EQ(Input::ScreenWidth(), 540);
  EXPECT_EQ(Input::ScreenHeight(), 720);
  // The game area's top left corner, its bottom right, and a point in the left bar.
  EXPECT_EQ(Display::ToScreen({370, 0}), glm::vec2(0, 720));
  EXPECT_EQ(Display::ToScreen({910, 720}), glm::vec2(540, 0));
  EXPECT_EQ(Display::ToScreen({100, 700}), glm::vec2(-270, 20));

  Display::SetWindowSize(720, 1280);
  EXPECT_EQ(Display::ToScreen({10, 30}), glm::vec2(10, 1250));
}

}  // namespace
}  // namespace brisvane
