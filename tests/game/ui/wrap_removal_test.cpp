/*
 * Removes cells from a list and follows the animation frame by frame: the removed cell shrinks,
 * the later ones slide up after a delay, and it returns at the end under the last name. Scrolling
 * is off and further removals are ignored until the run is over.
 */
#include <gtest/gtest.h>

#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/wrap_content_removal.h"

namespace brisvane::testing {
namespace {

// A mailbox of six 100-high cells named 0 to 5 in a view tall enough to show them all.
class WrapRemovalTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UIPanel* view = NewPanel("View", 0);
    view->SetClipping(UIClipping::SoftClip);
    // The region spans y from 50 down to -550, exactly the six cells centred at 0 to -500.
    view->SetBaseClipRegion({0, -250, 400, 600});
    scroll = view->GetNode().AddComponent<UIScrollView>();
    grid = NewNode("Grid", &view->GetNode());
    for (int i = 0; i < 6; ++i) NewRect(std::to_string(i), grid, {0, 0}, 400, 100, 0, false);
    wrap = grid->AddComponent<MailBoxWarpConent>();
    wrap->maxIndex = 6;
    Frames(1);
    wrap->ResetChildPositions();
    // Removal renames cells, so the pointers are gathered beforehand; cells[i] stays the cell that
    // began as i.
    for (int i = 0; i < 6; ++i) cells.push_back(grid->Find(std::to_string(i)).Get());
  }
  float Y(int cell) { return cells[cell]->LocalPosition().y; }

  UIScrollView* scroll = nullptr;
  Node* grid = nullptr;
  MailBoxWarpConent* wrap = nullptr;
  std::vector<Node*> cells;
};

TEST_F(WrapRemovalTest, LaterCellsSlideUpAndTheRemovedOneBecomesTheLast) {
  cells[3]->SetActive(false);  // hidden cells are placed at once
  wrap->Move_RemoveChild(cells[1]);
  EXPECT_TRUE(wrap->Removeing);
  EXPECT_FALSE(scroll->Enabled());
  wrap->Move_RemoveChild(cells[4]);  // ignored while the first runs
  Frames(3);
  EXPECT_LT(cells[1]->LocalScale().x, 1);
  // After 0.1 s the cell is shrinking, but the slide has not begun.
  EXPECT_FLOAT_EQ(Y(2), -200);

  Frames(4);  // past the 0.2 s slide delay
  EXPECT_FLOAT_EQ(Y(3), -200);
  EXPECT_FLOAT_EQ(Y(1), -500);
  EXPECT_EQ(cells[1]->Name(), "5");
  EXPECT_EQ(cells[1]->LocalScale(), glm::vec3(1));
  Frames(8);
  for (int cell : {2, 3, 4, 5}) {
    // Each later cell moves up one place: cell 4 goes from -400 to -300 and is renamed "3".
    EXPECT_FLOAT_EQ(Y(cell), -100.0f * (cell - 1)) << cell;
    EXPECT_EQ(cells[cell]->Name(), std::to_string(cell - 1));
  }
  EXPECT_FLOAT_EQ(Y(4), -300);  // the second call moved nothing
  EXPECT_FALSE(wrap->Removeing);
  EXPECT_TRUE(scroll->Enabled());
}

TEST_F(WrapRemovalTest, RemovingTheLastCellSlidesNothing) {
  wrap->Move_RemoveChild(cells[5]);
  Frames(20);
  // The cell is already in the last place, so it keeps position and name and only its scale has to
  // return to 1.
  EXPECT_FLOAT_EQ(Y(5), -500);
  EXPECT_EQ(cells[5]->Name(), "5");
  EXPECT_EQ(cells[5]->LocalScale(), glm::vec3(1));
  for (int cell = 0; cell < 5; ++cell) EXPECT_FLOAT_EQ(Y(cell), -100.0f * cell);
}

}  // namespace
}  // namespace brisvane::testing
