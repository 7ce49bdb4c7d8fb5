#pragma once
// A texture's mip levels, made on the CPU: each level holds the rounded mean of each 2x2 block of
// the one above, channel by channel, down to a single texel. The GPU's own generation does the
// same, but a software renderer compiles a blit program for each kind of texture first, which
// costs a scene's start far more than the averaging does.

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace brisvane {

// The size of the level below one of width x height: halved, rounding down, but never below 1.
inline glm::ivec2 HalfSize(int width, int height) {
  return {width > 1 ? width / 2 : 1, height > 1 ? height / 2 : 1};
}

// The level below `above`, a picture of width x height in rows. A side of odd length leaves its
// last texel out of the blocks, and a side of 1 repeats its one texel in them.
std::vector<uint8_t> HalfLevel(std::span<const uint8_t> above, int width, int height);
std::vector<glm::u8vec4> HalfLevel(std::span<const glm::u8vec4> above, int width, int height);
// The same with each colour weighted by its alpha, for pictures drawn over what lies behind them:
// a clear texel lends no colour to its block, and a block wholly clear is clear black.
std::vector<glm::u8vec4> HalfLevelByAlpha(std::span<const glm::u8vec4> above, int width,
                                          int height);

}  // namespace brisvane
