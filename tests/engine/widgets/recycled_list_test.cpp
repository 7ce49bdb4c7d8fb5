#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_list_layout.h"
#include "engine/widgets/ui_recycled_list.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

TEST(RowLayout, FixedAndVaryingRowsAgreeOnWhereRowsLie) {
  UIRowLayout fixed, varying;
  fixed.SetFixed(5, 100, 10);
  varying.SetExtents({100, 100, 100, 100, 100}, 10);
  for (const UIRowLayout* layout : {&fixed, &varying}) {
    EXPECT_FLOAT_EQ(layout->Offset(3), 330);
    EXPECT_FLOAT_EQ(layout->Extent(3), 100);
    EXPECT_FLOAT_EQ(layout->Total(), 540);  // no spacing after the last row
    EXPECT_EQ(layout->RowAt(329.9f), 2);    // the gap belongs to the row before it
    EXPECT_EQ(layout->RowAt(330), 3);
    EXPECT_EQ(layout->RowAt(-50), 0);
    EXPECT_EQ(layout->RowAt(9000), 4);
    EXPECT_EQ(layout->RowAt(1e12f), 4);  // however far past the end
    EXPECT_EQ(layout->RowAt(-1e12f), 0);
  }
  UIRowLayout mixed;
  mixed.SetExtents({40, 200, -5, 60});
  EXPECT_FLOAT_EQ(mixed.Offset(3), 240);  // a negative extent counts as nothing
  EXPECT_FLOAT_EQ(mixed.Extent(2), 0);
  EXPECT_FLOAT_EQ(mixed.Total(), 300);
  EXPECT_EQ(mixed.RowAt(239), 1);
  EXPECT_EQ(mixed.RowAt(240), 3);  // the empty row hides under the one after it
  UIRowLayout none;
  none.SetExtents({});
  EXPECT_EQ(none.RowAt(0), -1);
  EXPECT_FLOAT_EQ(none.Total(), 0);
}

TEST(RowLayout, AWindowShowsTheRowsItTouchesPlusTheOverscan) {
  UIRowLayout layout;
  layout.SetExtents({50, 150, 80, 120, 100, 60});  // starts 0 50 200 280 400 500, end 560
  struct Case {
    float from, to;
    int extra, first, last;
  } cases[] = {
      {0, 199, 0, 0, 1},    {0, 200, 0, 0, 2},   {210, 410, 0, 2, 4},
      {210, 410, 1, 1, 5},  {450, 900, 2, 2, 5}, {-300, -10, 0, 0, -1},  // above the first row
      {600, 700, 0, 0, -1},                                              // past the last
  };
  for (const Case& c : cases) {
    UIRowLayout::Range r = layout.Visible(c.from, c.to, c.extra);
    EXPECT_EQ(r.first, c.first) << c.from << ".." << c.to;
    EXPECT_EQ(r.last, c.last) << c.from << ".." << c.to;
  }
}

TEST(RowLayout, DragsSettleOnPages) {
  struct Case {
    float offset, advance;
    int page;
  } cases[] = {
      {130, 30, 0},    // a short drag: the nearest page
      {170, 170, 1},   // nearer the second page anyway
      {90, 90, 1},     // past the threshold from page 0: turns even though page 0 is nearer
      {310, -90, 0},   // back past the threshold from page 1
      {1150, 500, 3},  // a long fling turns no further than the last page
      {-40, -200, 0},  // nor before the first
      {600, 0, 2},     // held still on a page
  };
  // Pages of 300, four of them, a threshold of 80.
  for (const Case& c : cases) {
    EXPECT_EQ(SnapPage(c.offset, c.advance, 300, 4, 80), c.page) << c.offset << " " << c.advance;
  }
  EXPECT_EQ(SnapPage(500, 0, 0, 4, 80), 0);  // no pages
}

// A vertical view of 400 x 600 with a recycled list of rows whose heights vary.
class RecycledList : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    view = NewPanel("View", 0);
    view->SetClipping(UIClipping::SoftClip);
    view->SetBaseClipRegion({0, 0, 400, 600});
    scroll = view->GetNode().AddComponent<UIScrollView>();
    Node* rows = NewNode("Rows", &view->GetNode());
    rows->SetLocalPosition({0, 300, 0});  // the region's top
    UISprite* cell = NewRect("Template", rows, {0, 0}, 400, 80, 1, false);
    // A button on the cell that clicks, and takes no drags of its own.
    NewRect("Button", &cell->GetNode(), {100, 0}, 120, 60, 2);
    list = rows->AddComponent<UIRecycledList>();
    list->cellTemplate = &cell->GetNode();
    list->onBind.Add(&owner, [this](Node* node, int row) { bound[node->Name()] = row; });
    Frames(1);
    std::vector<float> heights;
    for (int i = 0; i < 300; ++i) heights.push_back(60 + (i * 37) % 90);  // 60 to 149
    list->SetRowExtents(heights);
    Frames(1);
    Take();
  }
  float Scrolled() const { return view->GetNode().LocalPosition().y; }
  glm::vec2 Layout(const Node& node) const {
    return glm::vec2(root->InverseTransformPoint(node.Position()));
  }
  // Rows that the cells show, checked against the layout: each cell where its row lies.
  void ExpectCellsMatchRows() {
    const UIRowLayout& layout = list->Layout();
    for (int row = 0; row < layout.Count(); ++row) {
      Node* cell = list->CellFor(row);
      if (cell == nullptr) continue;
      EXPECT_TRUE(cell->ActiveSelf());
      EXPECT_FLOAT_EQ(cell->LocalPosition().y, -(layout.Offset(row) + layout.Extent(row) / 2));
      EXPECT_EQ(cell->GetComponent<UIWidget>()->Height(), std::lround(layout.Extent(row)));
      EXPECT_EQ(bound[cell->Name()], row);
    }
  }
  Object owner;
  std::map<std::string, int> bound;
  UIPanel* view = nullptr;
  UIScrollView* scroll = nullptr;
  UIRecycledList* list = nullptr;
};

TEST_F(RecycledList, AFewCellsShowHundredsOfRowsOfTheirOwnHeights) {
  // The first screen: rows up to 600 down, one more beyond.
  UIRowLayout::Range first = list->Layout().Visible(0, 600, 1);
  EXPECT_EQ(list->CellCount(), first.last - first.first + 1);
  ExpectCellsMatchRows();
  // Scrolled far down, the same cells (and at most a couple more) show other rows.
  int cells = list->CellCount();
  list->ScrollToRow(200);
  EXPECT_NEAR(list->ScrollOffset(), list->Layout().Offset(200), 0.01);
  EXPECT_NE(list->CellFor(200), nullptr);
  EXPECT_EQ(list->CellFor(0), nullptr);
  EXPECT_LE(list->CellCount(), cells + 2);
  ExpectCellsMatchRows();
  // The end: the last row's bottom at the region's bottom, however far asked.
  list->ScrollToRow(299);
  EXPECT_NEAR(list->ScrollOffset(), list->Layout().Total() - 600, 0.01);
  EXPECT_NE(list->CellFor(299), nullptr);
  // The scroll view knows the length of every row, not of the few cells: a wheel pulls no further.
  for (int i = 0; i < 10; ++i) Input::QueueWheel(-5, Screen({0, 0}));
  Frames(60);
  EXPECT_NEAR(list->ScrollOffset(), list->Layout().Total() - 600, 0.5);
  // Shortened, the list comes back within its ends and hides what it no longer needs.
  list->SetRowExtents({100, 100, 100});
  EXPECT_NEAR(list->ScrollOffset(), 0, 0.01);
  EXPECT_EQ(list->CellFor(3), nullptr);
  EXPECT_NE(list->CellFor(2), nullptr);
  ExpectCellsMatchRows();
  // Padding keeps the first row clear of the region's soft top edge.
  list->padding = 24;
  list->SetRowExtents({100, 100, 100});
  EXPECT_FLOAT_EQ(list->CellFor(0)->LocalPosition().y, -(24 + 50));
  EXPECT_FLOAT_EQ(scroll->Bounds().Size().y, 3 * 100 + 2 * 24);
}

TEST_F(RecycledList, ADragFromACellsButtonScrollsAndATapOnItStillClicks) {
  Node* cell = list->CellFor(0);
  ASSERT_NE(cell, nullptr);
  glm::vec2 button = Layout(*cell->Find("Button"));
  // Nothing on the cell takes drags: they reach the scroll view above it.
  Touch(TouchPhase::Began, button);
  for (int i = 1; i <= 8; ++i) Touch(TouchPhase::Moved, button + glm::vec2(0, 25.0f * i));
  Frames(3);
  Touch(TouchPhase::Ended, button + glm::vec2(0, 200));
  EXPECT_NEAR(Scrolled(), 200, 1);
  EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("Button.Click")));
  // A tap on a button of the moved list clicks it and moves nothing.
  float at = Scrolled();
  Node* shown = list->CellFor(list->Layout().RowAt(list->ScrollOffset() + 200));
  ASSERT_NE(shown, nullptr);
  glm::vec2 target = Layout(*shown->Find("Button"));
  Touch(TouchPhase::Began, target);
  Touch(TouchPhase::Ended, target + glm::vec2(3, 3));
  EXPECT_THAT(Take(), ::testing::Contains("Button.Click"));
  EXPECT_NEAR(Scrolled(), at, 0.01);
  // A drag that starts between buttons, on the bare list, scrolls it too.
  Touch(TouchPhase::Began, {-150, 0});
  for (int i = 1; i <= 4; ++i) Touch(TouchPhase::Moved, {-150, 25.0f * i});
  Frames(3);
  Touch(TouchPhase::Ended, {-150, 100});
  EXPECT_NEAR(Scrolled(), at + 100, 1);
}

TEST_F(RecycledList, ReleasedDragsSettleOnPagesAndLongOnesTurnOne) {
  list->SetCount(40);  // rows of itemSize 100: pages of 600
  list->pageSize = 600;
  std::vector<int> pages;
  list->onPage.Add(&owner, [&](int page) { pages.push_back(page); });
  auto drag = [&](float dy) {
    Touch(TouchPhase::Began, {-150, 0});
    for (int i = 1; i <= 4; ++i) Touch(TouchPhase::Moved, {-150, dy * i / 4});
    Frames(2);  // held still: no fling
    Touch(TouchPhase::Ended, {-150, dy});
    Frames(90);
  };
  drag(60);  // short: back to the first page
  EXPECT_NEAR(list->ScrollOffset(), 0, 0.6);
  drag(120);  // past the threshold: the next page
  EXPECT_NEAR(list->ScrollOffset(), 600, 0.6);
  EXPECT_EQ(list->Page(), 1);
  drag(-100);
  EXPECT_NEAR(list->ScrollOffset(), 0, 0.6);
  EXPECT_THAT(pages, ::testing::ElementsAre(0, 1, 0));
  EXPECT_EQ(list->PageCount(), 7);  // 4000 long, 600 shown: the last page stops at the end
}

TEST_F(WidgetTest, DragsGoToTheNearestScrollViewUnlessTheObjectTakesThemItself) {
  UIPanel* outer = NewPanel("Outer", 0);
  outer->SetClipping(UIClipping::SoftClip);
  outer->SetBaseClipRegion({0, 0, 600, 600});
  auto* outerView = outer->GetNode().AddComponent<UIScrollView>();
  outerView->movement = UIScrollMovement::Horizontal;
  UIPanel* inner = NewPanel("Inner", 1, &outer->GetNode());
  inner->SetClipping(UIClipping::SoftClip);
  inner->SetBaseClipRegion({0, 0, 400, 400});
  inner->GetNode().AddComponent<UIScrollView>();
  NewRect("Page", &outer->GetNode(), {0, 0}, 2000, 600, 0, false);
  NewRect("Long", &inner->GetNode(), {0, -800}, 400, 2000, 0, false);
  NewRect("Cell", &inner->GetNode(), {0, 0}, 300, 100, 1);
  // A handle that moves with its own drags keeps them.
  UISprite* handle = NewRect("Handle", &inner->GetNode(), {0, -150}, 300, 60, 1);
  UIEventListener::Get(handle->GetNode())->onDrag.Add(&handle->GetNode(), [](Node*, glm::vec2) {});
  Frames(1);
  Take();
  auto drag = [&](glm::vec2 from, glm::vec2 by) {
    Touch(TouchPhase::Began, from);
    for (int i = 1; i <= 4; ++i) Touch(TouchPhase::Moved, from + by * (i / 4.0f));
    Frames(2);
    Touch(TouchPhase::Ended, from + by);
    Frames(60);
  };
  drag({0, 0}, {0, 100});  // from the cell: the inner, vertical view, the nearest
  float scrolled = inner->GetNode().LocalPosition().y;
  EXPECT_GT(scrolled, 99);
  EXPECT_NEAR(outer->GetNode().LocalPosition().x, 0, 0.01);
  drag({0, -150 + scrolled}, {0, 100});  // the handle, moved up with the list, keeps its drag
  EXPECT_FLOAT_EQ(inner->GetNode().LocalPosition().y, scrolled);
  EXPECT_THAT(Take(), ::testing::Contains("Cell.Press"));
}

// Pages side by side: a drag to the left shows the next page, as on a phone.
TEST_F(WidgetTest, AHorizontalListTurnsPagesWithTheFinger) {
  UIPanel* view = NewPanel("Pages", 0);
  view->SetClipping(UIClipping::SoftClip);
  view->SetBaseClipRegion({0, 0, 600, 300});
  view->GetNode().AddComponent<UIScrollView>()->movement = UIScrollMovement::Horizontal;
  Node* row = NewNode("Row", &view->GetNode());
  row->SetLocalPosition({-300, 0, 0});  // the region's left edge
  NewRect("Page", row, {0, 0}, 600, 300, 1, false);
  auto* list = row->AddComponent<UIRecycledList>();
  list->cellTemplate = row->Find("Page");
  list->itemSize = 600;
  list->pageSize = 600;
  Frames(1);
  list->SetCount(5);
  auto drag = [&](float dx) {
    Touch(TouchPhase::Began, {0, 0});
    for (int i = 1; i <= 4; ++i) Touch(TouchPhase::Moved, {dx * i / 4, 0});
    Frames(2);
    Touch(TouchPhase::Ended, {dx, 0});
    Frames(90);
  };
  drag(-150);
  EXPECT_EQ(list->Page(), 1);
  EXPECT_NEAR(list->ScrollOffset(), 600, 0.6);
  EXPECT_NE(list->CellFor(1), nullptr);
  EXPECT_NEAR(list->CellFor(1)->LocalPosition().x, 900, 0.01);  // the middle of its page
  drag(-150);
  drag(150);
  EXPECT_EQ(list->Page(), 1);
  drag(40);  // short: back where it was
  EXPECT_EQ(list->Page(), 1);
}

}  // namespace
}  // namespace brisvane::testing
