#include "engine/host/pointers.h"

#include <gtest/gtest.h>

#include "engine/host/display.h"
#include "engine/scene/input.h"

namespace brisvane {
namespace {

// The touches of the next frame, as (id, phase, position) in screen pixels with y up.
struct Seen {
  int id;
  TouchPhase phase;
  glm::vec2 position;
  bool operator==(const Seen&) const = default;
};
std::vector<Seen> NextFrame() {
  Input::BeginFrame();
  std::vector<Seen> seen;
  for (const Touch& t : Input::Touches()) seen.push_back({t.fingerId, t.phase, t.position});
  return seen;
}

TEST(PointersTest, TheMouseIsOneFingerAndEachTouchItsOwn) {
  Display::SetWindowSize(720, 1280);
  Pointers pointers;
  pointers.MouseMove({5, 5});  // hovering touches nothing
  pointers.MouseDown({10, 20});
  pointers.MouseDown({10, 20});  // a second button is the same finger
  EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, TouchPhase::Began, {10, 1260}}}));

  pointers.TouchDown(555, {100, 200});
  pointers.MouseMove({30, 40});
  EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, TouchPhase::Moved, {30, 1240}},
                                            {1, TouchPhase::Began, {100, 1080}}}));

  pointers.MouseUp({30, 40});  // one button of two: still down
  EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, TouchPhase::Stationary, {30, 1240}},
                                            {1, TouchPhase::Stationary, {100, 1080}}}));
  pointers.MouseUp({30, 40});
  pointers.MouseUp({30, 40});  // an up too many
  EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, TouchPhase::Ended, {30, 1240}},
                                            {1, TouchPhase::Stationary, {100, 1080}}}));

  // The window loses its fingers: each ends where it was; the mouse's id is free again.
  pointers.CancelAll();
  pointers.MouseDown({0, 0});
  EXPECT_EQ(NextFrame(), (std::vector<Seen>{{1, TouchPhase::Canceled, {100, 1080}},
                                            {0, TouchPhase::Began, {0, 1280}}}));
  pointers.TouchUp(555, {1, 1});  // lifting a cancelled finger is no one's business
  pointers.MouseUp({0, 0});
  EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, TouchPhase::Ended, {0, 1280}}}));
}

TEST(PointersTest, SideBarsShiftPositionsIntoTheGameArea) {
  Display::SetWindowSize(1280, 720);  // game area x 370 to 910
  Pointers pointers;
  pointers.TouchDown(1, {370, 720});
  EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, TouchPhase::Began, {0, 0}}}));
  pointers.TouchUp(1, {370, 720});
  NextFrame();
}

}  // namespace
}  // namespace brisvane
