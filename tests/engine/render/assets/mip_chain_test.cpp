#include "engine/render/assets/mip_chain.h"

#include <gtest/gtest.h>

namespace brisvane {
namespace {

// Sizes down the chain, and which texels of an odd or single side make up a block.
TEST(MipChain, EachLevelIsTheRoundedMeanOfItsBlocksAndOddTexelsAreLeftOut) {
  struct Case {
    int width, height;
    std::vector<uint8_t> above, below;
  };
  const Case cases[] = {
      {2, 2, {1, 2, 3, 4}, {3}},  // (1 + 2 + 3 + 4 + 2) / 4, rounded
      {4, 2, {0, 0, 255, 255, 0, 1, 255, 255}, {0, 255}},
      {3, 1, {10, 20, 250}, {15}},  // the third column is left out
      {1, 3, {8, 4, 200}, {6}},     // so is the third row
      {1, 1, {7}, {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(HalfLevel(std::span<const uint8_t>(c.above), c.width, c.height), c.below);
  }
  const std::vector<glm::u8vec4> colour = {{255, 0, 0, 255}, {0, 0, 255, 0}};
  EXPECT_EQ(HalfLevel(std::span<const glm::u8vec4>(colour), 2, 1),
            (std::vector<glm::u8vec4>{{128, 0, 128, 128}}))
      << "each channel on its own";
  EXPECT_EQ(HalfSize(37, 21), glm::ivec2(18, 10));
  EXPECT_EQ(HalfSize(1, 16), glm::ivec2(1, 8));
}

// Halved by alpha, a shape's edge over clear keeps its colour and loses alpha; opaque blocks take
// the plain rounded mean, and a clear block stays clear.
TEST(MipChain, HalvedByAlphaAClearTexelLendsNoColour) {
  struct Case {
    std::vector<glm::u8vec4> above;
    glm::u8vec4 below;
  };
  const Case cases[] = {
      {{{240, 80, 80, 255}, {0, 0, 0, 0}, {240, 80, 80, 255}, {0, 0, 0, 0}}, {240, 80, 80, 128}},
      {{{240, 80, 80, 64}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {240, 80, 80, 16}},
      {{{1, 2, 3, 255}, {2, 3, 4, 255}, {3, 4, 5, 255}, {4, 5, 6, 255}}, {3, 4, 5, 255}},
      {{{9, 9, 9, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::vector<glm::u8vec4> below = HalfLevelByAlpha(c.above, 2, 2);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_EQ(below[0], c.below);
  }
}

}  // namespace
}  // namespace brisvane
