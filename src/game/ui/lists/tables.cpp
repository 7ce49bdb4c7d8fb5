/*
 * Works out where each child of a table stands, then puts it there or starts a tween towards it.
 * The variable-size tables share one path: Layout asks PrepareReposition whether it may go on,
 * takes the child list, turns measured boxes into positions through Places and ends in
 * FinishReposition. Their subclasses differ in duration, curve and the way a cell is measured.
 * MyTable needs only a fixed cell size, and TableStoreBullet leaves placing to UITable, adding its
 * own sort order and the choice of offers its cards show.
 */
#include "game/ui/lists/tables.h"

#include <algorithm>

#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_bounds.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/cards/card_store_bullet.h"
#include "game/config/rows/store_rows.h"

namespace brisvane {

void MyTable::Describe(Class<MyTable>& c) {
  c.Field("cellWidth", &MyTable::cellWidth)
      .Field("cellHeight", &MyTable::cellHeight)
      .Field("columns", &MyTable::columns)
      .Action("Reposition", &MyTable::Reposition);
}

const std::vector<Node*>& MyTable::mChildren() {
  // The flag, not an empty list, marks the cache as filled, so a node without children is
  // remembered too. Children added or removed later go unseen until Reposition clears the flag.
  if (!cached_) {
    children_.clear();
    for (const auto& child : GetNode().Children()) children_.push_back(child.get());
    cached_ = true;
  }
  return children_;
}

void MyTable::Reposition() {
  cached_ = false;
  const std::vector<Node*>& children = mChildren();
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    // Integer division and remainder truncate towards zero, so negative columns stack upwards.
    int column = columns != 0 ? i % columns : i;
    // With 3 columns of 100 x 100, child 4 gets column 4 % 3 = 1 and row -4 / 3 = -1, so it stands
    // at (100, -100).
    int row = columns != 0 ? -i / columns : 0;
    children[i]->SetLocalPosition(glm::vec3(cellWidth * column, cellHeight * row, 0));
  }
}

// ---- variable-size tables

bool VariableTable::PrepareReposition() {
  // An active table that has not started only leaves a request in repositionNow, and Layout then
  // stops before moving a cell or firing onReposition. An inactive table goes on even if it has
  // not started.
  if (!Initialized() && ActiveAndEnabled()) {
    repositionNow = true;
    return false;
  }
  repositionNow = false;
  return true;
}

// The box is in the child's own space and so leaves out the child's scale, which Places multiplies
// in. A disabled widget gives an empty box, but its child still takes a place in the table.
UIRectangle VariableTable::Measure(Node& child) {
  if (auto widget = child.GetComponent<UIWidget>()) {
    if (!widget->Enabled()) return {};
    glm::vec3 corners[4];
    widget->WorldCorners(corners);
    // Starting from a real corner, not from an empty box, keeps the origin out of the box when the
    // widget lies wholly to one side of it.
    UIRectangle box{glm::vec2(child.InverseTransformPoint(corners[0])),
                    glm::vec2(child.InverseTransformPoint(corners[0]))};
    for (const glm::vec3& corner : corners) {
      glm::vec2 p(child.InverseTransformPoint(corner));
      box.min = glm::min(box.min, p);
      box.max = glm::max(box.max, p);
    }
    return box;
  }
  return RelativeWidgetBounds(child, child, !hideInactive);
}

std::vector<glm::vec3> VariableTable::Places(const std::vector<Node*>& children) {
  std::size_t n = children.size();
  std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : n;
  // The extra row takes an unfinished last one: 7 cells in 3 columns need 7 / 3 + 1 = 3 rows. With
  // 6 cells the third box stays unused.
  std::size_t rows = columns > 0 ? n / perRow + 1 : 1;
  // Column and row boxes start as empty boxes at the origin, so each holds the origin.
  std::vector<UIRectangle> cells(n), columnBoxes(perRow), rowBoxes(rows);
  std::vector<std::size_t> rowOf(n), columnOf(n);
  auto grow = [](UIRectangle& into, const UIRectangle& box) {
    into.min = glm::min(into.min, box.min);
    into.max = glm::max(into.max, box.max);
  };
  // The boxes need a pass of their own, because a later cell can still widen a column or heighten
  // a row that earlier cells stand in.
  for (std::size_t i = 0, r = 0, c = 0; i < n; ++i) {
    UIRectangle b = Measure(*children[i]);
    glm::vec2 scale(children[i]->LocalScale());
    b.min *= scale;
    b.max *= scale;
    cells[i] = b;
    rowOf[i] = r;
    columnOf[i] = c;
    grow(columnBoxes[c], b);
    grow(rowBoxes[r], b);
    if (columns > 0 && ++c >= perRow) {
      c = 0;
      ++r;
    } else if (columns <= 0) {
      ++c;
    }
  }
  std::vector<glm::vec3> places(n);
  float x = 0, y = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const UIRectangle &b = cells[i], &k = columnBoxes[columnOf[i]], &row = rowBoxes[rowOf[i]];
    // A cell 40 high in a row 100 high, without padding, gives (40 - 100) / 2 = -30: its top lies
    // 30 below the row's top, leaving 30 under it as well. Growing up, the same amount lifts its
    // bottom instead.
    float centring = (b.Size().y - row.Size().y) * 0.5f - padding.y;
    places[i] = {x + padding.x - k.min.x, growUp ? y - b.min.y - centring : -y - b.max.y + centring,
                 children[i]->LocalPosition().z};
    // The step is the column's width, not the cell's, so every row reaches a given column at the
    // same x.
    x += k.Size().x + 2 * padding.x;
    bool rowEnds = i + 1 == n || rowOf[i + 1] != rowOf[i];
    if (rowEnds) {
      y += row.Size().y + 2 * padding.y;
      x = 0;
    }
  }
  return places;
}

void VariableTable::RepositionVariableSize(const std::vector<Node*>& children) {
  std::vector<glm::vec3> places = Places(children);
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetLocalPosition(places[i]);
}

void VariableTable::Move_RepositionVariableSize(const std::vector<Node*>& children, float duration,
                                                const KeyCurve* curve) {
  std::vector<glm::vec3> places = Places(children);
  for (std::size_t i = 0; i < children.size(); ++i) {
    TweenPosition* tween = TweenPosition::Begin(*children[i], duration, places[i]);
    // Without a curve the tween keeps the one it has.
    if (curve != nullptr) tween->animationCurve = *curve;
  }
}

void VariableTable::FinishReposition() {
  if (keepWithinPanel) {
    if (auto panel = GetComponentInParent<UIPanel>(true)) {
      if (auto view = panel->GetNode().GetComponent<UIScrollView>())
        view->RestrictWithinBounds(true);
    }
  }
  // An animated layout gets here as soon as its tweens have begun, so listeners hear of it before
  // the cells arrive. A table with no cells fires it too.
  onReposition.Fire();
}

void VariableTable::Layout(bool animated, float duration, const KeyCurve* curve) {
  if (!PrepareReposition()) return;
  std::vector<Node*> children = GetChildList();
  if (!children.empty()) {
    if (animated)
      Move_RepositionVariableSize(children, duration, curve);
    else
      RepositionVariableSize(children);
  }
  FinishReposition();
}

void TableArsenal::Describe(Class<TableArsenal>& c) {
  c.Base<UITable>().Field("animationCurvePosition", &TableArsenal::animationCurvePosition);
}
void TableArsenal::Reposition() { Layout(false, 0, nullptr); }
void TableArsenal::Move_Reposition() { Layout(true, 0.4f, &animationCurvePosition); }

void TableStore::Describe(Class<TableStore>& c) {
  c.Base<UITable>().Field("animationCurvePosition", &TableStore::animationCurvePosition);
}
void TableStore::Reposition() { Layout(false, 0, nullptr); }
void TableStore::Move_Reposition() { Layout(true, 0.3f, &animationCurvePosition); }

void UITableMove::Describe(Class<UITableMove>& c) { c.Base<UITable>(); }
void UITableMove::Move_Reposition() { Layout(true, 0.4f, nullptr); }
UIRectangle UITableMove::Measure(Node& child) {
  return RelativeWidgetBounds(child, child, !hideInactive);
}

// ---- bullet packs

void TableStoreBullet::Describe(Class<TableStoreBullet>& c) { c.Base<UITable>(); }

void TableStoreBullet::Sort(std::vector<Node*>& list) {
  if (comp)
    std::stable_sort(list.begin(), list.end(), comp);
  else
    UITable::Sort(list);
}

std::vector<Node*>& TableStoreBullet::children() {
  // An empty list is read again on each call, so children may arrive after the first one. Once it
  // holds anything, later changes go unseen.
  if (children_.empty())
    for (const auto& child : GetNode().Children()) children_.push_back(child.get());
  return children_;
}

std::vector<Ref<CardStoreBullet>>& TableStoreBullet::m_listCardStore() {
  // A child without a card is skipped, so a card's place here can differ from its child's place.
  if (list_CardStore.empty())
    for (Node* child : children())
      if (Ref<CardStoreBullet> card = child->GetComponentInChildren<CardStoreBullet>(true))
        list_CardStore.push_back(card);
  return list_CardStore;
}

void TableStoreBullet::SetIndex(
    int index, const std::vector<CfgRow<StoreBulletCfgItem>>& storeBulletInfoList) {
  std::vector<Ref<CardStoreBullet>>& cards = m_listCardStore();
  const std::size_t n = cards.size();
  std::size_t k = 0;
  // With 4 cards, table 1 starts at offer 1 x 4 x 3 = 12 and shows 12, 15, 18 and 21. The loop
  // ends at whichever runs out first, cards or offers.
  for (std::size_t j = static_cast<std::size_t>(index) * n * 3;
       k < n && j < storeBulletInfoList.size(); ++k, j += 3) {
    cards[k]->GetNode().SetActive(true);
    if (storeBulletInfoList[j]) cards[k]->SetStoreBulletID(*storeBulletInfoList[j]);
  }
  for (; k < n; ++k) cards[k]->GetNode().SetActive(false);
}

}  // namespace brisvane
