/*
 * Drives dots, pager buttons and panel fitting around toolkit scroll views. The dots and the offer
 * pager set themselves up at the end of a frame and then follow the movement of the view's panel,
 * working out their state afresh from the list's first row or the centred page. The reset helper
 * acts on finished drags instead: it springs short content back and then resizes the panel's clip
 * region. That resizing relies on the bottom edge recorded at start, before the first fit changes
 * the region.
 */
#include "game/ui/lists/page_helpers.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/button_base.h"
#include "game/ui/my_wrap_content.h"

namespace brisvane {

// ---- ScrollViewPagePoint

void ScrollViewPagePoint::Describe(Class<ScrollViewPagePoint>& c) {
  c.Field("m_uiScrollView", &ScrollViewPagePoint::m_uiScrollView);
}

void ScrollViewPagePoint::OnStarted() {
  if (!m_uiScrollView) return;
  m_uiGridPoint = GetComponent<UIGrid>();
  StartRoutine(SetUp());
}

Routine ScrollViewPagePoint::SetUp() {
  // The list is looked up at the end of the frame, so rows given to it earlier in that frame are
  // counted. The dots are made once, from this count.
  co_await EndOfFrame{};
  if (!UseView(m_uiScrollView.Get())) co_return;
  Node& content = m_uiScrollView->GetNode();
  m_list = content.GetComponentInChildren<UIRecycledList>(true).Get();
  if (!m_list) {
    m_wrapContent = content.GetComponentInChildren<MyWrapContent>(true);
    m_list = m_wrapContent.Get();
  }
  Node& dots = m_uiGridPoint ? m_uiGridPoint->GetNode() : GetNode();
  // The dot already under the node serves as row 0 and as the model for the copies, so five rows
  // need four copies. Without rows it is left alone and list_pointSpr stays empty, which makes
  // OnMove return early.
  if (RowCount() > 0 && dots.ChildCount() > 0) {
    Node* original = dots.Child(0);
    list_pointSpr.push_back(original->GetComponent<UISprite>());
    for (int k = 1; k < RowCount(); ++k) {
      Ref<Node> dot = Scenes::Instantiate(*original, &dots);
      dot->SetName(fmt::format("{}", k));
      dot->SetLocalPosition(glm::vec3(0));
      dot->SetLocalRotation(glm::quat(1, 0, 0, 0));
      dot->SetLocalScale(glm::vec3(1));
      list_pointSpr.push_back(dot->GetComponent<UISprite>());
    }
    // The copies all start at zero and get their places from the grid here.
    if (m_uiGridPoint) m_uiGridPoint->Reposition();
  }
  WatchView();
  OnMove(viewPanel_.Get());
}

void ScrollViewPagePoint::OnViewMoved() { OnMove(viewPanel_.Get()); }

int ScrollViewPagePoint::RowCount() const { return m_list ? m_list->Layout().Count() : 0; }

void ScrollViewPagePoint::OnMove(UIPanel* /*_mPanel*/) {
  // Nothing to point at without a list or rows.
  if (!m_uiScrollView || list_pointSpr.empty() || RowCount() <= 0) return;
  // The row count may have changed since the dots were made, so the row is held to the dots there
  // are: row 7 with five dots lights the last one, index 4.
  const int r = std::clamp(m_list->RowAtStart(), 0, static_cast<int>(list_pointSpr.size()) - 1);
  for (int i = 0; i < static_cast<int>(list_pointSpr.size()); ++i)
    if (list_pointSpr[i]) list_pointSpr[i]->SetColor(i == r ? selectColor : normalColor);
}

// ---- OfferPageTurn

void OfferPageTurn::Describe(Class<OfferPageTurn>& c) {
  c.Field("m_ScrollView", &OfferPageTurn::m_ScrollView).Action("Refresh", &OfferPageTurn::Refresh);
}

void OfferPageTurn::OnCreated() {
  Node& self = GetNode();
  tBtnBack = self.Find("Back");
  tBtnForward = self.Find("Forward");
  if (Ref<Node> label = self.Find("LabOfferPage")) labOfferPage = label->GetComponent<UILabel>();
  if (tBtnBack && tBtnBack->ChildCount() > 0)
    ButtonBase::SetClickEvent(tBtnBack->Child(0), this, &OfferPageTurn::OnClickBack);
  if (tBtnForward && tBtnForward->ChildCount() > 0)
    ButtonBase::SetClickEvent(tBtnForward->Child(0), this, &OfferPageTurn::OnClickForward);
  if (m_ScrollView && m_ScrollView->GetNode().ChildCount() > 0) {
    Node* content = m_ScrollView->GetNode().Child(0);
    m_Grid = content->GetComponent<UIGrid>();
    m_CenterOnChild = content->GetComponent<UICenterOnChild>();
    if (UIPanel* panel = m_ScrollView->Panel()) panel->onClipMove.Add(this, &OfferPageTurn::OnMove);
  }
  // The first refresh waits for the end of the frame; later ones come from clip moves and clicks.
  StartRoutine(RefreshLater());
}

Routine OfferPageTurn::RefreshLater() {
  co_await EndOfFrame{};
  Refresh();
}

std::vector<Node*> OfferPageTurn::Pages() const {
  std::vector<Node*> pages;
  if (m_Grid)
    for (const auto& child : m_Grid->GetNode().Children()) pages.push_back(child.get());
  return pages;
}

void OfferPageTurn::OnMove(UIPanel* /*panel*/) { Refresh(); }

void OfferPageTurn::OnClickBack(ButtonBase* /*button*/) {
  std::vector<Node*> pages = Pages();
  // An index equal to the page count is let through, since only the page before it is read: with
  // five pages left and an index of 5, page 4 is centred.
  if (currentIndex <= 0 || !m_CenterOnChild || currentIndex > static_cast<int>(pages.size()))
    return;
  // currentIndex isn't changed here. Refresh reads it back from the object the centring component
  // reports.
  m_CenterOnChild->CenterOn(pages[currentIndex - 1]);
  Refresh();
}

void OfferPageTurn::OnClickForward(ButtonBase* /*button*/) {
  std::vector<Node*> pages = Pages();
  int count = static_cast<int>(pages.size());
  if (currentIndex >= count - 1 || count <= 1 || !m_CenterOnChild) return;
  m_CenterOnChild->CenterOn(pages[currentIndex + 1]);
  Refresh();
}

void OfferPageTurn::Refresh() {
  std::vector<Node*> pages = Pages();
  int count = static_cast<int>(pages.size());
  if (m_CenterOnChild) {
    // When nothing is centred, or the centred object is not among the grid's children, the last
    // index stands.
    auto at = std::find(pages.begin(), pages.end(), m_CenterOnChild->CenteredObject().Get());
    if (at != pages.end()) currentIndex = static_cast<int>(at - pages.begin());
  }
  // Never below 1, and then never above the count (1/0 reads 0/0).
  int shown = currentIndex + 1 < 1 ? 1 : std::min(currentIndex + 1, count);
  if (labOfferPage) labOfferPage->SetText(fmt::format("OFFER {}/{}", shown, count));
  if (tBtnBack) {
    // Refresh runs at each clip move, so SetActive is called only when a button's state has to
    // change.
    bool on = tBtnBack->ActiveSelf();
    if (currentIndex < 1 && on) BubbleTools::SetActive(tBtnBack.Get(), false, true, false);
    if (currentIndex >= 1 && count > 1 && !on)
      BubbleTools::SetActive(tBtnBack.Get(), true, true, false);
  }
  if (tBtnForward) {
    // With five pages the button goes at index 4; with none it is off too, since 0 is not below
    // -1.
    bool want = currentIndex < count - 1;
    if (tBtnForward->ActiveSelf() != want)
      BubbleTools::SetActive(tBtnForward.Get(), want, true, false);
  }
}

// ---- ScrollViewPageTurn

void ScrollViewPageTurn::Describe(Class<ScrollViewPageTurn>& c) {
  c.Field("m_uiScrollView", &ScrollViewPageTurn::m_uiScrollView);
}

void ScrollViewPageTurn::OnCreated() {
  if (!m_uiScrollView) return;
  tranBtnBack = GetNode().Find("BackBtn");
  tranBtnForward = GetNode().Find("ForwardBtn");
  ButtonBase::SetClickEvent(tranBtnBack.Get(), this, &ScrollViewPageTurn::OnBackClick,
                            ButtonBase::TweenType::None);
  ButtonBase::SetClickEvent(tranBtnForward.Get(), this, &ScrollViewPageTurn::OnForwardClick,
                            ButtonBase::TweenType::None);
}

void ScrollViewPageTurn::OnBackClick(ButtonBase* /*buttonBase*/) {}
void ScrollViewPageTurn::OnForwardClick(ButtonBase* /*buttonBase*/) {}

// ---- ScrollViewResetHelper

namespace {

// Any movement other than the purely vertical one counts as moving along x, and likewise for y
// below, so a free view is handled on both axes.
bool MovesX(const UIScrollView& view) { return view.movement != UIScrollMovement::Vertical; }
bool MovesY(const UIScrollView& view) { return view.movement != UIScrollMovement::Horizontal; }

}  // namespace

void ScrollViewResetHelper::Describe(Class<ScrollViewResetHelper>& c) {
  c.Field("scrollView", &ScrollViewResetHelper::scrollView)
      .Action("SpringResetPosition", &ScrollViewResetHelper::SpringResetPosition);
}

void ScrollViewResetHelper::OnStarted() {
  if (!scrollView) scrollView = GetComponent<UIScrollView>();
  if (!scrollView) return;
  scrollView->onDragFinished.Add(this, &ScrollViewResetHelper::OnDragFinished);
  if (UIPanel* panel = scrollView->Panel()) {
    // The region is centre x, centre y, width, height: a centre of 0 and a height of 600 give a
    // bottom of -300. It has to be read before SetScrollView alters the region, as it is the
    // lowest bottom edge a vertical fit may use.
    glm::vec4 region = panel->BaseClipRegion();
    originBottomabsolute = static_cast<int>(region.y - region.w / 2);
  }
  StartRoutine(FitLater());
}

Routine ScrollViewResetHelper::FitLater() {
  co_await Seconds{0.5f};
  SetScrollView();
}

void ScrollViewResetHelper::OnDragFinished() { SpringResetPosition(); }

void ScrollViewResetHelper::SpringResetPosition() {
  UIScrollView* view = scrollView.Get();
  UIPanel* panel = view != nullptr ? view->Panel() : nullptr;
  if (panel == nullptr) return;
  UIRectangle bounds = view->Bounds();
  glm::vec2 viewSize = panel->GetViewSize();
  // An axis needs no spring when the content overflows the view there or the view doesn't scroll
  // that way. Only when both axes are so does the method leave without touching the view.
  bool fixedX = bounds.Size().x > viewSize.x || !MovesX(*view);
  bool fixedY = bounds.Size().y > viewSize.y || !MovesY(*view);
  if (fixedX && fixedY) return;
  if (!mPanel) mPanel = GetComponent<UIPanel>();
  // Momentum left from the drag would go on moving the content against the spring.
  view->StopMoving();
  if (bounds.Size().x == 0 || bounds.Size().y == 0) return;
  glm::vec4 clip = panel->FinalClipRegion();
  glm::vec2 soft = panel->Clips() ? panel->ClipSoftness() : glm::vec2(0);
  // These are the clip centres at which the view's edges meet the content's, let out by the soft
  // border. With the content's top at 100, a clip height of 400 and a softness of 10, maxY is 100
  // - 200 + 10 = -90: the clip then ends at 110 and its soft part at 100.
  float minX = bounds.min.x + clip.z / 2 - soft.x, maxX = bounds.max.x - clip.z / 2 + soft.x;
  float minY = bounds.min.y + clip.w / 2 - soft.y, maxY = bounds.max.y - clip.w / 2 + soft.y;
  // Content rests by its top left, as the toolkit's reset puts it.
  glm::vec2 pivot = PivotOffsetOf(UIPivot::TopLeft);
  float ox = minX + (maxX - minX) * pivot.x, oy = maxY + (minY - maxY) * (1 - pivot.y);
  glm::vec3 p = view->GetNode().LocalPosition();
  // The node moves by the gap between the present clip centre and the resting one; an axis that
  // doesn't scroll keeps its position.
  glm::vec3 target(MovesX(*view) ? clip.x - ox + p.x : p.x, MovesY(*view) ? clip.y - oy + p.y : p.y,
                   p.z);
  SpringPanel::Begin(GetNode(), target, 10);
  SetScrollView();
}

void ScrollViewResetHelper::SetScrollView() {
  UIScrollView* view = scrollView.Get();
  UIPanel* panel = view != nullptr ? view->Panel() : nullptr;
  if (panel == nullptr) return;
  view->dragEffect = UIDragEffect::Momentum;
  UIRectangle bounds = view->Bounds();
  glm::vec4 base = panel->BaseClipRegion();
  glm::vec2 soft = panel->Clips() ? panel->ClipSoftness() : glm::vec2(0);
  if (view->movement == UIScrollMovement::Horizontal) {
    float a = bounds.Size().x + 2 * soft.x;
    // The width becomes one and a half times the content with its soft borders, about the same
    // centre: content of 400 with a softness of 10 gives 630.
    panel->SetBaseClipRegion({base.x, base.y, a * 1.5f, base.w});
    return;
  }
  if (view->movement != UIScrollMovement::Vertical || view->GetNode().ChildCount() == 0) return;
  auto grid = view->GetNode().Child(0)->GetComponent<UIGrid>();
  if (!grid) return;
  int n = 0;
  for (const auto& child : grid->GetNode().Children()) n += child->ActiveSelf() ? 1 : 0;
  if (n == 0) return;  // no rows to measure by
  float a = bounds.Size().y;
  float top = base.y + base.w / 2;
  // The wanted bottom leaves room for the content and two more rows of average height. With the
  // top at 300, two active rows 200 high in all give 300 - 4 / 2 * 200 = -100.
  int b = static_cast<int>(top - static_cast<float>(n + 2) / static_cast<float>(n) * a);
  // The spring effect is kept only when the rows need the whole original height or more. Two rows
  // wanting a bottom of -100 against an original -300 get plain momentum.
  view->dragEffect =
      originBottomabsolute >= b ? UIDragEffect::MomentumAndSpring : UIDragEffect::Momentum;
  float bottom = static_cast<float>(std::max(originBottomabsolute, b));
  // Only the bottom edge moves. A top of 300 and a bottom of -100 give a centre of 100 and a
  // height of 400.
  panel->SetBaseClipRegion({base.x, (top + bottom) / 2, base.z, top - bottom});
}

}  // namespace brisvane
