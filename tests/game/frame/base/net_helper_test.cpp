/*
 * Pins the number handling of NetHelper: rounding to 32-bit integers, cutting floats and vectors
 * to six decimals, and summing squares. The formatting results follow from the rounding, including
 * its saturation and its treatment of NaN.
 */
#include "game/frame/base/net_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brisvane {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(NetHelper, RoundsExactHalvesTowardZeroAndSaturates) {
  // An exact half goes toward zero, so 2.5 gives 2, while the next float above it gives 3. NaN
  // becomes 0, and values beyond the 32-bit range stop at its ends.
  for (auto [value, expected] :
       std::vector<std::pair<float, int32_t>>{{0.5f, 0},
                                              {-0.5f, 0},
                                              {0.51f, 1},
                                              {-1.51f, -2},
                                              {2.5f, 2},
                                              {-2.5f, -2},
                                              {2.5000002f, 3},
                                              {-2.5000002f, -3},
                                              {0.0f, 0},
                                              {std::nanf(""), 0},
                                              {1e10f, kMax},
                                              {-1e10f, kMin},
                                              {3e9f, kMax},
                                              {-3e9f, kMin},
                                              {std::numeric_limits<float>::infinity(), kMax}}) {
    EXPECT_EQ(NetHelper::Round(value), expected) << value;
  }
}

TEST(NetHelper, FormatsToSixDecimalsWithoutWrapping) {
  EXPECT_EQ(NetHelper::FormatFloat(0.0000005f), 0.0f);
  EXPECT_FLOAT_EQ(NetHelper::FormatFloat(1.2345678f), 1.234568f);
  EXPECT_FLOAT_EQ(NetHelper::FormatFloat(-1.2345678f), -1.234568f);
  // Past about 2147.48 the scaled value holds at the 32-bit end rather than changing sign.
  EXPECT_FLOAT_EQ(NetHelper::FormatFloat(3000.0f), 2147.483648f);
  EXPECT_FLOAT_EQ(NetHelper::FormatFloat(-3000.0f), -2147.483648f);
  EXPECT_EQ(NetHelper::FormatFloat(std::nanf("")), 0.0f);

  // Each component is formatted by itself, so the 5000 that saturates leaves the other two
  // untouched.
  glm::vec3 v = NetHelper::FormatVector3({1.2345678f, -0.0000004f, 5000.0f});
  EXPECT_EQ(v,
            glm::vec3(NetHelper::FormatFloat(1.2345678f), 0.0f, NetHelper::FormatFloat(5000.0f)));
  EXPECT_EQ(NetHelper::FormatVector2({0.1234567f, 2.0f}), glm::vec2(0.123457f, 2.0f));
}

TEST(NetHelper, SumsSquaresInDoublePrecision) {
  EXPECT_EQ(NetHelper::VectorMagnitudeSquare({3, 4, 12}), 169.0f);
  // In float, 16777216 + 1 is lost before the last term arrives; in double it is kept.
  glm::vec3 v(4096.0f, 1.0f, 1.0f);
  // 4096 squared is 2^24, where floats are 2 apart. The true sum 16777218 is even and fits a
  // float, so the exact comparison holds.
  EXPECT_EQ(NetHelper::VectorMagnitudeSquare(v), static_cast<float>(16777218.0));
}

}  // namespace
}  // namespace brisvane
