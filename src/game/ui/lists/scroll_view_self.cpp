/*
 * Runs the game's own snapping pages by moving a content node under a fixed panel. Presses and
 * drags arrive through UIDragScrollViewSelf; the view moves the content with the finger, picks the
 * nearest page on release, and glides there frame by frame after that. Two events tie the rest to
 * it: OnScroll lets UIGridSelf hand its few cells to new rows while the content moves, and
 * OnFinish tells the dots and the back and forward buttons that centerIndex has been settled.
 * centerIndex is thus the shared state, and it is set before OnFinish fires.
 */
#include "game/ui/lists/scroll_view_self.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_recycled_list.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/button_base.h"

namespace brisvane {

// ---- UIScrollViewSelf

void UIScrollViewSelf::Describe(Class<UIScrollViewSelf>& c) {
  c.Field("delta", &UIScrollViewSelf::delta)
      .Field("onCenter", &UIScrollViewSelf::onCenter)
      .Field("movement", &UIScrollViewSelf::movement)
      .Action("MoveNextContent", &UIScrollViewSelf::MoveNextContent)
      .Action("MoveLastContent", &UIScrollViewSelf::MoveLastContent)
      .Action("ResetPosition", &UIScrollViewSelf::ResetPosition);
}

void UIScrollViewSelf::OnStarted() {
  Node& self = GetNode();
  mChild = self.ChildCount() > 0 ? self.Child(0) : nullptr;
  mGrid = self.GetComponentInChildren<UIGridSelf>(true);
  mTrans = &self;
  // The view is the panel on this node; the content is moved here, not by a toolkit scroll view.
  UsePanel(GetComponent<UIPanel>().Get());
  horizontal_ = movement == Movement::Horizontal;
  // A recycled list on the content node is used only when there is no UIGridSelf below the view.
  if (!mGrid && mChild) list_ = mChild->GetComponent<UIRecycledList>();
  Measure();
}

void UIScrollViewSelf::Measure() {
  if (list_) {
    // A page's pitch includes the gap: items of 600 with a spacing of 20 lie 620 apart.
    cellLength = list_->itemSize + list_->spacing;
    cellCount = static_cast<float>(list_->Layout().Count());
    return;
  }
  if (!mGrid) return;
  cellLength = mGrid->arrangement == UIGridSelf::Arrangement::Horizontal ? mGrid->cellWidth
                                                                         : mGrid->cellHeight;
  // A recycling grid has fewer cells than rows, so its count is maxIndex; a plain grid has one
  // page per child.
  cellCount = mGrid->OnWarpContent ? static_cast<float>(mGrid->maxIndex)
                                   : static_cast<float>(mChild ? mChild->ChildCount() : 0);
}

float UIScrollViewSelf::Along() const {
  glm::vec3 p = mChild ? mChild->LocalPosition() : glm::vec3(0);
  return movement == Movement::Horizontal ? p.x : p.y;
}

void UIScrollViewSelf::OnAfterFrame() {
  // A list is measured again each frame, so its row count may change while the view runs; a grid
  // is measured only at start.
  if (list_) Measure();
  // While the finger is down the content belongs to Drag, and neither the glide nor the push back
  // may move it.
  if (mPress || !mChild) return;
  float a = Along(), dt = Time::DeltaTime();
  if (onCenter) {
    // Page i is centred when the content stands at -i * cellLength, so the sum is the distance
    // left. Within one unit the glide ends, which keeps the content from swinging about its
    // target.
    if (std::abs(cellLength * static_cast<float>(centerIndex) + a) > 1) {
      MoveRelative(CalculationOffsetCenterPosition());
      // The glide has to fire this as a drag does, or a recycling grid would not fill the cells
      // that come into view.
      if (movement == Movement::Horizontal) OnScroll.Fire();
    }
    return;
  }
  glm::vec3 axis = movement == Movement::Horizontal ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  // Without snapping, content past either end is pushed back at 100 * delta units a second. Five
  // pages of 600 may rest anywhere from 0 to -2400.
  if (a > 0)
    MoveRelative(axis * (-100 * delta * dt));
  else if (a < -(cellCount - 1) * cellLength)
    MoveRelative(axis * (100 * delta * dt));
}

glm::vec3 UIScrollViewSelf::CalculationOffsetCenterPosition() {
  // Only horizontal views snap; a vertical one gets a zero offset.
  if (movement == Movement::Vertical) return glm::vec3(0);
  float a = Along(), target = -static_cast<float>(centerIndex) * cellLength;
  float e = std::abs(cellLength * static_cast<float>(centerIndex) + a);
  // The speed falls with the distance. With delta 1 and a frame of 0.02 s, 50 units away gives f =
  // 1 and a step of 2 units, while 600 away is capped at f = 2 and a step of 4.
  float f = std::clamp(e * 0.02f, 0.01f, 2.0f);
  float step = f * Time::DeltaTime() * 100 * delta;
  return {target > a ? step : -step, 0, 0};
}

void UIScrollViewSelf::CalculationCenterIndex() {
  if (cellCount <= 0 || !mChild) return;
  float x = mChild->LocalPosition().x;
  int best = 0;
  // With pages of 600 and the content at -700 the distances are 700, 100, 500, so page 1 wins. On
  // a tie the lower page stays, as only a smaller distance replaces it.
  for (int i = 1; i < static_cast<int>(cellCount); ++i)
    if (std::abs(-static_cast<float>(i) * cellLength - x) <
        std::abs(-static_cast<float>(best) * cellLength - x))
      best = i;
  centerIndex = best;
}

void UIScrollViewSelf::OnFinishScroll() { OnFinish.Fire(); }

// Sends a ray from the touch along the root's forward axis and returns where it meets the drag
// plane. False leaves the point unset, either for want of a root or because the ray runs along the
// plane.
bool UIScrollViewSelf::TouchPoint(glm::vec3& point) const {
  auto root = GetComponentInParent<UIRoot>(true);
  if (!root) return false;
  Node& rootNode = root->GetNode();
  glm::vec2 layout = root->ScreenToLayout(UICamera::CurrentTouch().position);
  // The widgets' camera looks along the root's forward axis.
  glm::vec3 origin = rootNode.TransformPoint(glm::vec3(layout, 0));
  glm::vec3 direction = rootNode.Forward();
  float facing = glm::dot(direction, mPlaneNormal);
  if (std::abs(facing) < 1e-6f) return false;
  float t = glm::dot(mPlanePoint - origin, mPlaneNormal) / facing;
  point = origin + direction * t;
  return true;
}

void UIScrollViewSelf::Press(bool press) {
  mPress = press;
  if (!press) {
    // The index has to be settled before OnFinish fires, since the listeners read it.
    CalculationCenterIndex();
    OnFinishScroll();
    return;
  }
  centerIndex = 0;
  // The plane first goes through this node, facing back along its z axis, to find the touched
  // point, and is then moved to that point. A touch that misses leaves the node's own position as
  // the start.
  mPlaneNormal = GetNode().Rotation() * glm::vec3(0, 0, -1);
  mPlanePoint = GetNode().Position();
  glm::vec3 hit;
  mLastPos = TouchPoint(hit) ? hit : mPlanePoint;
  mPlanePoint = mLastPos;
}

void UIScrollViewSelf::Drag() {
  if (!GetNode().ActiveInHierarchy() || !Enabled() || !mPress) return;
  glm::vec3 q;
  if (TouchPoint(q)) {
    glm::vec3 offset = q - mLastPos;
    // Each offset runs from the last touch point, so the content moves by steps and not by the
    // whole drag again.
    mLastPos = q;
    if (offset != glm::vec3(0)) {
      // The part of the step across the scroll axis is dropped in the node's own space, so a
      // turned view still slides along its own axis.
      glm::vec3 local = GetNode().InverseTransformDirection(offset);
      local =
          movement == Movement::Horizontal ? glm::vec3(local.x, 0, 0) : glm::vec3(0, local.y, 0);
      MoveAbsolute(GetNode().TransformDirection(local));
    }
  }
  OnScroll.Fire();
}

void UIScrollViewSelf::MoveAbsolute(glm::vec3 offset) {
  if (mChild) mChild->SetPosition(mChild->Position() + offset);
  // The list chooses and places its rows by where the content stands, so it is laid out again
  // after each move.
  if (list_) list_->Reposition();
}

void UIScrollViewSelf::MoveRelative(glm::vec3 offset) {
  if (mChild) mChild->SetLocalPosition(mChild->LocalPosition() + offset);
  if (list_) list_->Reposition();
}

void UIScrollViewSelf::MoveNextContent() {
  // Only the index changes here; OnAfterFrame then carries the content over if onCenter is set.
  // The inner max keeps the upper bound at 0 when there are no pages.
  centerIndex = std::clamp(centerIndex + 1, 0, std::max(0, static_cast<int>(cellCount) - 1));
  OnFinishScroll();
}

void UIScrollViewSelf::MoveLastContent() {
  centerIndex = std::max(centerIndex - 1, 0);
  OnFinishScroll();
}

void UIScrollViewSelf::ResetPosition() {
  if (mChild) mChild->SetLocalPosition(glm::vec3(0));
  if (list_) list_->Reposition();
  centerIndex = 0;
  OnFinishScroll();
}

UIPanel* UIScrollViewSelf::mPanel() {
  // UIGridSelf asks for the panel in its own OnStarted, which may come before this view's, so it
  // is looked up on first use.
  if (!viewPanel_) UsePanel(GetComponent<UIPanel>().Get());
  return ViewPanel();
}

// ---- UIGridSelf

void UIGridSelf::Describe(Class<UIGridSelf>& c) {
  c.Field("arrangement", &UIGridSelf::arrangement)
      .Field("cellWidth", &UIGridSelf::cellWidth)
      .Field("cellHeight", &UIGridSelf::cellHeight)
      .Field("OnWarpContent", &UIGridSelf::OnWarpContent)
      .Field("maxIndex", &UIGridSelf::maxIndex);
}

const std::vector<Node*>& UIGridSelf::mChildren() {
  // The children are read once, so all cells have to be in place before the first call.
  if (!cached_) {
    for (const auto& child : GetNode().Children()) children.push_back(child.get());
    cached_ = true;
  }
  return children;
}

std::vector<int>& UIGridSelf::mChildrenIndex() {
  if (!indexed_) {
    // -1 matches no row, so the first OnMove fills each cell that has a row to show.
    childerenIndex.assign(mChildren().size(), -1);
    indexed_ = true;
  }
  return childerenIndex;
}

UIScrollViewSelf* UIGridSelf::mScrollViewSelf() {
  if (!scrollViewSelf) scrollViewSelf = GetComponentInParent<UIScrollViewSelf>(true);
  return scrollViewSelf.Get();
}

void UIGridSelf::OnStarted() {
  // The length has to be known before ResetPosition, as UpdateItem tells the screen nothing while
  // it is 0.
  length = static_cast<int>(mChildren().size());
  UIScrollViewSelf* view = mScrollViewSelf();
  if (view != nullptr) UsePanel(view->mPanel());
  ResetPosition();
  if (view != nullptr) view->OnScroll.Add(this, &UIGridSelf::OnMove);
}

float UIGridSelf::Step() const {
  return arrangement == Arrangement::Horizontal ? cellWidth : cellHeight;
}

// Read afresh at each use, since screens may set maxIndex and the cell size at any time.
void UIGridSelf::Measure() {
  horizontal_ = arrangement == Arrangement::Horizontal;
  int rows = std::max(maxIndex, 0);
  float step = std::abs(Step());
  // Cells are placed by the exact step, but rows are counted by its whole part, with the sign
  // dropped in both. A maxIndex of 10 and a step of -250.5 give 11 places of 250.5 and 10 rows of
  // 250.
  places_.SetFixed(rows + 1, step);
  rows_.SetFixed(rows, std::trunc(step));
}

void UIGridSelf::ResetPosition() {
  const std::vector<Node*>& cells = mChildren();
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) UpdateItem(cells[k], k);
}

void UIGridSelf::UpdateItem(Node* item, int index) {
  if (item == nullptr) return;
  Measure();
  index = std::clamp(index, 0, places_.Count() - 1);  // 0 .. maxIndex, both ends kept
  // A negative step lays the cells out the other way.
  float along = std::copysign(places_.Offset(index), Step());
  item->SetLocalPosition(horizontal_ ? glm::vec3(along, 0, 0) : glm::vec3(0, along, 0));
  // The screen gets the cell's number as well as the row: with four cells, row 6 is shown by cell
  // 2.
  if (length > 0) onInitializeItem.Fire(item, index % length, index);
}

void UIGridSelf::OnMove() {
  if (!OnWarpContent) return;
  Measure();
  // A step below one unit holds no whole unit to count by: the cells keep the rows they show.
  if (rows_.Count() == 0 || rows_.Extent(0) < 1) return;
  glm::vec3 at = GetNode().LocalPosition();
  // How far the content has moved into the rows, in whole units; a negative step runs the rows,
  // and so the content, the other way.
  float into = std::copysign(1.0f, Step()) * std::trunc(-(horizontal_ ? at.x : at.y));
  // With a step of 250 and the content at -620.7, 620 units have gone by and row 2 is the first.
  int first = rows_.RowAt(into);
  std::vector<int>& shown = mChildrenIndex();
  const std::vector<Node*>& cells = mChildren();
  for (int i = 0; i < length; ++i) {
    int row = first + i;
    if (row >= maxIndex) continue;
    // A row always falls to the same cell, so a move refills only those whose row has changed.
    // Going from first row 0 to 2 with four cells, cells 2 and 3 keep their rows and cells 0 and 1
    // take rows 4 and 5.
    int place = row % length;
    if (shown[place] == row) continue;
    shown[place] = row;
    UpdateItem(cells[place], row);
  }
}

// ---- UIDragScrollViewSelf

void UIDragScrollViewSelf::Describe(Class<UIDragScrollViewSelf>& c) {
  c.Field("scrollViewSelf", &UIDragScrollViewSelf::scrollViewSelf);
}

void UIDragScrollViewSelf::OnStarted() {
  if (!scrollViewSelf) scrollViewSelf = GetComponentInParent<UIScrollViewSelf>(true);
  UIEventListener* listener = UIEventListener::Get(GetNode());
  // Clearing drops handlers that others put on this node earlier; whatever else is to hear its
  // presses or drags has to be added after this.
  listener->onPress.Clear();
  listener->onPress.Add(this, &UIDragScrollViewSelf::OnPressScroll);
  listener->onDrag.Clear();
  listener->onDrag.Add(this, &UIDragScrollViewSelf::OnDragScroll);
  listener->passesDrags = false;  // the game's own view takes them
}

bool UIDragScrollViewSelf::Live() const {
  return scrollViewSelf && Enabled() && GetNode().ActiveInHierarchy();
}

void UIDragScrollViewSelf::OnPressScroll(Node* /*button*/, bool pressed) {
  if (Live()) scrollViewSelf->Press(pressed);
}

void UIDragScrollViewSelf::OnDragScroll(Node* /*button*/, glm::vec2 /*delta*/) {
  // The toolkit's delta isn't used, since the view works out the step from the touch itself.
  if (Live()) scrollViewSelf->Drag();
}

// ---- ScrollViewSelfPagePoint

void ScrollViewSelfPagePoint::Describe(Class<ScrollViewSelfPagePoint>& c) {
  c.Field("m_uiScrollViewSelf", &ScrollViewSelfPagePoint::m_uiScrollViewSelf);
}

void ScrollViewSelfPagePoint::OnStarted() {
  if (!m_uiScrollViewSelf) return;
  m_uiGridPoint = GetComponent<UIGrid>();
  StartRoutine(SetUp());
}

Routine ScrollViewSelfPagePoint::SetUp() {
  // cellCount is measured when the view starts, so the dots are counted at the end of the frame.
  co_await EndOfFrame{};
  Node& self = GetNode();
  if (!m_uiScrollViewSelf || self.ChildCount() == 0) co_return;
  Node* original = self.Child(0);
  original->SetName("0");
  list_point.emplace_back(original);
  for (int i = 1; i < static_cast<int>(m_uiScrollViewSelf->cellCount); ++i) {
    Ref<Node> dot = Scenes::Instantiate(*original, &self);
    dot->SetName(fmt::format("{}", i));
    dot->SetLocalPosition(glm::vec3(0));
    dot->SetLocalScale(glm::vec3(1));
    list_point.push_back(dot);
  }
  // The dots change when a page is settled, by release or button, and not during the drag.
  m_uiScrollViewSelf->OnFinish.Add(this, &ScrollViewSelfPagePoint::OnMove);
  if (m_uiGridPoint) m_uiGridPoint->Reposition();
  OnMove();
}

void ScrollViewSelfPagePoint::OnMove() {
  if (!m_uiScrollViewSelf || list_point.empty()) return;
  // The dots are made once but the page count may grow, so a page beyond them lights the last dot.
  int k = std::clamp(m_uiScrollViewSelf->centerIndex, 0, static_cast<int>(list_point.size()) - 1);
  for (int i = 0; i < static_cast<int>(list_point.size()); ++i) {
    if (!list_point[i]) continue;
    if (auto sprite = list_point[i]->GetComponent<UISprite>())
      sprite->SetColor(i == k ? selectColor : normalColor);
  }
}

// ---- ScrollViewSelfPageTurn

void ScrollViewSelfPageTurn::Describe(Class<ScrollViewSelfPageTurn>& c) {
  c.Field("m_uiScrollViewSelf", &ScrollViewSelfPageTurn::m_uiScrollViewSelf);
}

void ScrollViewSelfPageTurn::OnCreated() {
  if (!m_uiScrollViewSelf) return;
  tranBtnBack = GetNode().Find("BackBtn");
  tranBtnForward = GetNode().Find("ForwardBtn");
  ButtonBase::SetClickEvent(tranBtnBack.Get(), this, &ScrollViewSelfPageTurn::OnBackClick,
                            ButtonBase::TweenType::None);
  ButtonBase::SetClickEvent(tranBtnForward.Get(), this, &ScrollViewSelfPageTurn::OnForwardClick,
                            ButtonBase::TweenType::None);
  StartRoutine(Follow());
}

Routine ScrollViewSelfPageTurn::Follow() {
  co_await EndOfFrame{};
  if (!m_uiScrollViewSelf) co_return;
  m_uiScrollViewSelf->OnFinish.Add(this, &ScrollViewSelfPageTurn::OnFinish);
  // The first call sets the buttons for the page shown before any scroll has finished.
  OnFinish();
}

void ScrollViewSelfPageTurn::OnBackClick(ButtonBase* /*buttonBase*/) {
  // MoveLastContent goes one page back, not to the final page.
  if (m_uiScrollViewSelf) m_uiScrollViewSelf->MoveLastContent();
}

void ScrollViewSelfPageTurn::OnForwardClick(ButtonBase* /*buttonBase*/) {
  if (m_uiScrollViewSelf) m_uiScrollViewSelf->MoveNextContent();
}

void ScrollViewSelfPageTurn::OnFinish() {
  if (!m_uiScrollViewSelf) return;
  int index = m_uiScrollViewSelf->centerIndex;
  // Each button is hidden at its own end. Of five pages, index 0 hides back and index 4 hides
  // forward; a single page hides both.
  if (tranBtnBack) tranBtnBack->SetActive(index != 0);
  if (tranBtnForward)
    tranBtnForward->SetActive(index != static_cast<int>(m_uiScrollViewSelf->cellCount) - 1);
}

}  // namespace brisvane
