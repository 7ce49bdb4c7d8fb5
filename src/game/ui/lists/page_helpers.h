#pragma once
// Small helpers of toolkit scroll views. ScrollViewPagePoint shows one dot per row of the list in
// a scroll view (a UIRecycledList or a MyWrapContent), the row at the view's start coloured; it
// watches the view through the list base. OfferPageTurn is the store's offer pager ("OFFER
// 2/5" with back and forward buttons that pop in and out at the ends). ScrollViewPageTurn wires a
// back and a forward button that do nothing. ScrollViewResetHelper springs content shorter than
// its view back to its place when a drag ends, and fits a short list's panel to its content.

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_recycled_list.h"

namespace brisvane {

class ButtonBase;
class MyWrapContent;
class UICenterOnChild;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;

class ScrollViewPagePoint : public UIListBase {
 public:
  static void Describe(Class<ScrollViewPagePoint>& c);
  void OnMove(UIPanel* _mPanel);

  Ref<UIScrollView> m_uiScrollView;
  std::vector<Ref<UISprite>> list_pointSpr;
  static constexpr Color normalColor{128.0f / 255, 128.0f / 255, 128.0f / 255, 1};
  static constexpr Color selectColor{242.0f / 255, 200.0f / 255, 22.0f / 255, 1};

 protected:
  void OnStarted() override;
  void OnViewMoved() override;

 private:
  Routine SetUp();
  int RowCount() const;
  Ref<MyWrapContent> m_wrapContent;
  Ref<UIListBase> m_list;  // the list in the view, of either kind
  Ref<UIGrid> m_uiGridPoint;
};

class OfferPageTurn : public Component {
 public:
  static void Describe(Class<OfferPageTurn>& c);
  void Refresh();
  void OnMove(UIPanel* panel);
  void OnClickBack(ButtonBase* button);
  void OnClickForward(ButtonBase* button);

  Ref<Node> tBtnBack, tBtnForward;
  Ref<UILabel> labOfferPage;
  Ref<UIScrollView> m_ScrollView;
  Ref<UIGrid> m_Grid;
  Ref<UICenterOnChild> m_CenterOnChild;
  int currentIndex = 0;

 protected:
  void OnCreated() override;

 private:
  Routine RefreshLater();
  std::vector<Node*> Pages() const;
};

class ScrollViewPageTurn : public Component {
 public:
  static void Describe(Class<ScrollViewPageTurn>& c);
  void OnBackClick(ButtonBase* buttonBase);
  void OnForwardClick(ButtonBase* buttonBase);
  virtual void OnFinish() {}

  Ref<UIScrollView> m_uiScrollView;
  Ref<Node> tranBtnBack, tranBtnForward;

 protected:
  void OnCreated() override;
};

class ScrollViewResetHelper : public Component {
 public:
  static void Describe(Class<ScrollViewResetHelper>& c);
  void SpringResetPosition();
  void OnDragFinished();

  Ref<UIScrollView> scrollView;
  Ref<UIPanel> mPanel;
  // The bottom edge of the panel's clip region at start, in the panel's space.
  int originBottomabsolute = 0;

 protected:
  void OnStarted() override;

 private:
  Routine FitLater();
  void SetScrollView();
};

}  // namespace brisvane
