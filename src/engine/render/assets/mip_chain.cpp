#include "engine/render/assets/mip_chain.h"

#include <algorithm>

namespace brisvane {
namespace {

uint8_t Mean(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return static_cast<uint8_t>((a + b + c + d + 2) / 4);
}

glm::u8vec4 Mean(glm::u8vec4 a, glm::u8vec4 b, glm::u8vec4 c, glm::u8vec4 d) {
  return {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
          Mean(a.a, b.a, c.a, d.a)};
}

// The mean colour weighted by alpha: a clear texel carries no colour, so the edge of a shape drawn
// over clear keeps its colour as its alpha falls, rather than darkening towards the clear's black.
struct ByAlpha {
  glm::u8vec4 operator()(glm::u8vec4 a, glm::u8vec4 b, glm::u8vec4 c, glm::u8vec4 d) const {
    const int weight = a.a + b.a + c.a + d.a;
    if (weight == 0) return glm::u8vec4(0);
    auto channel = [&](int i) {
      return static_cast<uint8_t>((a[i] * a.a + b[i] * b.a + c[i] * c.a + d[i] * d.a + weight / 2) /
                                  weight);
    };
    return {channel(0), channel(1), channel(2), Mean(a.a, b.a, c.a, d.a)};
  }
};

struct Plain {
  template <class Texel>
  Texel operator()(Texel a, Texel b, Texel c, Texel d) const {
    return Mean(a, b, c, d);
  }
};

// One row of the level below from the two rows of its blocks, `width` texels each.
template <class Texel, class Average>
void HalveRow(const Texel* row0, const Texel* row1, int width, Texel* out, Average average) {
  for (int x = 0, n = HalfSize(width, 1).x; x < n; ++x) {
    const int x0 = 2 * x, x1 = std::min(2 * x + 1, width - 1);
    out[x] = average(row0[x0], row0[x1], row1[x0], row1[x1]);
  }
}

template <class Texel, class Average = Plain>
std::vector<Texel> Halve(std::span<const Texel> above, int width, int height,
                         Average average = {}) {
  const glm::ivec2 size = HalfSize(width, height);
  std::vector<Texel> below(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    const Texel* row0 = above.data() + static_cast<std::size_t>(2 * y) * width;
    const Texel* row1 =
        above.data() + static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * width;
    HalveRow(row0, row1, width, below.data() + static_cast<std::size_t>(y) * size.x, average);
  }
  return below;
}

}  // namespace

std::vector<uint8_t> HalfLevel(std::span<const uint8_t> above, int width, int height) {
  return Halve(above, width, height);
}

std::vector<glm::u8vec4> HalfLevel(std::span<const glm::u8vec4> above, int width, int height) {
  return Halve(above, width, height);
}

std::vector<glm::u8vec4> HalfLevelByAlpha(std::span<const glm::u8vec4> above, int width,
                                          int height) {
  return Halve(above, width, height, ByAlpha{});
}

StripHalver::StripHalver(int width, int height, int times) : size_(width, height) {
  for (int n = 0; n < times && (size_.x > 1 || size_.y > 1); ++n) {
    levels_.push_back({size_.x, size_.y});
    size_ = HalfSize(size_.x, size_.y);
  }
  out_.resize(static_cast<std::size_t>(size_.x) * size_.y);
}

void StripHalver::Add(std::span<const glm::u8vec4> row) { Add(0, row); }

void StripHalver::Add(std::size_t index, std::span<const glm::u8vec4> row) {
  if (index == levels_.size()) {
    if (written_ < size_.y)
      std::copy(row.begin(), row.end(),
                out_.begin() + static_cast<std::ptrdiff_t>(size_.y - 1 - written_++) * size_.x);
    return;
  }
  Level& level = levels_[index];
  const int fromTop = level.added++;
  // Blocks pair the rows from the bottom: an odd height leaves out the top row, and a height of 1
  // makes each block of its one row twice.
  if (level.height > 1 && level.height % 2 == 1 && fromTop == 0) return;
  if (level.height > 1 && level.held.empty()) {
    level.held.assign(row.begin(), row.end());
    return;
  }
  const glm::u8vec4* upper = level.height > 1 ? level.held.data() : row.data();
  std::vector<glm::u8vec4> below(static_cast<std::size_t>(HalfSize(level.width, 1).x));
  HalveRow(upper, row.data(), level.width, below.data(), ByAlpha{});
  level.held.clear();
  Add(index + 1, below);
}

}  // namespace brisvane
