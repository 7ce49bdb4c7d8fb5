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

// Fed a row at a time from the top, as a file gives them, the halver makes what halving the whole
// picture as often does: odd sides, sides of 1 and pictures that run out of halvings included.
TEST(MipChain, HalvingRowByRowFromTheTopMatchesHalvingTheWholePicture) {
  struct Case {
    int width, height, times;
  };
  const Case cases[] = {{8, 6, 1}, {7, 5, 1}, {7, 5, 2}, {13, 11, 3}, {1, 9, 2},
                        {9, 1, 2}, {3, 2, 4}, {1, 1, 2}, {6, 4, 0}};
  uint32_t seed = 12345;
  const auto next = [&] { return static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16); };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " halved " << c.times);
    std::vector<glm::u8vec4> picture(static_cast<std::size_t>(c.width) * c.height);
    for (glm::u8vec4& texel : picture) {
      texel = {next(), next(), next(), next()};
      if (texel.a < 64) texel.a = 0;  // clear texels, which lend no colour
    }
    std::vector<glm::u8vec4> whole = picture;
    glm::ivec2 size(c.width, c.height);
    for (int n = 0; n < c.times && (size.x > 1 || size.y > 1); ++n) {
      whole = HalfLevelByAlpha(whole, size.x, size.y);
      size = HalfSize(size.x, size.y);
    }
    StripHalver halver(c.width, c.height, c.times);
    for (int y = c.height - 1; y >= 0; --y)
      halver.Add(std::span<const glm::u8vec4>(picture).subspan(
          static_cast<std::size_t>(y) * c.width, static_cast<std::size_t>(c.width)));
    EXPECT_EQ(halver.Size(), size);
    EXPECT_EQ(halver.Take(), whole);
  }
}

}  // namespace
}  // namespace brisvane
