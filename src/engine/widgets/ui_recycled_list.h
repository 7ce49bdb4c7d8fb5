#pragma once
// Lists that show many rows with a few cells. UIListBase is what every list of the kind shares:
// its view, the region that view shows, seen from the list's own node, and a call on each move of
// that region. The view is a panel: mostly the nearest one at or above the list that carries a
// toolkit scroll view (found, or named by a helper that lies outside it); or a bare panel with no
// scroll view, for a list that is its own view or lies in one, whose content is moved by the
// list's owner rather than by the toolkit (the game's cell-snapping pages and their grid).
// Every list also answers for its rows, so that the helpers beside it (centring, scroll bars,
// page dots) take one path whatever the list: how many rows and where each lies (Layout), how
// long the list is, which row a cell shows and which cell a row, and the row at the view's start,
// each list by its own rule.
// UIRecycledList is the list itself: rows of one size or each of its own, laid out from its
// node's origin (downwards, or rightwards in a horizontal view); as the view moves, the cells of
// rows that leave it take the rows that come in, and the screen fills each through onBind. With
// `pageSize` set, a released drag settles on a page, and a drag past `nextPageThreshold` turns
// one. Cells need no touch helper: their drags reach the scroll view by themselves.
//   list->onBind.Add(this, &UIMail::OnRow);
//   list->SetRowExtents(heights);  // or list->SetCount(rows) for rows of itemSize

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_geometry.h"
#include "engine/widgets/ui_list_layout.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

class UIPanel;
class UIScrollView;

class UIListBase : public Component {
 public:
  UIScrollView* ScrollView() const;
  UIPanel* ViewPanel() const;
  bool Horizontal() const { return horizontal_; }
  // The region the view shows, in this node's space.
  UIRectangle Window() const;

  // The rows along the list; none for a helper that is no list.
  virtual const UIRowLayout& Layout() const;
  // From the list's leading edge to its far end, margins included.
  virtual float Length() const { return Layout().Total(); }
  // The row a cell shows now, or -1; the cell that shows a row, or none.
  virtual int RowOf(const Node* /*cell*/) const { return -1; }
  virtual Node* CellFor(int /*row*/) const { return nullptr; }
  // The row at the view's leading edge, or -1.
  virtual int RowAtStart() const { return -1; }

 protected:
  // Finds the nearest panel at or above the node and the scroll view on it; false without one.
  bool FindView();
  // Takes a named scroll view, for a helper that lies outside it; false without one.
  bool UseView(UIScrollView* view);
  // Takes a panel that carries no toolkit scroll view, such as the one on the list's own node,
  // for a list whose content its owner moves; the list sets its own axis. False without one.
  bool UsePanel(UIPanel* panel);
  // Has OnViewMoved called on every move of the view's region, once however often it is asked.
  void WatchView();
  virtual void OnViewMoved() {}

  Ref<UIPanel> viewPanel_;
  Ref<UIScrollView> view_;
  bool horizontal_ = false;

 private:
  Ref<UIPanel> watched_;
};

class UIRecycledList : public UIListBase {
 public:
  static void Describe(Class<UIRecycledList>& c);

  // Rows of itemSize each.
  void SetCount(int rows);
  // Rows of these extents, along the list.
  void SetRowExtents(std::vector<float> extents);
  const UIRowLayout& Layout() const override { return layout_; }
  float Length() const override { return layout_.Total() + 2 * padding; }
  // Binds every shown cell again, as after its data changed.
  void Refresh();
  // Shows the rows now in view after the list itself moved inside its panel.
  void Reposition() { Place(); }
  // Moves the view at once so that the row begins at the leading edge, as far as the ends allow.
  void ScrollToRow(int row);
  // The cell that shows a row now, or none.
  Node* CellFor(int row) const override;
  // The row a cell shows now, or -1.
  int RowOf(const Node* cell) const override;
  int RowAtStart() const override;
  int CellCount() const { return static_cast<int>(cells_.size()); }
  // Where the view's leading edge is, from the first row's start.
  float ScrollOffset() const;
  // Pages: with pageSize set, the page the view shows and how many there are.
  int Page() const;
  int PageCount() const;
  // Springs the view to a page.
  void TurnTo(int page);

  Ref<Node> cellTemplate;  // copied as cells are needed; stays hidden
  float itemSize = 100;
  float spacing = 0;
  float padding = 0;      // space before the first row and after the last, clear of the soft edges
  int overscan = 1;       // rows kept bound beyond each edge of the view
  bool sizeCells = true;  // a cell's own widget takes its row's extent
  float pageSize = 0;     // 0: no pages
  float nextPageThreshold = 80;
  bool across = false;       // rows run rightwards where no toolkit scroll view gives the axis
  Event<Node*, int> onBind;  // (cell, row)
  Event<int> onPage;         // a released drag or TurnTo chose this page

 protected:
  void OnStarted() override;
  void OnViewMoved() override { Place(); }

 private:
  struct Cell {
    Ref<Node> node;
    int row = -1;
  };
  void Relayout();
  void Place();
  void Show(Cell& cell, int row);
  void OnDragFinished();
  float ViewExtent() const;
  float MaxOffset() const;
  UIRowLayout layout_;
  std::vector<Cell> cells_;
  bool started_ = false;
};

}  // namespace brisvane
