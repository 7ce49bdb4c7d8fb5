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

// A picture halved by alpha `times` times over, as many calls of HalfLevelByAlpha make it, from
// its rows fed one at a time from the top, as a file gives them: on the way it holds one row of
// each level, never the whole picture.
class StripHalver {
 public:
  StripHalver(int width, int height, int times);
  // The size of the result.
  glm::ivec2 Size() const { return size_; }
  // The next row from the top, of the width given.
  void Add(std::span<const glm::u8vec4> row);
  // The result in rows from the bottom, once every row has been added.
  std::vector<glm::u8vec4> Take() { return std::move(out_); }

 private:
  struct Level {
    int width, height, added = 0;
    std::vector<glm::u8vec4> held;  // the upper row of a block, until its lower row comes
  };
  void Add(std::size_t level, std::span<const glm::u8vec4> row);

  std::vector<Level> levels_;  // the levels that are halved, the picture first
  glm::ivec2 size_;
  std::vector<glm::u8vec4> out_;
  int written_ = 0;  // rows of the result, from the top
};

}  // namespace brisvane
