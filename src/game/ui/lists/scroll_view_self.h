#pragma once
// The game's own scroll view for pages of one size that snap to whole cells. UIScrollViewSelf
// follows the finger along one axis and, released, glides to the nearest cell (or, with snapping
// off, springs back from past either end). Its first child is the moving content: cell i sits at
// +i cells inside it, so the content moves to -i cells to show cell i. UIGridSelf places the cells
// and, as a recycled grid, binds a few cells to a longer row of data; a UIRecycledList as the
// content does the same with rows of its own, one cell a row. The view and its grid are lists on
// the list base, with the panel on the view's node as their view and no toolkit scroll view, and
// the grid counts its places and rows on the list layout. UIDragScrollViewSelf passes the touches
// of anything inside to the view; ScrollViewSelfPagePoint and ScrollViewSelfPageTurn are its dots
// and its back and forward buttons.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_list_layout.h"
#include "engine/widgets/ui_recycled_list.h"

namespace brisvane {

class ButtonBase;
class UIGrid;
class UIGridSelf;
class UIPanel;

class UIScrollViewSelf : public UIListBase {
 public:
  BRISVANE_MEMBER_ENUM(Movement, Horizontal = 0, Vertical = 1)
  static void Describe(Class<UIScrollViewSelf>& c);

  void Press(bool press);
  void Drag();
  void MoveAbsolute(glm::vec3 offset);
  void MoveRelative(glm::vec3 offset);
  void MoveNextContent();
  void MoveLastContent();
  void ResetPosition();
  UIPanel* mPanel();

  float delta = 8;       // speed of the gliding
  bool onCenter = true;  // snap to cells, or only spring back at the ends
  float cellCount = 1;
  Movement movement = Movement::Horizontal;
  int centerIndex = 0;
  Event<> OnScroll;  // each drag step, and each gliding step of a horizontal view
  Event<> OnFinish;  // each end of a scroll

 protected:
  void OnStarted() override;
  void OnAfterFrame() override;
  virtual glm::vec3 CalculationOffsetCenterPosition();
  virtual void CalculationCenterIndex();
  virtual void OnFinishScroll();
  float Along() const;

  // The drag plane, through the touch point and facing the view's back.
  glm::vec3 mPlanePoint{0}, mPlaneNormal{0, 0, -1};
  Ref<UIGridSelf> mGrid;
  Node* mTrans = nullptr;

 private:
  // The touch's world point on the drag plane, if the touch's ray meets it.
  bool TouchPoint(glm::vec3& point) const;
  // Cells and their step from the content's grid, or from its recycled list, which may grow.
  void Measure();
  float cellLength = 100;
  Ref<UIRecycledList> list_;
  Ref<Node> mChild;
  bool mPress = false;
  glm::vec3 mLastPos{0};
};

class UIGridSelf : public UIListBase {
 public:
  BRISVANE_MEMBER_ENUM(Arrangement, Horizontal = 1, Vertical = 2)
  static void Describe(Class<UIGridSelf>& c);

  void ResetPosition();
  void OnMove();
  const std::vector<Node*>& mChildren();
  std::vector<int>& mChildrenIndex();
  UIScrollViewSelf* mScrollViewSelf();

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 100, cellHeight = 100;
  bool OnWarpContent = true;  // recycled: the cells stand for rows 0 .. maxIndex - 1
  int maxIndex = 2;
  // (cell, place in the cell list, data row)
  Event<Node*, int, int> onInitializeItem;
  int length = 0;

 protected:
  void OnStarted() override;
  virtual void UpdateItem(Node* item, int index);

 private:
  // The step along the arrangement's axis, and the layouts it gives (Measure).
  float Step() const;
  void Measure();
  std::vector<Node*> children;
  std::vector<int> childerenIndex;
  bool cached_ = false, indexed_ = false;
  Ref<UIScrollViewSelf> scrollViewSelf;
  // Where cells stand: maxIndex + 1 places of the step, the last for every cell past the rows.
  UIRowLayout places_;
  // The rows in view, counted in whole units: maxIndex rows of the step truncated.
  UIRowLayout rows_;
};

class UIDragScrollViewSelf : public Component {
 public:
  static void Describe(Class<UIDragScrollViewSelf>& c);
  void OnPressScroll(Node* button, bool pressed);
  void OnDragScroll(Node* button, glm::vec2 delta);

  Ref<UIScrollViewSelf> scrollViewSelf;

 protected:
  void OnStarted() override;

 private:
  bool Live() const;
};

class ScrollViewSelfPagePoint : public Component {
 public:
  static void Describe(Class<ScrollViewSelfPagePoint>& c);
  virtual void OnMove();

  Ref<UIScrollViewSelf> m_uiScrollViewSelf;
  std::vector<Ref<Node>> list_point;
  static constexpr Color normalColor{128.0f / 255, 128.0f / 255, 128.0f / 255, 1};
  static constexpr Color selectColor{242.0f / 255, 200.0f / 255, 22.0f / 255, 1};

 protected:
  void OnStarted() override;

 private:
  Routine SetUp();
  Ref<UIGrid> m_uiGridPoint;
};

class ScrollViewSelfPageTurn : public Component {
 public:
  static void Describe(Class<ScrollViewSelfPageTurn>& c);
  void OnBackClick(ButtonBase* buttonBase);
  void OnForwardClick(ButtonBase* buttonBase);
  virtual void OnFinish();

  Ref<UIScrollViewSelf> m_uiScrollViewSelf;
  Ref<Node> tranBtnBack, tranBtnForward;

 protected:
  void OnCreated() override;

 private:
  Routine Follow();
};

}  // namespace brisvane
