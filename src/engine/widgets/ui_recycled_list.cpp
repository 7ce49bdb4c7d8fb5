/*
 * Shows a long list with a small pool of cell nodes, giving a cell a new row once its old one has
 * left the window. UIListBase finds the scroll view or panel and measures its window in the list's
 * own space; UIRecycledList holds the row layout and the pool. A new count or new extents go
 * through Relayout, which releases the cells and sets the scroll bounds, then Place picks the rows
 * to show, and Show positions a cell and fires onBind for the owner to fill it. Paging sits on
 * top, from a finished drag to TurnTo.
 */
#include "engine/widgets/ui_recycled_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"

namespace brisvane {

UIScrollView* UIListBase::ScrollView() const { return view_.Get(); }
UIPanel* UIListBase::ViewPanel() const { return viewPanel_.Get(); }

bool UIListBase::FindView() {
  viewPanel_ = GetNode().GetComponentInParent<UIPanel>(true);
  // Only a scroll view on the same node as the nearest panel counts. Without one, horizontal_ is
  // left as it was for the caller to settle.
  view_ = viewPanel_ ? viewPanel_->GetComponent<UIScrollView>() : Ref<UIScrollView>();
  if (view_) horizontal_ = view_->movement == UIScrollMovement::Horizontal;
  return static_cast<bool>(view_);
}

bool UIListBase::UseView(UIScrollView* view) {
  view_ = view;
  viewPanel_ = view != nullptr ? view->Panel() : nullptr;
  if (view_) horizontal_ = view_->movement == UIScrollMovement::Horizontal;
  return static_cast<bool>(view_);
}

bool UIListBase::UsePanel(UIPanel* panel) {
  viewPanel_ = panel;
  view_ = Ref<UIScrollView>();
  return static_cast<bool>(viewPanel_);
}

void UIListBase::WatchView() {
  // One subscription for each panel: a second call for the same panel adds nothing, and a change
  // of panel first drops the old handler, so that the old panel's moves no longer reach this list.
  if (!viewPanel_ || watched_ == viewPanel_) return;
  if (UIPanel* old = watched_.Get()) old->onClipMove.RemoveAll(this);
  watched_ = viewPanel_;
  viewPanel_->onClipMove.Add(this, [this](UIPanel*) { OnViewMoved(); });
}

const UIRowLayout& UIListBase::Layout() const {
  static const UIRowLayout none;
  return none;
}

UIRectangle UIListBase::Window() const {
  UIPanel* panel = viewPanel_.Get();
  if (panel == nullptr) return {};
  glm::vec3 corners[4];
  panel->WorldCorners(corners);
  // Starts inside out, so the first corner sets both ends. All four corners are needed because the
  // list may be turned relative to its panel, and the box has to enclose them.
  UIRectangle box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (glm::vec3 c : corners) {
    glm::vec2 p(GetNode().InverseTransformPoint(c));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

void UIRecycledList::Describe(Class<UIRecycledList>& c) {
  c.Field("cellTemplate", &UIRecycledList::cellTemplate)
      .Field("itemSize", &UIRecycledList::itemSize)
      .Field("spacing", &UIRecycledList::spacing)
      .Field("padding", &UIRecycledList::padding)
      .Field("overscan", &UIRecycledList::overscan)
      .Field("sizeCells", &UIRecycledList::sizeCells)
      .Field("pageSize", &UIRecycledList::pageSize)
      .Field("nextPageThreshold", &UIRecycledList::nextPageThreshold)
      .Field("across", &UIRecycledList::across)
      .Action("Refresh", &UIRecycledList::Refresh);
}

void UIRecycledList::OnStarted() {
  started_ = true;
  if (cellTemplate) {
    cellTemplate->SetActive(false);
  } else {
    // Without a template the list's children are its cells.
    for (const auto& child : GetNode().Children()) {
      cells_.push_back({Ref<Node>(child.get()), -1});
      child->SetActive(false);
    }
  }
  // A list whose panel carries no toolkit scroll view is moved by its owner, who calls Reposition.
  if (!FindView()) horizontal_ = across;
  if (!viewPanel_) return;
  WatchView();
  if (view_) view_->onDragFinished.Add(this, [this] { OnDragFinished(); });
  Relayout();
}

void UIRecycledList::SetCount(int rows) {
  layout_.SetFixed(rows, itemSize, spacing);
  Relayout();
}

void UIRecycledList::SetRowExtents(std::vector<float> extents) {
  layout_.SetExtents(std::move(extents), spacing);
  Relayout();
}

void UIRecycledList::Relayout() {
  // Before the start only the layout is stored; OnStarted calls this again once the view is known.
  if (!started_ || !viewPanel_) return;
  for (Cell& cell : cells_) cell.row = -1;  // every row binds afresh
  if (!view_) {
    Place();
    return;
  }
  Node& viewNode = view_->GetNode();
  Node& me = GetNode();
  float total = layout_.Total() + 2 * padding;
  glm::vec2 a(viewNode.InverseTransformPoint(me.Position()));
  // Rows run right or down from the list's origin, so the far end lies at +total in x or -total in
  // y. The ends may swap on the way into the view's space, hence the min and max below.
  glm::vec2 b(viewNode.InverseTransformPoint(
      me.TransformPoint(horizontal_ ? glm::vec3(total, 0, 0) : glm::vec3(0, -total, 0))));
  UIRectangle clip = viewPanel_->ClipRect();
  // Across the list the bounds copy the clip region, so the content is exactly as wide as the view
  // and leaves nothing to scroll that way.
  UIRectangle bounds =
      horizontal_ ? UIRectangle{{std::min(a.x, b.x), clip.min.y}, {std::max(a.x, b.x), clip.max.y}}
                  : UIRectangle{{clip.min.x, std::min(a.y, b.y)}, {clip.max.x, std::max(a.y, b.y)}};
  view_->SetContentBounds(bounds);
  // A list that grew shorter may now lie past its end.
  view_->RestrictWithinBounds(true);
  Place();
}

float UIRecycledList::ScrollOffset() const {
  UIRectangle w = Window();
  // Rows run down while y points up, so the top edge is negated: a window whose top is at y -250
  // has scrolled 250.
  return horizontal_ ? w.min.x : -w.max.y;
}

float UIRecycledList::ViewExtent() const {
  glm::vec2 size = Window().Size();
  return horizontal_ ? size.x : size.y;
}

float UIRecycledList::MaxOffset() const {
  return std::max(layout_.Total() + 2 * padding - ViewExtent(), 0.0f);
}

void UIRecycledList::Place() {
  if (!viewPanel_) return;
  UIRectangle w = Window();
  // The layout counts from the first row and the window from the list's origin, with the padding
  // between them: padding 10 and a window of 0 to 300 ask for -10 to 290.
  float from = (horizontal_ ? w.min.x : -w.max.y) - padding;
  float to = (horizontal_ ? w.max.x : -w.min.y) - padding;
  UIRowLayout::Range shown = layout_.Visible(from, to, overscan);
  // Cells that left the window are released first, so that the loop below can reuse them before
  // making new ones.
  for (Cell& cell : cells_) {
    if (cell.row >= 0 && !shown.Contains(cell.row)) {
      cell.row = -1;
      if (cell.node) cell.node->SetActive(false);
    }
  }
  for (int row = shown.first; row <= shown.last; ++row) {
    // A row that already has a cell keeps it and is not bound again, so scrolling binds only the
    // rows that come in.
    if (CellFor(row) != nullptr) continue;
    auto free = std::find_if(cells_.begin(), cells_.end(),
                             [](const Cell& c) { return c.row < 0 && c.node; });
    if (free == cells_.end()) {
      if (!cellTemplate) return;  // a fixed pool shows what it can
      Ref<Node> made = Scenes::Instantiate(*cellTemplate, &GetNode());
      made->SetName("Cell " + std::to_string(cells_.size()));
      cells_.push_back({made, -1});
      // Taken anew, because push_back may have moved the cells and left the earlier iterator
      // dangling.
      free = cells_.end() - 1;
    }
    Show(*free, row);
  }
}

void UIRecycledList::Show(Cell& cell, int row) {
  Node& node = *cell.node;
  // Set before onBind fires, so a handler can already use RowOf and CellFor for this cell.
  cell.row = row;
  float start = padding + layout_.Offset(row), extent = layout_.Extent(row);
  glm::vec3 at = cellTemplate ? cellTemplate->LocalPosition() : node.LocalPosition();
  // The cell's origin goes to the middle of its row, and its place across the list stays as
  // authored: a start of 100 and an extent of 40 give x 120, or y -120 in a vertical list.
  if (horizontal_)
    at.x = start + extent * 0.5f;
  else
    at.y = -(start + extent * 0.5f);
  node.SetLocalPosition(at);
  if (sizeCells) {
    if (auto widget = node.GetComponent<UIWidget>()) {
      int size = static_cast<int>(std::lround(extent));
      if (horizontal_)
        widget->SetWidth(size);
      else
        widget->SetHeight(size);
    }
  }
  node.SetActive(true);
  onBind.Fire(&node, row);
}

Node* UIRecycledList::CellFor(int row) const {
  // Free cells carry row -1, so the row >= 0 test keeps a negative request from matching one of
  // them.
  for (const Cell& cell : cells_)
    if (cell.row == row && row >= 0) return cell.node.Get();
  return nullptr;
}

int UIRecycledList::RowOf(const Node* cell) const {
  // Gives -1 both for a free cell and for a node that is not in the pool.
  for (const Cell& c : cells_)
    if (c.node.Get() == cell && cell != nullptr) return c.row;
  return -1;
}

int UIRecycledList::RowAtStart() const {
  // Half a pixel of slack: a view sprung to a row's start may stop a hair short of it.
  return layout_.RowAt(ScrollOffset() + 0.5f);
}

void UIRecycledList::Refresh() {
  // Binds the shown cells again where they stand; positions and scroll bounds are untouched, so a
  // changed row count needs SetCount instead.
  for (Cell& cell : cells_)
    if (cell.row >= 0 && cell.node) onBind.Fire(cell.node.Get(), cell.row);
}

void UIRecycledList::ScrollToRow(int row) {
  if (!view_) return;
  float target = std::clamp(layout_.Offset(row), 0.0f, MaxOffset());  // its padding stays above
  float by = target - ScrollOffset();
  view_->StopMoving();
  // The content moves against the offset: to reach later rows it goes left, or up.
  view_->MoveRelative(horizontal_ ? glm::vec2(-by, 0) : glm::vec2(0, by));
  view_->StopMoving();
  Place();
}

int UIRecycledList::PageCount() const {
  if (pageSize <= 0) return 1;
  // The small subtraction keeps a rounding error from adding an empty page. With pages of 300, a
  // largest offset of 600 gives 3 pages and 610 gives 4, the last one short.
  return 1 + static_cast<int>(std::ceil(MaxOffset() / pageSize - 1e-3f));
}

int UIRecycledList::Page() const {
  if (pageSize <= 0) return 0;
  return std::clamp(static_cast<int>(std::lround(ScrollOffset() / pageSize)), 0, PageCount() - 1);
}

void UIRecycledList::TurnTo(int page) {
  if (!view_ || pageSize <= 0) return;
  page = std::clamp(page, 0, PageCount() - 1);
  // A short last page stops at the list's end: in a list that scrolls to 610, page 3 of 300 each
  // rests at 610 rather than 900.
  float by = std::clamp(static_cast<float>(page) * pageSize, 0.0f, MaxOffset()) - ScrollOffset();
  view_->SpringTo(view_->ScrollPosition() +
                  (horizontal_ ? glm::vec3(-by, 0, 0) : glm::vec3(0, by, 0)));
  // Fires as soon as the spring is asked for, and also when the view settles back on the page it
  // was on.
  onPage.Fire(page);
}

void UIRecycledList::OnDragFinished() {
  if (pageSize <= 0 || !view_) return;
  glm::vec2 drag = view_->DragTotal();
  // Dragging left or up brings later rows, so a drag of -80 in x counts as an advance of 80.
  float advance = horizontal_ ? -drag.x : drag.y;
  TurnTo(SnapPage(ScrollOffset(), advance, pageSize, PageCount(), nextPageThreshold));
}

}  // namespace brisvane
