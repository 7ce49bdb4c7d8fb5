#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace brisvane {
namespace {

TEST(FramePacerTest, FramesAreDueOnePeriodApartAndAStallStartsAfresh) {
  FramePacer pacer(0.1, 0);
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(0), 0);
  EXPECT_DOUBLE_EQ(pacer.EndFrame(0.03), 0.1);  // a quick frame sleeps to its period's end
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(0.1), 0.1);
  EXPECT_DOUBLE_EQ(pacer.EndFrame(0.18), 0.2);
  // A frame that overruns: the next is due at once, and the one after on the old beat.
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(0.2), 0.1);
  EXPECT_DOUBLE_EQ(pacer.EndFrame(0.35), 0.3);
  EXPECT_NEAR(pacer.BeginFrame(0.35), 0.15, 1e-9);
  EXPECT_DOUBLE_EQ(pacer.EndFrame(0.36), 0.4);
  // A stall of more than a period: no rush of frames to catch up, and the game's frame is capped.
  EXPECT_NEAR(pacer.BeginFrame(0.4), 0.05, 1e-9);
  EXPECT_DOUBLE_EQ(pacer.EndFrame(2), 2);
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(2), FramePacer::kLongestFrame);
  EXPECT_DOUBLE_EQ(pacer.EndFrame(2.01), 2.1);
  // After a pause the time away does not count.
  pacer.Restart(10);
  EXPECT_NEAR(pacer.BeginFrame(10.02), 0.02, 1e-9);
  EXPECT_DOUBLE_EQ(pacer.EndFrame(10.03), 10.1);
}

}  // namespace
}  // namespace brisvane
