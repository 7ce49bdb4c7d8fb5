/*
 * Places a node's children in lines and cells by writing their local positions. Both layouts start
 * from GetChildList, which filters and orders the children, and both fire onReposition once the
 * last child is placed. The grid works from fixed cell sizes and shifts the finished block by its
 * pivot, while the table first measures its children's widgets and then walks the cells. Positions
 * run right and down from the node's origin, so y is negative below it, unless the table grows up.
 */
#include "engine/widgets/ui_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

// The pointers are borrowed from the node, so the list is good only while those children exist.
// The sorts are stable, so children with equal keys keep their order under the node.
std::vector<Node*> UILayoutBase::GetChildList() {
  std::vector<Node*> children;
  for (const auto& child : GetNode().Children())
    if (!hideInactive || child->ActiveSelf()) children.push_back(child.get());
  auto by = [](auto key) {
    return [key](const Node* a, const Node* b) { return key(a) < key(b); };
  };
  switch (sorting) {
    case UIGridSorting::None: break;
    case UIGridSorting::Alphabetic:
      std::stable_sort(children.begin(), children.end(),
                       by([](const Node* n) { return n->Name(); }));
      break;
    case UIGridSorting::Horizontal:
      std::stable_sort(children.begin(), children.end(),
                       by([](const Node* n) { return n->LocalPosition().x; }));
      break;
    case UIGridSorting::Vertical:
      // The key is negated so that the highest child comes first: y values of 50 and -10 give keys
      // -50 and 10.
      std::stable_sort(children.begin(), children.end(),
                       by([](const Node* n) { return -n->LocalPosition().y; }));
      break;
    case UIGridSorting::Custom: Sort(children); break;
  }
  return children;
}

void UILayoutBase::Sort(std::vector<Node*>& children) {
  std::stable_sort(children.begin(), children.end(),
                   [](const Node* a, const Node* b) { return a->Name() < b->Name(); });
}

void UILayoutBase::OnAfterFrame() {
  if (!repositionNow) return;
  // Cleared before the layout runs, so a request made by an onReposition listener is kept for a
  // later frame.
  repositionNow = false;
  Reposition();
}

void UIGrid::Describe(Class<UIGrid>& c) {
  c.Field("arrangement", &UIGrid::arrangement)
      .Field("cellWidth", &UIGrid::cellWidth)
      .Field("cellHeight", &UIGrid::cellHeight)
      .Field("maxPerLine", &UIGrid::maxPerLine)
      .Field("pivot", &UIGrid::pivot)
      .Field("animateSmoothly", &UIGrid::animateSmoothly)
      .Field("sorting", &UIGrid::sorting)
      .Field("hideInactive", &UIGrid::hideInactive)
      .Field("repositionNow", &UIGrid::repositionNow)
      .Action("Reposition", &UIGrid::Reposition);
}

void UIGrid::Reposition() {
  std::vector<Node*> children = GetChildList();
  int index = 0, maxAlong = 0, maxLine = 0;
  for (Node* child : children) {
    int line = maxPerLine > 0 ? index / maxPerLine : 0;
    int along = maxPerLine > 0 ? index % maxPerLine : index;
    maxAlong = std::max(maxAlong, along);
    maxLine = std::max(maxLine, line);
    // Starts from the present position so that z is kept.
    glm::vec3 p = child->LocalPosition();
    if (arrangement == UIGridArrangement::Horizontal) {
      p.x = cellWidth * static_cast<float>(along);
      p.y = -cellHeight * static_cast<float>(line);
    } else {
      p.x = cellWidth * static_cast<float>(line);
      p.y = -cellHeight * static_cast<float>(along);
    }
    child->SetLocalPosition(p);
    ++index;
  }
  // The shift needs the largest indices, so it waits for the first pass. For a horizontal grid of
  // 3 by 2 cells of 200 and a pivot offset of (0.5, 0.5), dx is 200 and dy is -100, which moves x
  // from 0..400 to -200..200 and y from 0..-200 to 100..-100.
  if (pivot != UIPivot::TopLeft) {
    bool horizontal = arrangement == UIGridArrangement::Horizontal;
    glm::vec2 f = PivotOffsetOf(pivot);
    float dx = f.x * cellWidth * static_cast<float>(horizontal ? maxAlong : maxLine);
    float dy = -cellHeight * static_cast<float>(horizontal ? maxLine : maxAlong) * (1 - f.y);
    for (Node* child : children)
      child->SetLocalPosition(child->LocalPosition() - glm::vec3(dx, dy, 0));
  }
  onReposition.Fire();
}

void UITable::Describe(Class<UITable>& c) {
  c.Field("columns", &UITable::columns)
      .Field("padding", &UITable::padding)
      .Field("growUp", &UITable::growUp)
      .Field("keepWithinPanel", &UITable::keepWithinPanel)
      .Field("sorting", &UITable::sorting)
      .Field("hideInactive", &UITable::hideInactive)
      .Field("repositionNow", &UITable::repositionNow)
      .Action("Reposition", &UITable::Reposition);
}

void UITable::Reposition() {
  std::vector<Node*> children = GetChildList();
  // At least 1 even without children, since the lines below divide by it.
  std::size_t perRow =
      columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(children.size(), 1);
  // Rounds up: 7 children at 3 to a row give (7 + 2) / 3 = 3 rows, and no children give none.
  std::size_t rows = (children.size() + perRow - 1) / perRow;
  // Each child's rectangle in its own space: a widget's, or nothing.
  std::vector<UIRectangle> rects;
  for (Node* child : children) {
    // A child without a widget counts as zero in size but still takes a cell with its padding.
    auto w = child->GetComponent<UIWidget>();
    rects.push_back(w ? w->LocalRect() : UIRectangle{});
  }
  std::vector<float> widths(perRow, 0), heights(rows, 0);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // A column is as wide as its widest child and a row as high as its tallest, so all must be
    // measured before any is placed.
    widths[i % perRow] = std::max(widths[i % perRow], rects[i].Size().x);
    heights[i / perRow] = std::max(heights[i / perRow], rects[i].Size().y);
  }
  float y = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    float x = 0;
    for (std::size_t col = 0; col < perRow; ++col) {
      std::size_t i = row * perRow + col;
      if (i >= children.size()) break;
      // The cell's top left at (x, y); the child placed so its rectangle's top left is there.
      const UIRectangle& r = rects[i];
      glm::vec3 p = children[i]->LocalPosition();
      // Subtracting the rectangle's edge makes up for where the child's origin lies: with x 0,
      // padding 4 and r.min.x -50, the child goes to 54 and its left edge to 4.
      p.x = x + padding.x - r.min.x;
      p.y = growUp ? y + padding.y - r.min.y : y - padding.y - r.max.y;
      children[i]->SetLocalPosition(p);
      x += widths[col] + 2 * padding.x;
    }
    // Padding counts on both sides of a cell, so a row 100 high with padding 4 moves y by 108.
    y += (growUp ? 1 : -1) * (heights[row] + 2 * padding.y);
  }
  onReposition.Fire();
}

}  // namespace brisvane
