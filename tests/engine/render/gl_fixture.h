#pragma once
// A GL ES 3.0 context with no display (SDL's offscreen driver, Mesa in software) for drawing
// tests. Tests skip when none can be made.

#include <gtest/gtest.h>

namespace brisvane::testing {

class GlTest : public ::testing::Test {
 public:
  // The window's least size.
  static constexpr int kWidth = 180, kHeight = 320;

 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace brisvane::testing
