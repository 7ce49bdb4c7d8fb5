/*
 * Turns row sizes into positions along a list, and positions back into rows, by arithmetic alone.
 * SetFixed and SetExtents choose between two forms, a plain multiplication or a table of starts,
 * and the queries branch on fixed_ to read the right one. Visible builds on RowAt and Total, while
 * SnapPage depends on nothing but its arguments.
 */
#include "engine/widgets/ui_list_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/convert.h"

namespace brisvane {

void UIRowLayout::SetFixed(int count, float extent, float spacing) {
  count_ = std::max(count, 0);
  extent_ = std::max(extent, 0.0f);
  spacing_ = std::max(spacing, 0.0f);
  fixed_ = true;
  starts_.clear();
}

void UIRowLayout::SetExtents(std::vector<float> extents, float spacing) {
  count_ = static_cast<int>(extents.size());
  spacing_ = std::max(spacing, 0.0f);
  fixed_ = false;
  starts_.assign(extents.size() + 1, 0);
  float at = 0;
  for (std::size_t i = 0; i < extents.size(); ++i) {
    starts_[i] = at;
    at += std::max(extents[i], 0.0f) + spacing_;
  }
  // The loop adds a gap after the last row too, so it comes off here: extents 10 and 20 with
  // spacing 5 give starts 0 and 15 and an end of 40 - 5 = 35.
  starts_.back() = extents.empty() ? 0 : at - spacing_;
}

float UIRowLayout::Offset(int row) const {
  if (count_ == 0) return 0;
  row = std::clamp(row, 0, count_ - 1);
  return fixed_ ? static_cast<float>(row) * (extent_ + spacing_) : starts_[row];
}

float UIRowLayout::Extent(int row) const {
  if (count_ == 0) return 0;
  row = std::clamp(row, 0, count_ - 1);
  if (fixed_) return extent_;
  float next = row + 1 < count_ ? starts_[row + 1] - spacing_ : starts_.back();
  return next - starts_[row];
}

float UIRowLayout::Total() const {
  if (count_ == 0) return 0;
  return fixed_ ? static_cast<float>(count_) * (extent_ + spacing_) - spacing_ : starts_.back();
}

int UIRowLayout::RowAt(float offset) const {
  if (count_ == 0) return -1;
  if (fixed_) {
    float step = extent_ + spacing_;
    if (step <= 0) return 0;
    return std::clamp(SaturateToInt(std::floor(offset / step)), 0, count_ - 1);  // far ends too
  }
  // The last row that begins at or before the offset.
  auto after = std::upper_bound(starts_.begin(), starts_.begin() + count_, offset);
  // An offset before the first row gives -1 here, which the clamp lifts to row 0.
  return std::clamp(static_cast<int>(after - starts_.begin()) - 1, 0, count_ - 1);
}

UIRowLayout::Range UIRowLayout::Visible(float from, float to, int extra) const {
  if (count_ == 0 || to < from || to < 0 || from > Total()) return {};
  extra = std::max(extra, 0);
  return {std::max(RowAt(from) - extra, 0), std::min(RowAt(to) + extra, count_ - 1)};
}

int SnapPage(float offset, float advance, float page, int pages, float threshold) {
  if (pages <= 0 || page <= 0) return 0;
  auto nearest = [&](float at) { return static_cast<int>(std::lround(at / page)); };
  int target = nearest(offset);
  if (threshold > 0 && std::abs(advance) > threshold) {
    // The page the drag began on. With pages of 100, an offset of 130, an advance of 30 and a
    // threshold of 20, both the nearest page and the start are 1, so the target becomes 2.
    int start = nearest(offset - advance);
    target = advance > 0 ? std::max(target, start + 1) : std::min(target, start - 1);
  }
  return std::clamp(target, 0, pages - 1);
}

}  // namespace brisvane
