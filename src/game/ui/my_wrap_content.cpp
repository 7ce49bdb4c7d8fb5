/*
 * Lets a few cells stand for a longer list of rows inside a scroll view. A cell's row is read from
 * its position: row r lies r x itemSize to the right, or down in a vertical list. StartStep finds
 * the view, lines the cells up and listens for clip moves; from then on WrapContent sends a cell
 * that has fallen too far behind to the other end, and UpdateItem binds it to its new row. Rows
 * run from minIndex up to, but not including, maxIndex. The remaining methods turn rows into cells
 * or view positions and back.
 */
#include "game/ui/my_wrap_content.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

void MyWrapContent::Describe(Class<MyWrapContent>& c) {
  c.Field("itemSize", &MyWrapContent::itemSize)
      .Field("cullContent", &MyWrapContent::cullContent)
      .Field("minIndex", &MyWrapContent::minIndex)
      .Field("maxIndex", &MyWrapContent::maxIndex)
      .Field("hideInactive", &MyWrapContent::hideInactive)
      .Field("wrapInCircle", &MyWrapContent::wrapInCircle)
      .Field("isAdjustWrapSelf", &MyWrapContent::isAdjustWrapSelf);
}

namespace {
// The axis coordinate of a cell of the list, and a copy of a position with it replaced.
float Axis(glm::vec3 p, bool horizontal) { return horizontal ? p.x : p.y; }
glm::vec3 WithAxis(glm::vec3 p, bool horizontal, float value) {
  (horizontal ? p.x : p.y) = value;
  return p;
}
}  // namespace

const std::vector<Node*>& MyWrapContent::MChildren() {
  // If nothing has been cached yet, this first use sorts by name, whereas
  // SortBasedOnScrollMovement keeps the child order.
  if (mChildren.empty()) CacheChild(true);
  return mChildren;
}

bool MyWrapContent::CacheScrollView() {
  mTrans = &GetNode();
  bool found = FindView();
  mPanel = ViewPanel();
  mScroll = ScrollView();
  // The node, panel and view are stored even when the result is false. A view that moves along
  // neither single axis also gives false and leaves mHorizontal as it was.
  if (!found) return false;
  if (mScroll->movement == UIScrollMovement::Horizontal) {
    mHorizontal = true;
    return true;
  }
  if (mScroll->movement == UIScrollMovement::Vertical) {
    mHorizontal = false;
    return true;
  }
  return false;
}

void MyWrapContent::CacheChild(bool sortByName) {
  mChildren.clear();
  // With hideInactive, a cell that is inactive at this moment stays out of the list until the
  // children are cached again.
  for (const auto& child : GetNode().Children())
    if (!hideInactive || child->ActiveSelf()) mChildren.push_back(child.get());
  // Plain text order, as the toolkit's grid sorts: "10" comes before "2".
  if (sortByName)
    std::stable_sort(mChildren.begin(), mChildren.end(),
                     [](Node* a, Node* b) { return a->Name() < b->Name(); });
}

void MyWrapContent::SortBasedOnScrollMovement() {
  if (!CacheScrollView()) return;
  CacheChild(false);
  ResetChildPositions();
}

void MyWrapContent::SortAlphabetically() {
  if (!CacheScrollView()) return;
  CacheChild(true);
  ResetChildPositions();
}

void MyWrapContent::StartStep() {
  if (isStart) return;
  // Set before the work, so that a callback from UpdateItem that leads back here returns at once.
  isStart = true;
  SortBasedOnScrollMovement();
  WrapContent();
  if (mScroll != nullptr) {
    if (UIPanel* panel = mScroll->GetComponent<UIPanel>().Get())
      panel->onClipMove.Add(this, &MyWrapContent::OnMove);
  }
  // Until now WrapContent also bound the cells that did not jump; from here on it binds a cell
  // only when it jumps.
  mFirstTime = false;
  adjustWrapPos();
  // The cull above ran before the alignment: a cell that the move brought into view would stay
  // hidden until the first scroll.
  if (cullContent) WrapContent();
}

void MyWrapContent::Reset() {
  isStart = false;
  StartStep();
}

void MyWrapContent::OnMove(UIPanel* /*panel*/) { WrapContent(); }

// Moves the whole list so that its first cell starts at the panel's near edge, inside the soft
// border. For a horizontal view 600 wide centred on 0, a cell 100 wide and softness 10, x becomes
// -(300 - 50 - 10) = -240, which puts the cell's left edge at -290.
void MyWrapContent::adjustWrapPos() {
  if (mScroll == nullptr) CacheScrollView();
  if (mPanel == nullptr || MChildren().empty()) return;
  Node* first = mChildren.front();
  // Half the first cell's size; without a widget it stays zero and the cell's own origin is lined
  // up instead.
  glm::vec2 e{0};
  if (UIWidget* widget = first->GetComponent<UIWidget>().Get()) {
    if (isAdjustWrapSelf && mScroll != nullptr) {
      glm::vec3 corners[4];
      widget->WorldCorners(corners);
      // Measuring in the view's space takes in the scale of the nodes between; the other branch
      // uses the widget's plain size.
      glm::vec3 lo = mScroll->GetNode().InverseTransformPoint(corners[0]);
      glm::vec3 hi = mScroll->GetNode().InverseTransformPoint(corners[2]);
      e = glm::abs(glm::vec2(hi - lo)) * 0.5f;
    } else {
      e = glm::vec2(widget->Width(), widget->Height()) * 0.5f;
    }
  }
  glm::vec2 v = mPanel->GetViewSize();
  glm::vec4 c = mPanel->BaseClipRegion();
  glm::vec2 s = mPanel->ClipSoftness();
  glm::vec3 at = mTrans->LocalPosition();
  if (mHorizontal)
    at.x = -(v.x * 0.5f - c.x - e.x - s.x);
  else
    at.y = v.y * 0.5f + c.y - e.y - s.y;
  mTrans->SetLocalPosition({at.x, at.y, 0});
}

void MyWrapContent::ResetChildPositions() {
  const auto& cells = MChildren();
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    glm::vec3 p = cells[k]->LocalPosition();
    cells[k]->SetLocalPosition(mHorizontal ? glm::vec3(k * itemSize, p.y, 0)
                                           : glm::vec3(p.x, -k * itemSize, 0));
    // The position has to be set first, because UpdateItem reads the row from it.
    UpdateItem(cells[k], k);
  }
}

void MyWrapContent::ResetForceChildPositions() {
  ResetChildPositions();
  if (mScroll != nullptr) mScroll->ResetPosition();
}

void MyWrapContent::RefreshChildData() {
  const auto& cells = MChildren();
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) UpdateItem(cells[k], k);
}

int MyWrapContent::Wrap(int row) const {
  if (!wrapInCircle) return row;
  int d = maxIndex - minIndex;
  if (d == 0) return row;
  // Adding d brings a negative remainder back into range: with rows 0 to 4, row -1 gives (-1 + 5)
  // % 5 = 4.
  return ((row % d) + d) % d + minIndex;
}

// Rounds to a whole unit and then truncates: with itemSize 100, 199.6 gives row 2 but 199.4 gives
// row 1. RowAt rounds the quotient and gives 2 for both, so the two are sure to agree only for
// cells on exact multiples of itemSize.
int MyWrapContent::getRealIndex(glm::vec3 localPos) const {
  float along = mHorizontal ? localPos.x : -localPos.y;
  int rounded = static_cast<int>(std::nearbyint(along));
  return Wrap(itemSize != 0 ? rounded / itemSize : 0);
}

int MyWrapContent::RowAt(float axis) const {
  float along = mHorizontal ? axis : -axis;
  return Wrap(static_cast<int>(std::nearbyint(along / static_cast<float>(itemSize))));
}

int MyWrapContent::getIndexWithRealIndex(int realIndex) const {
  int n = static_cast<int>(mChildren.size());
  return n == 0 ? realIndex : realIndex % n;
}

void MyWrapContent::UpdateItem(Node* item, int index) {
  int r = getRealIndex(item->LocalPosition());
  // Two negative limits mean an endless list. Equal limits of 0 mean an empty one, and every cell
  // is hidden.
  if ((minIndex < 0 && maxIndex < 0) || (minIndex <= r && r < maxIndex)) {
    item->SetActive(true);
    onInitializeItem(item, index, r);
  } else {
    item->SetActive(false);
  }
}

void MyWrapContent::WrapContent() {
  if (mPanel == nullptr || itemSize == 0) return;
  const auto& cells = MChildren();
  // Half the length of the row of cells. With 8 cells of 100 it is 400: when the panel's middle is
  // at 1000, a cell at 500 is 500 behind, jumps by 800 to 1300 and becomes row 13. A cell makes at
  // most one such jump in a call.
  const float ext = itemSize * static_cast<float>(cells.size()) * 0.5f;
  const float ext2 = ext * 2;
  glm::vec3 corners[4];
  mPanel->WorldCorners(corners);
  for (glm::vec3& corner : corners) corner = GetNode().InverseTransformPoint(corner);
  const float centre = Axis((corners[0] + corners[2]) * 0.5f, mHorizontal);
  // One cell of margin on either side keeps cells that are partly in view from being culled.
  const float lo = Axis(corners[0], mHorizontal) - itemSize;
  const float hi = Axis(corners[2], mHorizontal) + itemSize;
  const float clip = Axis(glm::vec3(mPanel->ClipOffset(), 0), mHorizontal);
  const float own = Axis(GetNode().LocalPosition(), mHorizontal);
  Node* pressed = UICamera::CurrentTouch().pressed.Get();

  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    Node* cell = cells[k];
    float a = Axis(cell->LocalPosition(), mHorizontal);
    int m = RowAt(a);
    float dist = a - centre;
    if (dist < -ext || dist > ext) {
      float moved = dist < -ext ? a + ext2 : a - ext2;
      int h = RowAt(moved);
      dist = moved - centre;
      // At the ends of the list the jump is refused, and the cell keeps its place and its row.
      if (minIndex == maxIndex || (minIndex <= h && h < maxIndex)) {
        cell->SetLocalPosition(WithAxis(cell->LocalPosition(), mHorizontal, moved));
        UpdateItem(cell, k);
      }
    } else if (mFirstTime) {
      UpdateItem(cell, k);
    }
    if (cullContent) {
      float d = dist + clip - own;
      // The node under the current touch is left as it is, since hiding it would cut off the
      // press.
      if (cell != pressed) cell->SetActive(lo < d && d < hi);
    } else {
      cell->SetActive(true);
      bool anyActive = std::any_of(cell->Children().begin(), cell->Children().end(),
                                   [](const auto& child) { return child->ActiveSelf(); });
      if (!anyActive)
        for (const auto& child : cell->Children()) child->SetActive(true);
    }
    // Comes last so that it overrules the activation above for rows outside the list; a negative
    // maxIndex sets no such limit.
    if (maxIndex >= 0 && (m < minIndex || m >= maxIndex)) cell->SetActive(false);
  }
}

const UIRowLayout& MyWrapContent::Layout() const {
  // Set on every call, so a changed maxIndex or itemSize is picked up.
  rows_.SetFixed(maxIndex, static_cast<float>(itemSize));
  return rows_;
}

int MyWrapContent::RowOf(const Node* cell) const {
  if (cell == nullptr || cell->Parent() != &GetNode()) return -1;
  return getRealIndex(cell->LocalPosition());
}

Node* MyWrapContent::CellFor(int row) const {
  const int count = GetNode().ChildCount();
  if (row < 0 || count == 0) return nullptr;
  // Jumps cover the whole length of the row, so without wrapInCircle cell 3 of 8 stands for rows
  // 3, 11, 19 and so on. It may be showing another of these at the moment; RowOf tells which.
  return GetNode().Child(row % count);
}

int MyWrapContent::RowAtStart() const {
  UIScrollView* view = ScrollView();
  // The content at the view's start is the reverse of the view's own shift: a horizontal view at x
  // = -300 with cells of 100 starts at row 3.
  return view != nullptr ? getRealIndex(-view->GetNode().LocalPosition()) : 0;
}

glm::vec3 MyWrapContent::getRealShouldPos(int realIndex) {
  const auto& cells = MChildren();
  if (cells.empty()) return glm::vec3(0);
  glm::vec3 p = cells[0]->LocalPosition();
  // Counts from the first cell: if it stands at 800 as row 8, row 11 belongs at 800 + 3 x 100 =
  // 1100.
  float shift = static_cast<float>(itemSize * (realIndex - getRealIndex(p)));
  return mHorizontal ? p + glm::vec3(shift, 0, 0) : p - glm::vec3(0, shift, 0);
}

void MyWrapContent::WrapChildPosWithRealIndex(int realIndex) {
  StartStep();
  const auto& cells = MChildren();
  if (cells.empty()) return;
  int k = getIndexWithRealIndex(realIndex);
  if (k < 0 || k >= static_cast<int>(cells.size())) return;
  glm::vec3 offset = getRealShouldPos(realIndex) - cells[k]->LocalPosition();
  // All cells move by the same offset and so keep their spacing. With 8 cells of 100 starting at
  // 0, row 19 falls to cell 3, which goes from 300 to 1900, and the others move 1600 with it.
  for (Node* cell : cells) cell->SetLocalPosition(cell->LocalPosition() + offset);
  WrapContent();
  // Cells that moved without jumping were not bound by WrapContent, so all are bound again.
  RefreshChildData();
}

// The lowest coordinate the view may spring to: the end of a horizontal list but the start of a
// vertical one. With 20 rows of 100 in a view 600 wide it is -(2000 - 600) = -1400. When the
// limits are equal it lies one view length from the current position.
glm::vec3 MyWrapContent::getMinSpringPos() {
  if (mScroll == nullptr) CacheScrollView();
  if (mScroll == nullptr || mPanel == nullptr) return glm::vec3(0);
  glm::vec3 s = mScroll->GetNode().LocalPosition();
  glm::vec2 v = mPanel->GetViewSize();
  if (mHorizontal)
    return minIndex == maxIndex ? glm::vec3(s.x - v.x, s.y, 0)
                                : glm::vec3(-(maxIndex * itemSize - v.x), s.y, 0);
  return minIndex != maxIndex ? glm::vec3(s.x, static_cast<float>(minIndex * itemSize), 0)
                              : glm::vec3(s.x, s.y + v.y, 0);
}

glm::vec3 MyWrapContent::getMaxSpringPos() {
  if (mScroll == nullptr) CacheScrollView();
  if (mScroll == nullptr || mPanel == nullptr) return glm::vec3(0);
  glm::vec3 s = mScroll->GetNode().LocalPosition();
  glm::vec2 v = mPanel->GetViewSize();
  if (mHorizontal)
    return minIndex != maxIndex ? glm::vec3(static_cast<float>(-minIndex * itemSize), s.y, 0)
                                : glm::vec3(s.x + v.x, s.y, 0);
  return minIndex == maxIndex ? glm::vec3(s.x, s.y - v.y, 0)
                              : glm::vec3(s.x, std::max(0.0f, maxIndex * itemSize - v.y), 0);
}

void MyWrapContent::RoundSpringLimit(glm::vec3& pos) {
  glm::vec3 lo = getMinSpringPos(), hi = getMaxSpringPos();
  // The upper limit is applied last and wins when the two cross. Three rows of 100 in a view 600
  // wide give a lower limit of 300 and an upper one of 0, and the view rests at 0.
  pos.x = std::min(std::max(pos.x, lo.x), hi.x);
  pos.y = std::min(std::max(pos.y, lo.y), hi.y);
}

glm::vec3 MyWrapContent::getRealIndexShouldSpringPOS(int realIndex) {
  if (mScroll == nullptr) CacheScrollView();
  if (mScroll == nullptr) return glm::vec3(0);
  glm::vec3 pos = mScroll->GetNode().LocalPosition();
  if (mHorizontal)
    pos.x = static_cast<float>(-realIndex * itemSize);
  else
    pos.y = static_cast<float>(realIndex * itemSize);
  // Rows near the end stop at the limit: of 20 rows of 100 in a view 600 wide, row 17 asks for
  // -1700 and gets -1400.
  RoundSpringLimit(pos);
  return pos;
}

bool MyWrapContent::couldSpringBack() {
  if (mScroll == nullptr) return false;
  float s = Axis(mScroll->GetNode().LocalPosition(), mHorizontal);
  return mHorizontal ? s > getMinSpringPos().x : s > getMaxSpringPos().y;
}

bool MyWrapContent::couldSpringForward() {
  if (mScroll == nullptr) return false;
  float s = Axis(mScroll->GetNode().LocalPosition(), mHorizontal);
  return mHorizontal ? s < getMaxSpringPos().x : s < getMinSpringPos().y;
}

bool MyWrapContent::isInBottom() {
  if (mPanel == nullptr) return false;
  glm::vec2 v = mPanel->GetViewSize(), clip = mPanel->ClipOffset();
  float length = static_cast<float>(itemSize * maxIndex);
  // The clip offset runs against the view's movement. With 20 rows of 100 in a view 800 high, the
  // bottom is reached at clip.y = -1200; a list shorter than the view is there from offset 0.
  return mHorizontal ? clip.x >= length - v.x : clip.y <= -(length - v.y);
}

}  // namespace brisvane
