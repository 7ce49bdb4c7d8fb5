#pragma once
// The arithmetic of a recycled list, apart from any node: where each row lies along the list when
// rows are all one size or each their own, which rows a window of the list shows, and which page a
// released drag settles on. Offsets run from the list's leading edge (its top, or its left end).

#include <vector>

namespace brisvane {

class UIRowLayout {
 public:
  // Rows of one extent, `spacing` apart.
  void SetFixed(int count, float extent, float spacing = 0);
  // Rows of their own extents; a negative extent counts as 0.
  void SetExtents(std::vector<float> extents, float spacing = 0);

  int Count() const { return count_; }
  // Where row i begins, and how long it is; rows outside 0 .. Count() - 1 clamp to the ends.
  float Offset(int row) const;
  float Extent(int row) const;
  // From the first row's start to the last row's end.
  float Total() const;
  // The row under an offset, clamped to the rows, however far past either end; a gap belongs to
  // the row before it. -1 with no rows.
  int RowAt(float offset) const;
  // The rows [first, last] that a window from `from` to `to` touches, widened by `extra` rows on
  // each side; first > last when there are none.
  struct Range {
    int first = 0, last = -1;
    bool Contains(int row) const { return row >= first && row <= last; }
  };
  Range Visible(float from, float to, int extra = 0) const;

 private:
  int count_ = 0;
  float extent_ = 0, spacing_ = 0;
  bool fixed_ = true;
  std::vector<float> starts_;  // varying rows: where each begins, and the end after the last
};

// The page a drag settles on. `offset` is where the window's leading edge is now, `advance` how far
// the drag moved it towards later rows (negative back towards the start); pages are `page` long
// and there are `pages` of them. A drag of more than `threshold` turns at least one page in its
// direction from the page it started on; a shorter one settles on the nearest page.
int SnapPage(float offset, float advance, float page, int pages, float threshold);

}  // namespace brisvane
