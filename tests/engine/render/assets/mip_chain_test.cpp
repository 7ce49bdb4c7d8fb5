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

}  // namespace
}  // namespace brisvane
