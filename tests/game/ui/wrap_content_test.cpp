#include <gtest/gtest.h>

#include <map>

#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/my_wrap_content.h"

namespace brisvane::testing {
namespace {

// A vertical list of six 100-high cells in a 200-high clipped view.
class WrapContentTest : public WidgetTest {
 protected:
  void Build(int maxIndex, int cells = 6) {
    view = NewPanel("View", 0);
    view->SetClipping(UIClipping::SoftClip);
    view->SetBaseClipRegion({0, 0, 400, 200});
    scroll = view->GetNode().AddComponent<UIScrollView>();
    scroll->dragEffect = UIDragEffect::None;
    Node* grid = NewNode("Grid", &view->GetNode());
    for (int i = 0; i < cells; ++i) NewRect(std::to_string(i), grid, {0, 0}, 400, 100, 0, false);
    wrap = grid->AddComponent<MyWrapContent>();
    wrap->maxIndex = maxIndex;
    wrap->onInitializeItem.Add(
        wrap, std::function<void(Node*, int, int)>([this](Node* cell, int, int row) {
          ++bindings;
          bound[cell->Name()] = row;
        }));
    Frames(1);
  }
  int ActiveCells() {
    int active = 0;
    for (const auto& cell : wrap->GetNode().Children()) active += cell->ActiveSelf();
    return active;
  }
  // The rows the active cells show, by cell.
  std::map<int, std::string> Shown() {
    std::map<int, std::string> rows;
    for (const auto& cell : wrap->GetNode().Children())
      if (cell->ActiveSelf()) rows[wrap->getRealIndex(cell->LocalPosition())] = cell->Name();
    return rows;
  }

  UIPanel* view = nullptr;
  UIScrollView* scroll = nullptr;
  MyWrapContent* wrap = nullptr;
  int bindings = 0;
  std::map<std::string, int> bound;
};

TEST_F(WrapContentTest, RowsOutsideTheRangeAreHiddenAndNeverBound) {
  Build(0);
  EXPECT_EQ(bindings, 0);
  EXPECT_EQ(ActiveCells(), 0);

  Build(3);
  wrap->ResetChildPositions();
  EXPECT_EQ(bound, (std::map<std::string, int>{{"0", 0}, {"1", 1}, {"2", 2}}));
  for (const char* hidden : {"3", "4", "5"})
    EXPECT_FALSE(wrap->GetNode().Find(hidden)->ActiveSelf()) << hidden;
}

TEST_F(WrapContentTest, ACellInViewAfterTheFirstAlignmentShowsBeforeAnyScroll) {
  // The container moves 50 down to put the first cell at the view's top: the third cell then
  // reaches into the view.
  Build(10);
  EXPECT_EQ(wrap->GetNode().LocalPosition().y, 50);
  for (const char* shown : {"0", "1", "2"})
    EXPECT_TRUE(wrap->GetNode().Find(shown)->ActiveSelf()) << shown;
  EXPECT_FALSE(wrap->GetNode().Find("3")->ActiveSelf());
}

TEST_F(WrapContentTest, ScrollingRecyclesCellsAndCostsTheSameForAnyLength) {
  std::vector<int> perStep[2];
  for (int pass = 0; pass < 2; ++pass) {
    Build(pass == 0 ? 20 : 10000);
    wrap->ResetForceChildPositions();
    for (int step = 0; step < 10; ++step) {
      bindings = 0;
      scroll->MoveRelative({0, 50});
      Frames(1);
      perStep[pass].push_back(bindings);
    }
    // 500 down: rows 5 and 6 fill the view, shown by recycled cells at their places.
    std::map<int, std::string> shown = Shown();
    EXPECT_TRUE(shown.count(5) && shown.count(6)) << pass;
    for (const auto& [row, cell] : shown) EXPECT_EQ(bound[cell], row) << cell;
    EXPECT_LE(ActiveCells(), 6);
  }
  EXPECT_EQ(perStep[0], perStep[1]);
  int total = 0;
  for (int n : perStep[1]) total += n;
  EXPECT_GT(total, 0);
  EXPECT_LE(total, 10);  // one cell re-bound per row crossed, never the whole list
}

TEST_F(WrapContentTest, CarouselIndicesWrapIntoTheRange) {
  Build(5);
  wrap->wrapInCircle = true;
  EXPECT_EQ(wrap->getRealIndex({0, -700, 0}), 2);
  EXPECT_EQ(wrap->getRealIndex({0, 100, 0}), 4);
  EXPECT_EQ(wrap->getIndexWithRealIndex(8), 2);
  // Halves round to even before the division.
  wrap->wrapInCircle = false;
  EXPECT_EQ(wrap->getRealIndex({0, -250.5f, 0}), 2);
}

// What the helpers beside a list read through the list base, by the wrap list's own rules.
TEST_F(WrapContentTest, TheListBaseReadsTheRowsByTheWrapListsRules) {
  Build(10);
  const UIListBase& list = *wrap;
  EXPECT_EQ(list.Layout().Count(), 10);
  EXPECT_FLOAT_EQ(list.Length(), 1000);
  Node& grid = wrap->GetNode();
  EXPECT_EQ(list.RowOf(grid.Find("2").Get()), 2);
  EXPECT_EQ(list.RowOf(&view->GetNode()), -1) << "not a cell";
  EXPECT_EQ(list.CellFor(7), grid.Child(1)) << "7 rem 6 cells";
  EXPECT_EQ(list.CellFor(-1), nullptr);
  // The real index of the view's negated place: rounded, then divided towards zero.
  for (auto [y, row] : {std::pair{0.0f, 0}, {250.0f, 2}, {249.4f, 2}, {199.6f, 2}, {-30.0f, 0}}) {
    glm::vec3 p = view->GetNode().LocalPosition();
    view->GetNode().SetLocalPosition({p.x, y, p.z});
    EXPECT_EQ(list.RowAtStart(), row) << y;
  }
}

}  // namespace
}  // namespace brisvane::testing
