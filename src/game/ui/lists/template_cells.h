#pragma once
// The cells of a list, grid or reel copied from one template cell, so that a screen asks for a
// count and fills what it gets. The template is cell 0 (the node's first child unless named); Fill
// copies it until there are `count` cells, names cell k by `nameFormat` with `firstNumber` + k,
// hides the cells past the count, and lays the node out again when it carries a grid or table. A
// recycled list on the node (MyWrapContent, UIGridSelf) places its cells itself when it is next
// reset. AddPopCells hands each shown cell's pop cell (the BubbleCell at `popCell` under it, added
// when missing) to a panel's pop-in, with its delay from its place, popDelay + popDelayStep × k,
// when `delaysByPlace`; so the order of a pop-in is written beside the cells:
//   <LevelTable ...><TemplateCells delaysByPlace="true" popDelayStep="0.02"/>...</LevelTable>
//   for (Node* cell : TemplateCells::Of(table).Fill(20)) ...;
//   TemplateCells::Of(table).AddPopCells(*bubbleMgr);

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class BubbleCell;
class BubbleMgr;
class Node;

class TemplateCells : public Component {
 public:
  static void Describe(Class<TemplateCells>& c);
  // The cells of a node whose template declares them; throws when it does not.
  static TemplateCells& Of(Node& node);

  // Makes or shows cells 0 .. count - 1, active as the template is, and hides the rest; returns
  // the shown cells in order.
  const std::vector<Node*>& Fill(int count);
  // The cells Fill last showed.
  const std::vector<Node*>& Cells() const { return shown_; }
  // The pop cell of a shown cell, or none.
  BubbleCell* PopCellOf(int place) const;
  // Appends the shown cells' pop cells to the manager's list in cell order, adding those missing
  // and, when `delaysByPlace`, giving each its delay; throws when `popCell` leads nowhere.
  void AddPopCells(BubbleMgr& mgr);
  // The template: the one named, else the node's first child; throws when there is none.
  Node& CellTemplate();

  // A copy of a template cell under `parent`, upright at unit scale (a template popped out or
  // turned edge-on gives a copy that can be seen), where the template lies in its own parent.
  static Ref<Node> Copy(const Node& cellTemplate, Node* parent);

  Ref<Node> cellTemplate;
  std::string nameFormat = "{}";  // a format of the cell's number
  int firstNumber = 0;            // the template's number
  std::string popCell;            // the pop cell's path under a cell; empty: the cell itself
  bool delaysByPlace = false;     // off: each pop cell keeps the template's delay
  float popDelay = 0;             // seconds, the first cell's
  float popDelayStep = 0;         // seconds between neighbouring cells

 private:
  std::vector<Ref<Node>> made_;  // every cell so far, the template first
  std::vector<Node*> shown_;
};

}  // namespace brisvane
