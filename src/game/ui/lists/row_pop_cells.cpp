/*
 * Orders a dialog's cells for their pop-in and spaces their delays, reading each row's height on
 * screen from the cell's parent node.
 */
#include "game/ui/lists/row_pop_cells.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane::RowPopCells {

namespace {

bool IsCard(const Ref<BubbleCell>& cell) { return cell && cell->GetNode().Name() == "Container"; }

float RowHeight(const Ref<BubbleCell>& cell) {
  if (!cell) return 0;
  const Node* row = cell->GetNode().Parent();
  return row != nullptr ? row->LocalPosition().y : 0;
}

}  // namespace

void SortAndDelay(std::vector<Ref<BubbleCell>>& cells, float first, float step, bool activeOnly) {
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Ref<BubbleCell>& a, const Ref<BubbleCell>& b) {
                     // The card outranks all rows; among the rest a larger y is higher up and
                     // comes first, and equal heights keep their order.
                     if (IsCard(a) != IsCard(b)) return IsCard(a);
                     return RowHeight(a) > RowHeight(b);
                   });
  int shown = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Ref<BubbleCell>& cell = cells[i];
    if (!cell) continue;
    if (i == 0) {
      cell->delayTime = 0;
    } else if (!activeOnly) {
      cell->delayTime = first + step * static_cast<float>(i);
    } else {
      const bool active = cell->GetNode().ActiveInHierarchy();
      // With first 0.1 and step 0.05, a card followed by a shown, a hidden and a shown row gets 0,
      // 0.15, 0 and 0.2.
      cell->delayTime = active ? first + step * static_cast<float>(++shown) : 0;
    }
  }
}

Node* RowOf(Node& card) {
  Node* cell = card.Parent();
  return cell != nullptr ? cell->Parent() : nullptr;
}

}  // namespace brisvane::RowPopCells
