/*
 * Checks that Random repeats its sequence for a seed and spreads its numbers evenly over integer
 * and float ranges. The seeds are fixed, so the statistical checks give the same outcome on each
 * run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace brisvane {
namespace {

TEST(Random, TheSameSeedGivesTheSameNumbers) {
  Random a(42), b(42), c(43);
  std::vector<uint64_t> first;
  for (int i = 0; i < 100; ++i) first.push_back(a.Next());
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(b.Next(), first[i]);
    differs |= c.Next() != first[i];
  }
  EXPECT_TRUE(differs);
  a.Seed(42);
  EXPECT_EQ(a.Next(), first[0]);
}

TEST(Random, IntegerRangesAreHalfOpenAndEven) {
  Random random(3);
  std::vector<int> counts(6);
  for (int i = 0; i < 60000; ++i) {
    int32_t value = random.Range(-2, 4);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 4);
    // Values -2 to 3 map to slots 0 to 5.
    ++counts[value + 2];
  }
  // Chance alone strays by about 91 from 10000, so 500 is a wide margin.
  for (int count : counts) EXPECT_NEAR(count, 10000, 500);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 2^32 - 1, overflows a 32-bit signed subtraction.
    int32_t value =
        random.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    EXPECT_LT(value, std::numeric_limits<int32_t>::max());
    sawLow |= value < -1000000000;
    sawHigh |= value > 1000000000;
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST(Random, FloatsFillTheirRanges) {
  Random random(9);
  double sum = 0;
  float lowest = 1, highest = 0;
  for (int i = 0; i < 100000; ++i) {
    float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    sum += value;
    float ranged = random.Range(-3.0f, 5.0f);
    ASSERT_GE(ranged, -3.0f);
    // Unlike Value, a float range may return its upper bound, which rounding can reach.
    ASSERT_LE(ranged, 5.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace brisvane
