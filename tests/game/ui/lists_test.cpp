#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/widgets/ui_recycled_list.h"

#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_bar.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/lists/center_on.h"
#include "game/ui/lists/double_drag.h"
#include "game/ui/lists/my_scroll_bar.h"
#include "game/ui/lists/page_helpers.h"
#include "game/ui/lists/scroll_view_self.h"
#include "game/ui/lists/tables.h"
#include "game/ui/lists/ui_grid_move.h"
#include "game/ui/my_wrap_content.h"

namespace brisvane::testing {
namespace {

using ListsTest = WidgetTest;

glm::vec2 At(const UISprite* w) { return glm::vec2(w->GetNode().LocalPosition()); }

// Places measured through world corners carry float noise.
#define EXPECT_AT(widget, wantX, wantY)                 \
  do {                                                  \
    EXPECT_NEAR(At(widget).x, wantX, 1e-3f) << #widget; \
    EXPECT_NEAR(At(widget).y, wantY, 1e-3f) << #widget; \
  } while (false)

TEST_F(ListsTest, MyTableFillsRowsOfFixedCells) {
  Node* table = NewNode("Table", root);
  std::vector<Node*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(NewNode(std::to_string(i), table));
  auto* layout = table->AddComponent<MyTable>();
  layout->Reposition();
  EXPECT_EQ(cells[4]->LocalPosition(), glm::vec3(100, -100, 0));
  EXPECT_EQ(cells[6]->LocalPosition(), glm::vec3(0, -200, 0));
  layout->columns = 0;
  layout->Reposition();
  EXPECT_EQ(cells[6]->LocalPosition(), glm::vec3(600, 0, 0));
  layout->columns = -3;  // rows go up
  layout->Reposition();
  EXPECT_EQ(cells[4]->LocalPosition(), glm::vec3(100, 100, 0));
}

TEST_F(ListsTest, VariableTablesShareColumnsAndCentreShortCellsInTheirRow) {
  Node* table = NewNode("Table", root);
  UISprite* a = NewRect("A", table, {0, 0}, 100, 100);
  UISprite* b = NewRect("B", table, {0, 0}, 60, 40);
  UISprite* c = NewRect("C", table, {0, 0}, 80, 60);
  auto* layout = table->AddComponent<TableArsenal>();
  layout->columns = 2;
  // Not started yet: it only asks the toolkit for a layout.
  layout->Reposition();
  EXPECT_EQ(At(b), glm::vec2(0));
  EXPECT_TRUE(layout->repositionNow);
  Frames(1);
  EXPECT_AT(a, 50, -50);
  EXPECT_AT(b, 130, -50);  // centred on the taller neighbour
  EXPECT_AT(c, 50, -130);  // under A, whatever its width
  // A cell whose own widget is off counts as an empty box at its origin.
  a->SetEnabled(false);
  layout->Reposition();
  EXPECT_AT(b, 110, -20);
  EXPECT_AT(c, 40, -70);
}

TEST_F(ListsTest, AnimatedTablesGlideToTheSamePlaces) {
  Node* table = NewNode("Table", root);
  UISprite* a = NewRect("A", table, {0, 0}, 100, 100);
  UISprite* b = NewRect("B", table, {0, 0}, 100, 100);
  auto* layout = table->AddComponent<UITableMove>();
  layout->columns = 0;
  Frames(1);
  b->GetNode().SetLocalPosition({0, 0, 0});
  layout->Move_Reposition();
  Frames(6);
  EXPECT_GT(At(b).x, 0);
  EXPECT_LT(At(b).x, 150);
  Frames(10);
  EXPECT_AT(b, 150, -50);
  EXPECT_AT(a, 50, -50);
}

TEST_F(ListsTest, AnimatedGridsGlideOnRemovalAndCentreOnTheirPivot) {
  Node* grid = NewNode("Grid", root);
  std::vector<UISprite*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(NewRect(std::to_string(i), grid, {0, 0}));
  auto* move = grid->AddComponent<UIGridMove>();
  move->maxPerLine = 3;
  Frames(1);
  EXPECT_AT(cells[4], 200, -200);
  EXPECT_EQ(move->Move_RemoveChild(5), nullptr);
  EXPECT_EQ(move->Move_RemoveChild(2), &cells[2]->GetNode());
  Frames(6);
  EXPECT_GT(At(cells[3]).x, 0);
  EXPECT_LT(At(cells[3]).x, 400);
  Frames(10);
  EXPECT_AT(cells[3], 400, 0);
  EXPECT_AT(cells[4], 0, -200);
  EXPECT_EQ(cells[2]->GetNode().Parent(), grid);
  cells[2]->GetNode().SetActive(false);  // as its owner hides or destroys it

  move->pivot = UIPivot::Center;
  move->maxPerLine = 0;
  move->Move_RemoveChild(&cells[4]->GetNode());
  cells[4]->GetNode().SetActive(false);
  EXPECT_FALSE(move->Move_RemoveChild(NewNode("Stranger")));
  Frames(16);
  EXPECT_AT(cells[0], -200, 0);
  EXPECT_AT(cells[3], 200, 0);
}

// A recycled list of rows 100 high in a 400-high view, with a free bar beside it.
class ScrollBarTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    panel = NewPanel("View", 1);
    panel->SetClipping(UIClipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 300, 400});
    view = panel->GetNode().AddComponent<UIScrollView>();
    Node* content = NewNode("Content", &panel->GetNode());
    for (int i = 0; i < 6; ++i) NewRect(std::to_string(i), content, {0, 0}, 300, 100, 0, false);
    wrap = content->AddComponent<MyWrapContent>();
    wrap->maxIndex = 12;
    UISprite* track = NewRect("Bar", root, {200, 0}, 10, 400, 0, false);
    bar = track->GetNode().AddComponent<UIScrollBar>();
    thumb = NewRect("Thumb", &track->GetNode(), {0, 0}, 10, 50, 1, false);
    bar->foreground = &thumb->GetNode();
    owner = NewNode("Owner", root)->AddComponent<MyScrollBar>();
    owner->ScrollView = view;
    owner->WrapContent = wrap;
    owner->ScrollViewPanel = panel;
    owner->ScrollBar = bar;
    Frames(1);
  }
  UIPanel* panel = nullptr;
  UIScrollView* view = nullptr;
  MyWrapContent* wrap = nullptr;
  UIScrollBar* bar = nullptr;
  UISprite* thumb = nullptr;
  MyScrollBar* owner = nullptr;
};

TEST_F(ScrollBarTest, TheBarWorksFromTheListsVirtualLength) {
  owner->ResetScrollBar();
  EXPECT_EQ(owner->ItemNum, 12);
  EXPECT_FLOAT_EQ(bar->BarSize(), 1.0f / 3);
  Frames(1);
  EXPECT_EQ(thumb->Height(), 133);
  // 400 of the 800 the list can move: each finished drag goes a tenth of the way to 0.5.
  Node& node = view->GetNode();
  node.SetLocalPosition(node.LocalPosition() + glm::vec3(0, 400, 0));
  view->onDragFinished.Fire();
  EXPECT_FLOAT_EQ(bar->Value(), 0.05f);
  // A second set-up starts from here and registers again: the bar then moves twice an event.
  owner->ResetScrollBar();
  view->onDragFinished.Fire();
  EXPECT_NEAR(bar->Value(), 0.05f * 0.9f * 0.9f, 1e-6f);
}

TEST_F(ScrollBarTest, DraggingTheThumbSpringsTheListToTheBar) {
  glm::vec3 start = view->GetNode().LocalPosition();
  owner->ResetScrollBar();
  bar->SetValue(0.5f);
  UIEventListener::Get(*bar->foreground)->onDrag.Fire(bar->foreground.Get(), glm::vec2(0));
  auto spring = panel->GetNode().GetComponent<SpringPanel>();
  ASSERT_TRUE(spring);
  EXPECT_EQ(spring->target, start + glm::vec3(0, 400, 0));
  EXPECT_EQ(spring->strength, 8);
  // A release of the track does the same; a press does not.
  bar->SetValue(0.25f);
  UIEventListener::Get(bar->GetNode())->onPress.Fire(&bar->GetNode(), true);
  EXPECT_EQ(spring->target, start + glm::vec3(0, 400, 0));
  UIEventListener::Get(bar->GetNode())->onPress.Fire(&bar->GetNode(), false);
  EXPECT_EQ(spring->target, start + glm::vec3(0, 200, 0));
}

// Over a recycled list of rows each of its own height, with no wrap content or panel named, the
// bar finds the view's panel and works from the rows' whole length.
TEST_F(ScrollBarTest, OverARecycledListTheBarWorksFromItsRowsOwnHeights) {
  owner->WrapContent = nullptr;
  owner->ScrollViewPanel = nullptr;
  Node* rows = NewNode("Rows", &panel->GetNode());
  rows->SetLocalPosition({0, 200, 0});  // the region's top
  NewRect("Cell", rows, {0, 0}, 300, 100, 1, false);
  auto* list = rows->AddComponent<UIRecycledList>();
  list->cellTemplate = rows->Find("Cell");
  Frames(1);
  list->SetRowExtents({100, 300, 200, 400, 200});  // 1200 in all
  Frames(1);
  owner->ResetScrollBar();
  EXPECT_EQ(owner->ItemNum, 5);
  EXPECT_EQ(owner->ScrollViewPanel.Get(), panel);
  EXPECT_FLOAT_EQ(bar->BarSize(), 400.0f / 1200);
  // Halfway along the 800 the list can move, the bar glides a tenth of the way to 0.5.
  Node& node = view->GetNode();
  node.SetLocalPosition(node.LocalPosition() + glm::vec3(0, 400, 0));
  view->onDragFinished.Fire();
  EXPECT_FLOAT_EQ(bar->Value(), 0.05f);
}

TEST_F(ScrollBarTest, AFreeBarFollowsItsThumbAlongTheTrack) {
  bar->SetBarSize(0.5f);
  int changes = 0;
  bar->onChange.Add(bar, std::function<void()>([&] { ++changes; }));
  UIEventListener::Get(*bar->foreground)->onDrag.Fire(bar->foreground.Get(), glm::vec2(0, -50));
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);  // 50 of the 200 the thumb can travel, downwards
  bar->SetValue(3);
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  EXPECT_EQ(changes, 2);
  Frames(1);
  EXPECT_EQ(thumb->Height(), 200);
  EXPECT_FLOAT_EQ(thumb->GetNode().LocalPosition().y, -100);
}

// A horizontal snapping view over a grid of cells, 100 wide unless told.
class ScrollViewSelfTest : public WidgetTest {
 protected:
  void Build(bool warp, int cells, int maxIndex, float cellWidth = 100) {
    Node* viewNode = NewNode("Pages", root);
    viewNode->AddComponent<UIPanel>();
    content = NewNode("Content", viewNode);
    for (int i = 0; i < cells; ++i) NewNode(std::to_string(i), content);
    grid = content->AddComponent<UIGridSelf>();
    grid->OnWarpContent = warp;
    grid->maxIndex = maxIndex;
    grid->cellWidth = cellWidth;
    grid->onInitializeItem.Add(
        grid, std::function<void(Node*, int, int)>(
                  [this](Node* cell, int, int row) { bound[cell->Name()] = row; }));
    view = viewNode->AddComponent<UIScrollViewSelf>();
    Frames(1);
  }
  // Pages 200 wide over a recycled list of `rows` cells of 200, one a row.
  UIRecycledList* BuildList(int rows) {
    Node* viewNode = NewNode("Rows", root);
    auto* panel = viewNode->AddComponent<UIPanel>();
    panel->SetClipping(UIClipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 100});
    content = NewNode("Content", viewNode);
    NewRect("Cell", content, {0, 0}, 200, 100, 1, false);
    auto* list = content->AddComponent<UIRecycledList>();
    list->cellTemplate = content->Find("Cell");
    list->itemSize = 200;
    list->across = true;
    view = viewNode->AddComponent<UIScrollViewSelf>();
    Frames(1);
    list->SetCount(rows);
    Frames(1);
    return list;
  }
  // The grid along one axis; the other is given a size that would place and count otherwise.
  void Arrange(bool vertical, float size, int maxIndex) {
    grid->arrangement =
        vertical ? UIGridSelf::Arrangement::Vertical : UIGridSelf::Arrangement::Horizontal;
    grid->cellWidth = vertical ? 37 : size;
    grid->cellHeight = vertical ? size : 37;
    grid->maxIndex = maxIndex;
  }
  float X() const { return content->LocalPosition().x; }
  Node* content = nullptr;
  UIGridSelf* grid = nullptr;
  UIScrollViewSelf* view = nullptr;
  std::map<std::string, int> bound;
};

TEST_F(ScrollViewSelfTest, ReleasedItPicksTheNearestCellAndGlidesThere) {
  Build(false, 5, 2);
  EXPECT_EQ(view->cellCount, 5);
  struct Case {
    float x;
    int cell;
  };
  for (Case c : {Case{-260, 3}, Case{-250, 2}, Case{-900, 4}, Case{40, 0}}) {
    view->Press(true);
    content->SetLocalPosition({c.x, 0, 0});
    view->Press(false);
    EXPECT_EQ(view->centerIndex, c.cell) << c.x;
    Frames(30);
    EXPECT_NEAR(X(), -100.0f * c.cell, 1) << c.x;
  }
  view->centerIndex = 3;
  int finishes = 0;
  view->OnFinish.Add(view, std::function<void()>([&] { ++finishes; }));
  view->MoveNextContent();
  view->MoveNextContent();
  EXPECT_EQ(view->centerIndex, 4);
  EXPECT_EQ(finishes, 2);
}

TEST_F(ScrollViewSelfTest, WithoutSnappingItSpringsBackFromPastTheEnds) {
  Build(false, 5, 2);
  view->onCenter = false;
  content->SetLocalPosition({30, 0, 0});
  Frames(1);
  EXPECT_NEAR(X(), 30 - 800.0f / 30, 1e-3f);
  Frames(1);
  EXPECT_LT(X(), 0);
  float rest = X();
  Frames(5);
  EXPECT_EQ(X(), rest);
}

TEST_F(ScrollViewSelfTest, ARecycledGridBindsTheRowsInViewToItsCells) {
  Build(true, 3, 10);
  EXPECT_EQ(view->cellCount, 10);
  EXPECT_EQ(bound, (std::map<std::string, int>{{"0", 0}, {"1", 1}, {"2", 2}}));
  content->SetLocalPosition({-450, 0, 0});
  grid->OnMove();
  EXPECT_EQ(bound, (std::map<std::string, int>{{"0", 6}, {"1", 4}, {"2", 5}}));
  EXPECT_EQ(content->Child(1)->LocalPosition().x, 400);
}

// The recycled grid's rows in view: the content's offset into the grid and the cell size are each
// truncated to whole units, the one divided by the other, and the quotient kept within the rows;
// the cells then take the rows from there on, row r in cell r % cells, past the last row none.
TEST_F(ScrollViewSelfTest, ARecycledGridCountsTheFirstRowInViewInWholeUnits) {
  Build(true, 3, 10);
  struct Case {
    const char* what;
    bool vertical;
    float size;
    int maxIndex;
    float p;                // the content's offset along the axis
    std::vector<int> rows;  // per cell, the row it shows (-1: none yet)
  } cases[] = {
      {"four cells in", false, 100, 10, -450, {6, 4, 5}},
      {"at a row's start", false, 100, 10, -100, {3, 1, 2}},
      {"a hair short of it", false, 100, 10, -99.99f, {0, 1, 2}},
      {"the offset truncated", false, 100, 10, -299.9f, {3, 4, 2}},
      {"pulled back past the start", false, 100, 10, 30, {0, 1, 2}},
      {"far back", false, 100, 10, 250, {0, 1, 2}},
      {"a fractional size truncated", false, 100.6f, 10, -301, {3, 4, 5}},  // 301 quot 100
      {"a small fractional size", false, 2.9f, 10, -7, {3, 4, 5}},          // 7 quot 2
      {"near the end", false, 100, 10, -850, {9, -1, 8}},
      {"past the end", false, 100, 10, -5000, {9, -1, -1}},
      {"far past the end", false, 100, 10, -1e12f, {9, -1, -1}},
      {"fewer rows than cells", false, 100, 2, 0, {0, 1, -1}},
      {"no rows", false, 100, 0, -450, {-1, -1, -1}},
      {"a size below one unit", false, 0.5f, 10, -450, {-1, -1, -1}},
      {"no size", false, 0, 10, -450, {-1, -1, -1}},
      {"a negative size", false, -100, 10, 450, {6, 4, 5}},
      {"a negative size pulled back", false, -100, 10, -450, {0, 1, 2}},
      {"a negative size below one unit", false, -0.5f, 10, 450, {-1, -1, -1}},
      {"down a vertical grid", true, 100, 10, -450, {6, 4, 5}},
  };
  for (const Case& c : cases) {
    Arrange(c.vertical, c.size, c.maxIndex);
    content->SetLocalPosition(c.vertical ? glm::vec3(-700, c.p, 0) : glm::vec3(c.p, -700, 0));
    std::fill(grid->mChildrenIndex().begin(), grid->mChildrenIndex().end(), -1);
    bound.clear();
    grid->OnMove();
    EXPECT_EQ(grid->mChildrenIndex(), c.rows) << c.what;
    for (int place = 0; place < 3; ++place) {
      int row = c.rows[place];
      if (row < 0) continue;
      Node* cell = content->Child(place);
      EXPECT_EQ(bound[cell->Name()], row) << c.what;
      glm::vec3 at = cell->LocalPosition();
      EXPECT_FLOAT_EQ(c.vertical ? at.y : at.x, c.size * static_cast<float>(row)) << c.what;
      EXPECT_EQ(c.vertical ? at.x : at.y, 0) << c.what;
    }
  }
}

// A cell stands at whole cell sizes from the content's origin, at most maxIndex of them out: the
// cells past the last place stand on it and report its index.
TEST_F(ScrollViewSelfTest, GridCellsStandAtTheirPlacesUpToMaxIndexInclusive) {
  Build(false, 5, 2);
  std::vector<int> wraps(5, -1);
  grid->onInitializeItem.Add(
      grid, std::function<void(Node*, int, int)>(
                [&](Node* cell, int w, int) { wraps[std::stoi(cell->Name())] = w; }));
  struct Case {
    const char* what;
    bool vertical;
    float size;
    int maxIndex;
    std::vector<float> at;
    std::vector<int> index;
  } cases[] = {
      {"more cells than places", false, 100, 2, {0, 100, 200, 200, 200}, {0, 1, 2, 2, 2}},
      {"as many as places", false, 100, 4, {0, 100, 200, 300, 400}, {0, 1, 2, 3, 4}},
      {"a fractional size", false, 100.6f, 2, {0, 100.6f, 201.2f, 201.2f, 201.2f}, {0, 1, 2, 2, 2}},
      {"a negative size", false, -100, 3, {0, -100, -200, -300, -300}, {0, 1, 2, 3, 3}},
      {"no rows", false, 100, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {"fewer than none", false, 100, -3, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {"up a vertical grid", true, 100, 2, {0, 100, 200, 200, 200}, {0, 1, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    Arrange(c.vertical, c.size, c.maxIndex);
    bound.clear();
    grid->ResetPosition();
    for (int k = 0; k < 5; ++k) {
      glm::vec3 at = content->Child(k)->LocalPosition();
      EXPECT_FLOAT_EQ(c.vertical ? at.y : at.x, c.at[k]) << c.what << " cell " << k;
      EXPECT_EQ(c.vertical ? at.x : at.y, 0) << c.what << " cell " << k;
      EXPECT_EQ(bound[std::to_string(k)], c.index[k]) << c.what << " cell " << k;
      EXPECT_EQ(wraps[k], c.index[k] % 5) << c.what << " cell " << k;
    }
  }
}

// The view and its content stand on the list base, with the panel on the view's node as their
// view and no toolkit scroll view; as the view glides to the cell it picked, over a recycled grid
// or a recycled list, every row that comes into view is bound to a cell that stands where it lies.
TEST_F(ScrollViewSelfTest, GlidingItBindsTheRowsThatComeIntoView) {
  auto glide = [&](const char* what, const std::function<void()>& check) {
    view->Press(true);
    content->SetLocalPosition({-130, 0, 0});
    view->Press(false);
    EXPECT_EQ(view->centerIndex, 1) << what;
    int frames = 0;
    for (int step = 0; step < 3; ++step) view->MoveNextContent();
    for (; frames < 120 && std::abs(X() + 800) > 1; ++frames) {
      Frames(1);
      check();
    }
    EXPECT_GT(frames, 10) << what;  // it glided, through the rows between
    EXPECT_NEAR(X(), -800, 1) << what;
  };

  // Three cells of 200 over eight rows.
  Build(true, 3, 8, 200);
  EXPECT_EQ(view->mPanel(), view->GetComponent<UIPanel>().Get());
  EXPECT_EQ(view->ViewPanel(), view->mPanel());
  EXPECT_EQ(grid->ViewPanel(), view->mPanel());
  EXPECT_EQ(view->ScrollView(), nullptr);
  glide("grid", [&] {
    int first = std::clamp(static_cast<int>(-X()) / 200, 0, 7);
    for (int row = first; row < std::min(first + 3, 8); ++row) {
      EXPECT_EQ(grid->mChildrenIndex()[row % 3], row) << X();
      EXPECT_EQ(content->Child(row % 3)->LocalPosition().x, 200.0f * row) << X();
      EXPECT_EQ(bound[std::to_string(row % 3)], row) << X();
    }
  });
  // Resting a hair short of the cell it picked, the view counts from the row before it.
  EXPECT_GT(X(), -800);
  EXPECT_EQ(grid->mChildrenIndex(), (std::vector<int>{3, 4, 5}));

  // A list of eight rows of 200 in a view 200 wide.
  UIRecycledList* list = BuildList(8);
  EXPECT_EQ(list->ViewPanel(), view->mPanel());
  glide("list", [&] {
    float start = list->ScrollOffset();
    for (float at : {start, start + 199}) {
      int row = list->Layout().RowAt(at);
      Node* cell = list->CellFor(row);
      ASSERT_NE(cell, nullptr) << X();
      EXPECT_TRUE(cell->ActiveSelf());
      EXPECT_FLOAT_EQ(cell->LocalPosition().x, 200.0f * row + 100) << X();
    }
  });
  EXPECT_EQ(list->CellFor(0), nullptr);
  EXPECT_NE(list->CellFor(4), nullptr);
}

// Its view is the panel on its own node, never one further up.
TEST_F(ScrollViewSelfTest, ItsPanelIsTheOneOnItsOwnNode) {
  UIPanel* outer = NewPanel("Outer", 0);
  Node* bare = NewNode("Pages", &outer->GetNode());
  NewNode("Content", bare);
  auto* pages = bare->AddComponent<UIScrollViewSelf>();
  Frames(1);
  EXPECT_EQ(pages->mPanel(), nullptr);
}

// With a recycled list as its content, the view takes its cells from the list's rows, also as the
// list grows, and the rows in view are bound as it glides to the cell it picked.
TEST_F(ScrollViewSelfTest, OverARecycledListItSnapsToItsRowsAndBindsThoseInView) {
  UIRecycledList* list = BuildList(6);
  EXPECT_EQ(view->cellCount, 6);
  ASSERT_NE(list->CellFor(0), nullptr);
  view->Press(true);
  content->SetLocalPosition({-620, 0, 0});
  view->Press(false);
  EXPECT_EQ(view->centerIndex, 3);
  Frames(60);
  EXPECT_NEAR(X(), -600, 1);
  EXPECT_EQ(list->CellFor(0), nullptr);
  ASSERT_NE(list->CellFor(3), nullptr);
  EXPECT_NEAR(list->CellFor(3)->LocalPosition().x + X(), 100, 1);  // its row begins at the centre
  for (int i = 0; i < 3; ++i) view->MoveNextContent();
  EXPECT_EQ(view->centerIndex, 5);
  list->SetCount(8);
  Frames(1);
  EXPECT_EQ(view->cellCount, 8);
  view->MoveNextContent();
  EXPECT_EQ(view->centerIndex, 6);
}

TEST_F(ListsTest, TwoAxisCellsSendEachDragToTheViewItStartsAlong) {
  auto makeView = [&](const char* name, UIScrollMovement movement, Node* parent) {
    UIPanel* panel = NewPanel(name, 1, parent);
    auto* view = panel->GetNode().AddComponent<UIScrollView>();
    view->movement = movement;
    return view;
  };
  UIScrollView* pages = makeView("Pages", UIScrollMovement::Horizontal, root);
  UIScrollView* list = makeView("List", UIScrollMovement::Vertical, &pages->GetNode());
  UISprite* cell = NewRect("Cell", &list->GetNode(), {0, 0});
  auto* router = cell->GetNode().AddComponent<UIDoubleDragScrollView>();
  Frames(1);
  ASSERT_TRUE(router->Enabled());
  EXPECT_EQ(router->hScrollView.Get(), pages);
  EXPECT_EQ(router->vScrollView.Get(), list);

  router->OnPress(true);
  router->OnDrag({3, 3});  // undecided
  EXPECT_FALSE(pages->IsDragging() || list->IsDragging());
  router->OnDrag({5, 2});
  EXPECT_TRUE(pages->IsDragging());
  router->OnDrag({0, 9});  // the drag stays with the pages
  EXPECT_FALSE(list->IsDragging());
  router->OnDrag({1, 4});
  router->OnPress(false);
  EXPECT_FALSE(pages->IsDragging());
  // The next press decides from the last step at once.
  router->OnPress(true);
  EXPECT_TRUE(list->IsDragging());
  router->OnPress(false);

  // With only one view above it gives up.
  UISprite* lone = NewRect("Lone", &pages->GetNode(), {0, 0});
  auto* alone = lone->GetNode().AddComponent<UIDoubleDragScrollView>();
  Frames(1);
  EXPECT_FALSE(alone->Enabled());
}

TEST_F(ListsTest, CentringWithoutAScrollViewWarnsAndStops) {
  std::vector<std::string> warnings;
  auto previous = Log::SetSink([&](LogChannel channel, std::string_view message) {
    if (channel == LogChannel::Warning) warnings.emplace_back(message);
  });
  Node* container = NewNode("Cells", root);
  NewNode("Cell", container);
  auto* centre = container->AddComponent<UICenterOnChildWC>();
  Log::SetSink(previous);
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "UICenterOnChildWC requires UIScrollView on a parent object in order to "
                          "work"}));
  EXPECT_FALSE(centre->Enabled());
}

TEST_F(ListsTest, AShortListsPanelShrinksToItsContent) {
  struct Case {
    int rows;
    int rowHeight;
    float bottom;
    UIDragEffect effect;
  };
  for (Case c : {Case{2, 100, -400, UIDragEffect::Momentum},
                 Case{10, 100, -1000, UIDragEffect::MomentumAndSpring}}) {
    UIPanel* panel = NewPanel("List" + std::to_string(c.rows), 1);
    panel->SetClipping(UIClipping::SoftClip);
    panel->SetBaseClipRegion({0, -500, 400, 1000});  // top 0, bottom -1000
    auto* view = panel->GetNode().AddComponent<UIScrollView>();
    Node* grid = NewNode("Grid", &panel->GetNode());
    auto* layout = grid->AddComponent<UIGrid>();
    layout->arrangement = UIGridArrangement::Vertical;
    layout->cellHeight = static_cast<float>(c.rowHeight);
    for (int i = 0; i < c.rows; ++i) NewRect(std::to_string(i), grid, {0, 0}, 400, c.rowHeight);
    panel->GetNode().AddComponent<ScrollViewResetHelper>();
    Frames(20);  // half a second of game time
    glm::vec4 region = panel->BaseClipRegion();
    EXPECT_FLOAT_EQ(region.y + region.w / 2, 0) << c.rows;
    EXPECT_FLOAT_EQ(region.y - region.w / 2, c.bottom) << c.rows;
    EXPECT_EQ(view->dragEffect, c.effect) << c.rows;
  }
}

}  // namespace
}  // namespace brisvane::testing

namespace brisvane::testing {
namespace {

// A horizontal view 200 wide over content 1000 wide.
class CentreTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    panel = NewPanel("View", 1);
    panel->SetClipping(UIClipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 100});
    view = panel->GetNode().AddComponent<UIScrollView>();
    view->movement = UIScrollMovement::Horizontal;
    NewRect("Content", &panel->GetNode(), {400, 0}, 1000, 100, 0, false);
    Frames(1);
  }
  UIPanel* panel = nullptr;
  UIScrollView* view = nullptr;
};

TEST_F(CentreTest, MovingToANodeStaysInTheContentAndRoundsHalvesToEven) {
  auto* mover = panel->GetNode().AddComponent<UICenterOnClickSelf>();
  mover->tran_StartPosition = NewNode("Start", root);
  struct Case {
    float at, x;
  };
  for (Case c : {Case{12.5f, -12}, Case{13.5f, -14}, Case{-50, 0}, Case{2000, -800}}) {
    Node* target = NewNode("Target", &panel->GetNode());
    target->SetLocalPosition({c.at, 0, 0});
    mover->MovePos(target);
    auto spring = panel->GetNode().GetComponent<SpringPanel>();
    ASSERT_TRUE(spring);
    EXPECT_EQ(spring->target.x, c.x) << c.at;
    EXPECT_EQ(spring->strength, 6);
  }
}

TEST_F(CentreTest, DotsFollowTheRowAtTheViewsStart) {
  Node* cells = NewNode("Cells", &panel->GetNode());
  for (int i = 0; i < 4; ++i) NewRect(std::to_string(i), cells, {0, 0}, 100, 100, 0, false);
  auto* wrap = cells->AddComponent<MyWrapContent>();
  wrap->maxIndex = 4;
  Node* dots = NewNode("Dots", root);
  dots->AddComponent<UIGrid>();
  NewRect("Dot", dots, {0, 0}, 10, 10, 0, false);
  auto* points = dots->AddComponent<ScrollViewPagePoint>();
  points->m_uiScrollView = view;
  Frames(2);
  ASSERT_EQ(dots->ChildCount(), 4);
  EXPECT_EQ(dots->Child(3)->Name(), "3");
  Node& viewNode = view->GetNode();
  viewNode.SetLocalPosition({-350, 0, 0});
  points->OnMove(panel);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(dots->Child(i)->GetComponent<UISprite>()->GetColor(),
              i == 3 ? ScrollViewPagePoint::selectColor : ScrollViewPagePoint::normalColor);
}

// Over a recycled list the dots count its rows, and follow the view as it moves, without a call.
TEST_F(CentreTest, DotsCountARecycledListsRowsAndFollowItsView) {
  Node* row = NewNode("Row", &panel->GetNode());
  row->SetLocalPosition({-100, 0, 0});  // the region's left edge
  NewRect("Cell", row, {0, 0}, 100, 100, 1, false);
  auto* list = row->AddComponent<UIRecycledList>();
  list->cellTemplate = row->Find("Cell");
  list->itemSize = 100;
  Frames(1);
  list->SetCount(5);
  Node* dots = NewNode("Dots", root);
  dots->AddComponent<UIGrid>();
  NewRect("Dot", dots, {0, 0}, 10, 10, 0, false);
  dots->AddComponent<ScrollViewPagePoint>()->m_uiScrollView = view;
  Frames(2);
  ASSERT_EQ(dots->ChildCount(), 5);
  auto lit = [&] {
    int at = -1;
    for (int i = 0; i < dots->ChildCount(); ++i)
      if (dots->Child(i)->GetComponent<UISprite>()->GetColor() == ScrollViewPagePoint::selectColor)
        at = at < 0 ? i : -2;  // -2: more than one lit
    return at;
  };
  EXPECT_EQ(lit(), 0);
  for (int target : {2, 3, 1}) {
    list->ScrollToRow(target);
    Frames(1);
    EXPECT_EQ(lit(), target);
  }
}

// Over a recycled list of pages one view wide, a drag's end centres the nearest shown cell, and a
// flick past the threshold turns one row from the centred one, never past either end.
TEST_F(CentreTest, CentringOverARecycledListTurnsOneRowAndStopsAtTheEnds) {
  Node* row = NewNode("Row", &panel->GetNode());
  row->SetLocalPosition({-100, 0, 0});  // the region's left edge
  NewRect("Cell", row, {0, 0}, 200, 100, 1);
  auto* list = row->AddComponent<UIRecycledList>();
  list->cellTemplate = row->Find("Cell");
  list->itemSize = 200;
  auto* centre = row->AddComponent<UICenterOnChildWC>();
  centre->nextPageThreshold = 50;
  Frames(1);
  list->SetCount(5);
  Frames(1);
  view->MoveRelative({-130, 0});
  view->onDragFinished.Fire();
  auto spring = panel->GetNode().GetComponent<SpringPanel>();
  ASSERT_TRUE(spring);
  EXPECT_NEAR(spring->target.x, -200, 1e-3f);
  EXPECT_EQ(centre->centeredObject().Get(), list->CellFor(1));
  Frames(60);
  auto flick = [&](float dx) {
    // A slow drag that comes to rest before the release, so that no fling carries it further.
    Touch(TouchPhase::Began, {0, 0});
    for (int step = 1; step <= 6; ++step) Touch(TouchPhase::Moved, {dx * step / 6, 0});
    for (int hold = 0; hold < 10; ++hold) Touch(TouchPhase::Stationary, {dx, 0});
    Touch(TouchPhase::Ended, {dx, 0});
    Frames(60);
    return list->RowOf(centre->centeredObject().Get());
  };
  struct Case {
    float dx;
    int row;
  };
  for (Case c : {Case{-60, 2}, Case{-60, 3}, Case{-60, 4}, Case{-60, 4}, Case{60, 3}, Case{60, 2},
                 Case{60, 1}, Case{-30, 1}, Case{60, 0}, Case{60, 0}})
    EXPECT_EQ(flick(c.dx), c.row) << c.dx;
}

TEST_F(CentreTest, TheOfferPagerCountsPagesAndShowsItsArrowsAtTheEnds) {
  Node* content = NewNode("Pages", &panel->GetNode());
  content->SetAsFirstSibling();  // the pager's grid is the view's first child
  content->AddComponent<UIGrid>();
  auto* centre = content->AddComponent<UICenterOnChild>();
  std::vector<Node*> pages;
  for (int i = 0; i < 5; ++i)
    pages.push_back(&NewRect(std::to_string(i), content, {0, 0})->GetNode());
  Node* pager = NewNode("Pager", root);
  pager->SetActive(false);
  for (const char* side : {"Back", "Forward"}) NewRect("Button", NewNode(side, pager), {0, 0});
  NewNode("LabOfferPage", pager)->AddComponent<UILabel>();
  auto* offers = pager->AddComponent<OfferPageTurn>();
  offers->m_ScrollView = view;
  pager->SetActive(true);
  Frames(2);
  auto text = [&] { return offers->labOfferPage->Text(); };
  EXPECT_EQ(text(), "OFFER 1/5");
  centre->CenterOn(pages[4]);
  offers->Refresh();
  EXPECT_EQ(text(), "OFFER 5/5");
  Frames(30);  // the arrows pop in and out
  EXPECT_TRUE(offers->tBtnBack->ActiveSelf());
  EXPECT_FALSE(offers->tBtnForward->ActiveSelf());
  offers->OnClickForward(nullptr);  // on the last page: nothing
  EXPECT_EQ(text(), "OFFER 5/5");
  offers->OnClickBack(nullptr);
  EXPECT_EQ(text(), "OFFER 4/5");
}

}  // namespace
}  // namespace brisvane::testing
