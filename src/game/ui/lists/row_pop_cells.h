#pragma once
// The pop-in order of a dialog whose recycled rows each pop: the dialog's own card first (the cell
// named "Container"), then the rows from the top of the list down, whatever their places in the
// cell list after recycling and removals. A row is the card's grandparent: row / "Cell" / card.

#include <vector>

#include "engine/core/ref.h"

namespace brisvane {

class BubbleCell;
class Node;

namespace RowPopCells {

// Sorts the cells and gives the first a delay of 0 and cell i (from 1) first + step × i seconds;
// with activeOnly, i counts only the shown cells and hidden ones get 0.
void SortAndDelay(std::vector<Ref<BubbleCell>>& cells, float first, float step,
                  bool activeOnly = false);
// The row object that holds a card.
Node* RowOf(Node& card);

}  // namespace RowPopCells

}  // namespace brisvane
