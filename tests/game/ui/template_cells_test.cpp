/*
 * Checks how rows of cells are produced from one template and how a cell's children are switched
 * by named states. TemplateCells.Fill brings a grid to the wanted number of cells, naming, hiding
 * and laying them out, and AddPopCells then hands their pop cells to a BubbleMgr, so Fill has to
 * come first. UIStates shows the children its current state names and hides those named by its
 * other states, letting a child with pop cells animate out before it is switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene_fixture.h"
#include "engine/widgets/ui_grid.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/ui_states.h"

namespace brisvane::testing {
namespace {

class TemplateCellsTest : public SceneTest {
 protected:
  // A grid of 100-wide cells whose template cell "Face" carries a pop cell.
  TemplateCells* Grid(std::string format = "Cell {:02}", int first = 1) {
    Node* grid = NewNode("Grid");
    auto* layout = grid->AddComponent<UIGrid>();
    layout->cellWidth = 100;
    // Hidden cells keep their places in the layout.
    layout->hideInactive = false;
    Node* cell = NewNode("Template", grid);
    NewNode("Face", cell)->AddComponent<BubbleCell>()->delayTime = 0.3f;
    auto* cells = grid->AddComponent<TemplateCells>();
    cells->nameFormat = std::move(format);
    cells->firstNumber = first;
    cells->popCell = "Face";
    return cells;
  }
  // Reads the cells in use, which are fewer than the grid's children once some are hidden.
  static std::vector<std::string> Names(const TemplateCells& cells) {
    std::vector<std::string> names;
    for (const Node* cell : cells.Cells()) names.push_back(cell->Name());
    return names;
  }
  static std::vector<std::string> ActiveChildren(const Node& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children())
      if (child->ActiveSelf()) names.push_back(child->Name());
    return names;
  }
};

TEST_F(TemplateCellsTest, FillsToTheCountNamesHidesTheRestAndLaysOut) {
  TemplateCells& cells = *Grid();
  Node& grid = cells.GetNode();
  cells.CellTemplate().SetLocalScale(glm::vec3(0.006f));  // popped out as the screen starts
  cells.CellTemplate().SetLocalEulerAngles({0, 90, 0});
  cells.Fill(4);
  EXPECT_EQ(Names(cells), (std::vector<std::string>{"Cell 01", "Cell 02", "Cell 03", "Cell 04"}));
  // The template itself is the first cell, so four cells mean three copies and not five children.
  EXPECT_EQ(grid.ChildCount(), 4);
  // Starts at 1 because cell 0 is the template. The copies must not inherit its tiny scale or its
  // quarter turn, or they would stay nearly invisible.
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(cells.Cells()[k]->LocalScale(), glm::vec3(1)) << k;
    EXPECT_EQ(cells.Cells()[k]->LocalEulerAngles(), glm::vec3(0)) << k;
    EXPECT_FLOAT_EQ(cells.Cells()[k]->LocalPosition().x, 100.0f * k) << "laid out again";
  }

  // Fewer: the extras hide and are kept; more again: they show, and only what is missing is made.
  cells.Fill(2);
  EXPECT_EQ(ActiveChildren(grid), (std::vector<std::string>{"Cell 01", "Cell 02"}));
  EXPECT_EQ(grid.ChildCount(), 4);
  cells.Fill(5);
  EXPECT_EQ(ActiveChildren(grid).size(), 5u);
  EXPECT_EQ(grid.ChildCount(), 5);
  // Zero hides the template as well, leaving no active child.
  cells.Fill(0);
  EXPECT_TRUE(cells.Cells().empty());
  EXPECT_TRUE(ActiveChildren(grid).empty());
}

TEST_F(TemplateCellsTest, CellsAreActiveAsTheTemplateIs) {
  TemplateCells& cells = *Grid("{}", 0);
  // Copies take over the template's active flag, so an inactive template yields inactive cells
  // that are still named and counted.
  cells.CellTemplate().SetActive(false);  // shown later, by the pop-in
  cells.Fill(3);
  EXPECT_EQ(Names(cells), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_TRUE(ActiveChildren(cells.GetNode()).empty());
}

// With delaysByPlace off, the cells keep the template's 0.3 s and the step is ignored. With it on,
// cell k waits popDelay + k * popDelayStep: for 0.2 and 0.1 the third cell gets 0.2 + 2 * 0.1 =
// 0.4.
TEST_F(TemplateCellsTest, PopDelaysFollowThePlaceOrKeepTheTemplates) {
  struct Case {
    bool byPlace;
    float first, step;
    std::vector<float> delays;
  };
  for (const Case& c :
       {Case{false, 0, 0.02f, {0.3f, 0.3f, 0.3f}}, Case{true, 0, 0.02f, {0, 0.02f, 0.04f}},
        Case{true, 0.2f, 0.1f, {0.2f, 0.3f, 0.4f}}}) {
    TemplateCells& cells = *Grid();
    cells.delaysByPlace = c.byPlace;
    cells.popDelay = c.first;
    cells.popDelayStep = c.step;
    cells.Fill(3);
    auto* mgr = NewNode("Panel")->AddComponent<BubbleMgr>();
    cells.AddPopCells(*mgr);
    // Asserted rather than expected, since the loop below indexes the list.
    ASSERT_EQ(mgr->bubbleList.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      // The manager's list follows cell order, and its entries must be the pop cells on the Face
      // child, not ones added to the cells themselves.
      EXPECT_EQ(mgr->bubbleList[k].Get(), cells.PopCellOf(k));
      EXPECT_EQ(&mgr->bubbleList[k]->GetNode(), cells.Cells()[k]->Find("Face").Get());
      EXPECT_FLOAT_EQ(mgr->bubbleList[k]->delayTime, c.delays[k]) << k;
    }
  }
}

TEST_F(TemplateCellsTest, APopCellIsAddedWhereTheTemplateHasNone) {
  Node* table = NewNode("Table");
  NewNode("0", table);
  auto* cells = table->AddComponent<TemplateCells>();
  cells->delaysByPlace = true;
  cells->popDelayStep = 0.5f;
  cells->Fill(2);
  EXPECT_EQ(cells->PopCellOf(1), nullptr) << "added as the cells join a pop-in, not before";
  cells->AddPopCells(*table->AddComponent<BubbleMgr>());
  ASSERT_NE(cells->PopCellOf(1), nullptr);
  // Place 1 gives 1 * 0.5 s.
  EXPECT_FLOAT_EQ(cells->PopCellOf(1)->delayTime, 0.5f);
  // An index past the last cell gives null, not an exception.
  EXPECT_EQ(cells->PopCellOf(2), nullptr);
}

TEST_F(TemplateCellsTest, ANodeWithoutATemplateOrAPopCellPathThatLeadsNowhereThrows) {
  EXPECT_THROW(NewNode("Empty")->AddComponent<TemplateCells>()->Fill(1), std::logic_error);
  TemplateCells& cells = *Grid();
  cells.delaysByPlace = true;
  cells.popCell = "Nowhere";
  // Fill does not look at the pop cell path, so a wrong path surfaces only when the cells are
  // handed to the manager.
  cells.Fill(2);
  EXPECT_THROW(cells.AddPopCells(*cells.GetNode().AddComponent<BubbleMgr>()), std::logic_error);
}

class UIStatesTest : public SceneTest {
 protected:
  // A cell with a lock that pops (a scale cell of 0.4 s), a plain tick and a plain equipped badge.
  UIStates* Cell(std::string initial = "") {
    Node* cell = NewNode("Cell");
    NewNode("Lock", cell)->AddComponent<BubbleCellScale>();
    NewNode("Tick", cell);
    NewNode("Badge", cell)->SetActive(false);
    NewNode("Name", cell);
    auto* states = cell->AddComponent<UIStates>();
    // States are separated by semicolons and their children by commas. The uneven spaces are part
    // of the test, as names must be trimmed. Tick belongs to two states, so it has to stay visible
    // when the cell goes from one to the other.
    states->states = "locked: Lock; owned: Tick ; equipped:Tick, Badge";
    states->state = std::move(initial);
    return states;
  }
  // Reads the child's own flag, and needs a child of that name to exist.
  static bool Shown(UIStates& s, const char* child) {
    return s.GetNode().Find(child)->ActiveSelf();
  }
};

TEST_F(UIStatesTest, ShowsTheStatesChildrenAndHidesTheOthersTheStatesName) {
  UIStates& cell = *Cell("owned");
  // The initial state is applied as the node starts, during this frame.
  Frames(1);
  EXPECT_EQ(cell.State(), "owned");
  EXPECT_TRUE(Shown(cell, "Tick"));
  EXPECT_FALSE(Shown(cell, "Badge"));
  EXPECT_TRUE(Shown(cell, "Name")) << "a child no state names is left alone";

  cell.Show("equipped");
  EXPECT_TRUE(Shown(cell, "Tick"));
  EXPECT_TRUE(Shown(cell, "Badge"));
  EXPECT_TRUE(cell.Has("locked"));
  EXPECT_FALSE(cell.Has("empty"));
  // An unknown state is rejected before anything changes, so the cell is still equipped
  // afterwards.
  EXPECT_THROW(cell.Show("empty"), std::invalid_argument);
  EXPECT_EQ(cell.State(), "equipped");
}

TEST_F(UIStatesTest, AChildWithPopCellsPopsOutAndIsSwitchedOffAfterItsHide) {
  UIStates& cell = *Cell("locked");
  Frames(1);
  Node& lock = *cell.GetNode().Find("Lock");
  EXPECT_TRUE(lock.ActiveSelf());
  cell.Show("owned");
  EXPECT_TRUE(lock.ActiveSelf()) << "shrinking first";
  // Eighteen frames make 0.6 s, which is more than the 0.4 + 0.1 = 0.5 s the hiding takes.
  Frames(18);  // 0.6 s: past the cell's 0.4 s and the 0.1 s after it
  EXPECT_FALSE(lock.ActiveSelf());

  cell.animate = false;
  cell.Show("locked");
  EXPECT_TRUE(lock.ActiveSelf());
  cell.Show("owned");
  EXPECT_FALSE(lock.ActiveSelf()) << "switched at once";
}

TEST_F(UIStatesTest, AStateNamingAMissingChildFailsAsTheNodeStarts) {
  UIStates& cell = *Cell();
  // No frame has run yet, so the replaced list is the one that Show reads, and the missing child
  // is reported there.
  cell.states = "ready: Face";
  EXPECT_THROW(cell.Show("ready"), std::invalid_argument);
}

}  // namespace
}  // namespace brisvane::testing
