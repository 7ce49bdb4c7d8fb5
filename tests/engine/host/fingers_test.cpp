#include "engine/host/fingers.h"

#include <gtest/gtest.h>

namespace brisvane {
namespace {

TEST(FingerIdsTest, EachFingerTakesTheLowestFreeIdUntilItLifts) {
  FingerIds fingers;
  EXPECT_EQ(fingers.Begin(9001), 0);
  EXPECT_EQ(fingers.Begin(FingerIds::kMouse), 1);
  EXPECT_EQ(fingers.Begin(42), 2);
  EXPECT_EQ(fingers.Begin(9001), 0);  // a repeated down keeps its id

  EXPECT_EQ(fingers.End(9001), 0);
  EXPECT_EQ(fingers.Find(9001), std::nullopt);
  EXPECT_EQ(fingers.End(9001), std::nullopt);  // an up without a down is nobody's
  EXPECT_EQ(fingers.Begin(7), 0);              // the freed id comes back first
  EXPECT_EQ(fingers.Find(42), 2);

  std::vector<int> all = fingers.EndAll();
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(fingers.Begin(FingerIds::kMouse), 0);
}

}  // namespace
}  // namespace brisvane
