#pragma once
// The recycled list: a container inside a toolkit scroll view holds a few cells, and a cell that
// leaves the view on one side moves to the other end and is bound to a new row, so a list of any
// length costs only its cells. For each placed cell the screen's onInitializeItem gets the cell,
// its place in the cell list and the data row it now shows.
//   wrap->onInitializeItem.Add(this, &UIMail::OnItem);
//   wrap->maxIndex = rows; wrap->ResetForceChildPositions();

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_recycled_list.h"

namespace brisvane {

class UIPanel;
class UIScrollView;

class MyWrapContent : public UIListBase {
 public:
  static void Describe(Class<MyWrapContent>& c);

  const std::vector<Node*>& MChildren();
  void Reset();
  void OnMove(UIPanel* panel);
  virtual void SortBasedOnScrollMovement();
  virtual void SortAlphabetically();
  virtual void ResetChildPositions();
  virtual void ResetForceChildPositions();
  void RefreshChildData();
  virtual void WrapContent();
  void adjustWrapPos();

  int getRealIndex(glm::vec3 localPos) const;
  int getIndexWithRealIndex(int realIndex) const;
  int getIndexWithLocalPos(glm::vec3 localPos) const {
    return getIndexWithRealIndex(getRealIndex(localPos));
  }
  glm::vec3 getRealShouldPos(int realIndex);
  void WrapChildPosWithRealIndex(int realIndex);
  glm::vec3 getMinSpringPos();
  glm::vec3 getMaxSpringPos();
  void RoundSpringLimit(glm::vec3& pos);
  glm::vec3 getRealIndexShouldSpringPOS(int realIndex);
  bool couldSpringBack();
  bool couldSpringForward();
  bool isInBottom();

  // maxIndex rows of itemSize.
  const UIRowLayout& Layout() const override;
  // The real index of a cell's place.
  int RowOf(const Node* cell) const override;
  // The cell at the row's place in the cell list (getIndexWithRealIndex).
  Node* CellFor(int row) const override;
  // The real index of the scroll view's negated place.
  int RowAtStart() const override;

  int itemSize = 100;  // local units between neighbouring cells
  bool cullContent = true;
  int minIndex = 0;
  int maxIndex = 0;  // exclusive
  bool hideInactive = false;
  bool wrapInCircle = false;
  bool isAdjustWrapSelf = true;
  // (cell, place in the cell list, data row)
  Event<Node*, int, int> onInitializeItem;

 protected:
  void OnStarted() override { StartStep(); }
  virtual void StartStep();
  virtual void UpdateItem(Node* item, int index);
  bool CacheScrollView();
  void CacheChild(bool sortByName);
  // Rounds a coordinate over itemSize to a row, halves to even, wrapped on a carousel.
  int RowAt(float axis) const;
  int Wrap(int row) const;

  Node* mTrans = nullptr;
  UIPanel* mPanel = nullptr;
  UIScrollView* mScroll = nullptr;
  bool mHorizontal = false;
  bool mFirstTime = true;
  std::vector<Node*> mChildren;

 private:
  bool isStart = false;
  mutable UIRowLayout rows_;  // read afresh: screens set maxIndex at any time
};

}  // namespace brisvane
