/*
 * Scrolls content by moving the panel's node and its clip offset against each other, and decides
 * where the content comes to rest. A drag moves it at once and builds up a velocity; after release
 * OnFrame carries it on, with a spring target taking precedence over the glide. Constraint is the
 * shared measure of being out of range, and the drag, release, wheel and glide paths all correct
 * by it. UICenterOnChild reacts to the end of a drag by springing a child to the region's middle,
 * and UIDragScrollView forwards input to a view.
 */
#include "engine/widgets/ui_scroll_view.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_spring_panel.h"

namespace brisvane {

namespace {
constexpr float kStill = 5;  // layout pixels a second: slower is stopped
}  // namespace

void UIScrollView::Describe(Class<UIScrollView>& c) {
  c.Field("movement", &UIScrollView::movement)
      .Field("dragEffect", &UIScrollView::dragEffect)
      .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
      .Field("deceleration", &UIScrollView::deceleration)
      .Field("springStrength", &UIScrollView::springStrength)
      .Field("scrollWheelFactor", &UIScrollView::scrollWheelFactor)
      .Field("dragAnywhere", &UIScrollView::dragAnywhere)
      .Action("ResetPosition", &UIScrollView::ResetPosition);
}

UIPanel* UIScrollView::Panel() const { return GetComponent<UIPanel>().Get(); }

UIRectangle UIScrollView::Bounds() const {
  if (contentBounds_) return *contentBounds_;
  Node& node = GetNode();
  // The box starts inside out so that the first corner sets both ends. With no widget counted, an
  // empty rectangle is returned rather than these infinities.
  UIRectangle box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  bool any = false;
  for (const Ref<UIWidget>& w : node.GetComponentsInChildren<UIWidget>()) {
    // The view node's own widget is not content, and disabled widgets take no room.
    if (&w->GetNode() == &node || !w->Enabled()) continue;
    glm::vec3 corners[4];
    w->WorldCorners(corners);
    for (glm::vec3 c : corners) {
      glm::vec2 p(node.InverseTransformPoint(c));
      box.min = glm::min(box.min, p);
      box.max = glm::max(box.max, p);
    }
    any = true;
  }
  return any ? box : UIRectangle{};
}

glm::vec2 UIScrollView::Allowed(glm::vec2 delta) const {
  if (movement == UIScrollMovement::Horizontal) delta.y = 0;
  if (movement == UIScrollMovement::Vertical) delta.x = 0;
  return delta;
}

glm::vec2 UIScrollView::Constraint() const {
  UIPanel* panel = Panel();
  if (panel == nullptr) return {0, 0};
  UIRectangle region = panel->ClipRect(), b = Bounds();
  glm::vec2 move(0);
  for (int axis = 0; axis < 2; ++axis) {
    float content = b.Size()[axis], view = region.Size()[axis];
    // Content longer than the region can leave a gap at one end at most, so only one of these
    // tests can hold. A region from 0 to 400 with content from 50 to 1050 gives a move of -50.
    if (content > view) {
      if (b.min[axis] > region.min[axis]) move[axis] = region.min[axis] - b.min[axis];
      if (b.max[axis] < region.max[axis]) move[axis] = region.max[axis] - b.max[axis];
    } else if (axis == 0) {
      move[axis] = region.min.x - b.min.x;  // short content sits at the left
    } else {
      move[axis] = region.max.y - b.max.y;  // and at the top
    }
  }
  return Allowed(move);
}

void UIScrollView::MoveRelative(glm::vec2 delta) {
  delta = Allowed(delta);
  if (delta == glm::vec2(0)) return;
  Shift(delta);
  moving_ = true;
}

glm::vec3 UIScrollView::ScrollPosition() const { return GetNode().LocalPosition(); }

void UIScrollView::Shift(glm::vec2 delta) {
  Node& node = GetNode();
  // The content keeps its coordinates in the node's space while the region moves through them, so
  // Constraint has to be asked again after a move.
  node.SetLocalPosition(node.LocalPosition() + glm::vec3(delta, 0));
  if (UIPanel* panel = Panel()) panel->SetClipOffset(panel->ClipOffset() - delta);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  glm::vec2 c = Constraint();
  if (glm::length(c) < 0.01f) return false;
  if (instant) {
    MoveRelative(c);
    // MoveRelative marks the view as moving, so the stop has to come after it.
    StopMoving();
  } else {
    springTarget_ = ScrollPosition() + glm::vec3(c, 0);
    velocity_ = {0, 0};
  }
  return true;
}

void UIScrollView::ResetPosition() {
  StopMoving();
  UIPanel* panel = Panel();
  if (panel == nullptr) return;
  UIRectangle region = panel->ClipRect(), b = Bounds();
  MoveRelative({region.min.x - b.min.x, region.max.y - b.max.y});
  StopMoving();
}

void UIScrollView::SpringTo(glm::vec3 localPosition) {
  velocity_ = {0, 0};
  springTarget_ = localPosition;
  moving_ = true;
}

void UIScrollView::StopMoving() {
  // A SpringPanel on this node is a second source of motion beside the view's own spring, so both
  // are ended here. The stop itself does not fire onStoppedMoving; OnFrame does, when it sees the
  // motion end.
  if (auto spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
  velocity_ = {0, 0};
  springTarget_.reset();
  moving_ = false;
}

bool UIScrollView::IsMoving() const { return moving_; }

void UIScrollView::OnPress(bool pressed) {
  if (pressed) {
    StopMoving();
    pressed_ = true;
    dragged_ = false;
    dragTotal_ = {0, 0};
    return;
  }
  pressed_ = false;
  if (dragEffect == UIDragEffect::None) velocity_ = {0, 0};
  // Out of range at release, the spring effect pulls back, and a view with no speed left snaps. A
  // Momentum fling still in motion is left to OnFrame, which stops it at the end.
  if (restrictWithinPanel && glm::length(Constraint()) >= 0.01f) {
    if (dragEffect == UIDragEffect::MomentumAndSpring)
      RestrictWithinBounds(false);
    else if (velocity_ == glm::vec2(0))
      RestrictWithinBounds(true);
  }
  // Listeners run last, so a SpringTo from one of them replaces the pull-back target set above. A
  // press that never became a drag fires nothing.
  if (dragged_) onDragFinished.Fire();
}

void UIScrollView::OnDragStart() {
  dragged_ = true;
  onDragStarted.Fire();
}

void UIScrollView::OnDrag(glm::vec2 delta) {
  delta = Allowed(delta);
  // Summed before the slowing below, so page thresholds compare with the finger's travel and not
  // the content's.
  dragTotal_ += delta;
  // Past an end the content follows the finger at half speed.
  glm::vec2 c = Constraint();
  // Constraint points back inside, so an opposite sign means the drag leads further out. Dragging
  // back in keeps full speed.
  for (int axis = 0; axis < 2; ++axis)
    if (c[axis] * delta[axis] < 0) delta[axis] *= 0.5f;
  if (restrictWithinPanel && dragEffect != UIDragEffect::MomentumAndSpring) {
    MoveRelative(delta);
    MoveRelative(Constraint());
  } else {
    MoveRelative(delta);
  }
  float dt = std::max(Time::UnscaledDeltaTime(), 1e-3f);
  // Each sample counts for 60 percent, which smooths uneven frames. From rest, two drags of 10
  // pixels in 1/60 s, or 600 a second, give 360 and then 504.
  velocity_ = glm::mix(velocity_, delta / dt, 0.6f);
  movedThisFrame_ = true;
}

// The release is settled in OnPress(false), which also fires onDragFinished.
void UIScrollView::OnDragEnd() {}

void UIScrollView::OnScroll(float steps) {
  StopMoving();
  // Positive steps lower vertical content, back towards its top.
  glm::vec2 delta =
      movement == UIScrollMovement::Horizontal ? glm::vec2(steps, 0) : glm::vec2(0, -steps);
  MoveRelative(delta * scrollWheelFactor);
  if (restrictWithinPanel) RestrictWithinBounds(dragEffect != UIDragEffect::MomentumAndSpring);
}

void UIScrollView::OnFrame() {
  float dt = Time::UnscaledDeltaTime();
  if (pressed_) {
    // A finger held still stops the fling it would give.
    if (!movedThisFrame_) velocity_ *= 0.2f;
    // Cleared each frame so that only a new drag sets it again. Three frames without one bring a
    // speed of 600 down to 4.8, below kStill, and no fling follows.
    movedThisFrame_ = false;
    return;
  }
  bool wasMoving = moving_;
  if (springTarget_) {
    glm::vec3 at = ScrollPosition();
    // A target may differ from the current position only along the allowed axes: MoveRelative
    // drops the rest, and the gap would never close.
    glm::vec3 gap = *springTarget_ - at;
    // The exponential makes the motion independent of frame rate. At strength 12 and 1/60 s a step
    // covers about 18 percent of the gap, and the last half pixel is taken whole so that the
    // spring ends.
    glm::vec3 step = glm::length(gap) < 0.5f ? gap : gap * (1 - std::exp(-springStrength * dt));
    MoveRelative(glm::vec2(step));
    if (glm::length(gap) < 0.5f) StopMoving();
  } else if (glm::length(velocity_) > kStill) {
    MoveRelative(velocity_ * dt);
    velocity_ *= std::exp(-deceleration * dt);
    if (glm::length(velocity_) <= kStill && restrictWithinPanel) RestrictWithinBounds(false);
    if (restrictWithinPanel && glm::length(Constraint()) >= 0.01f) {
      if (dragEffect == UIDragEffect::MomentumAndSpring) {
        velocity_ *= std::exp(-20 * dt);  // brakes hard past an end, then springs back
        // The spring takes over below 100 layout pixels a second, and RestrictWithinBounds clears
        // what speed is left.
        if (glm::length(velocity_) <= kStill * 20) RestrictWithinBounds(false);
      } else {
        MoveRelative(Constraint());
        velocity_ = {0, 0};
      }
    }
  } else {
    // At rest: a centred child may sit off the ends, so nothing is pulled back here.
    velocity_ = {0, 0};
    moving_ = false;
  }
  if (wasMoving && !moving_) onStoppedMoving.Fire();
}

void UICenterOnChild::Describe(Class<UICenterOnChild>& c) {
  c.Field("nextPageThreshold", &UICenterOnChild::nextPageThreshold)
      .Field("springStrength", &UICenterOnChild::springStrength)
      .Field("onFinished", &UICenterOnChild::onFinished)
      .Action("Recenter", &UICenterOnChild::Recenter);
}

UIScrollView* UICenterOnChild::ScrollView() const {
  return GetComponentInParent<UIScrollView>(true).Get();
}

void UICenterOnChild::OnEnabled() {
  UIScrollView* view = ScrollView();
  // Enabling again under the same view must not add a second handler, or each drag would recentre
  // twice.
  if (view != nullptr && subscribed_.Get() != view) {
    view->onDragFinished.Add(this, [this] { Recenter(); });
    subscribed_ = view;
  }
}

void UICenterOnChild::Recenter() {
  UIScrollView* view = ScrollView();
  UIPanel* panel = view != nullptr ? view->Panel() : nullptr;
  if (panel == nullptr) return;
  Node& viewNode = view->GetNode();
  glm::vec2 middle = panel->ClipRect().Center();
  auto axisDistance = [&](Node& child) {
    glm::vec2 d = glm::vec2(viewNode.InverseTransformPoint(child.Position())) - middle;
    if (view->movement == UIScrollMovement::Horizontal) return std::abs(d.x);
    if (view->movement == UIScrollMovement::Vertical) return std::abs(d.y);
    return glm::length(d);
  };
  std::vector<Node*> children;
  for (const auto& child : GetNode().Children())
    if (child->ActiveSelf()) children.push_back(child.get());
  if (children.empty()) return;
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < children.size(); ++i)
    if (axisDistance(*children[i]) < axisDistance(*children[nearest])) nearest = i;
  // A long drag that would land back on the same child turns the page instead.
  glm::vec2 drag = view->DragTotal();
  // Positive means onward: dragging left or up brings later children into view. This relies on the
  // children being ordered rightwards or downwards.
  float along = view->movement == UIScrollMovement::Horizontal ? -drag.x : drag.y;
  // With a threshold of 80, a drag of 100 to the left that still ends nearest the centred child
  // goes to the next one. If another child is already nearest, no extra step is added.
  if (nextPageThreshold > 0 && centered_.Get() == children[nearest] &&
      std::abs(along) > nextPageThreshold) {
    if (along > 0 && nearest + 1 < children.size()) ++nearest;
    if (along < 0 && nearest > 0) --nearest;
  }
  CenterOn(children[nearest]);
}

void UICenterOnChild::CenterOn(Node* target) {
  UIScrollView* view = ScrollView();
  UIPanel* panel = view != nullptr ? view->Panel() : nullptr;
  if (panel == nullptr || target == nullptr) return;
  Node& viewNode = view->GetNode();
  glm::vec2 offset =
      glm::vec2(viewNode.InverseTransformPoint(target->Position())) - panel->ClipRect().Center();
  if (view->movement == UIScrollMovement::Horizontal) offset.y = 0;
  if (view->movement == UIScrollMovement::Vertical) offset.x = 0;
  // The node moves against the offset: a child 250 to the right of the middle needs the node 250
  // further left.
  glm::vec3 to = view->ScrollPosition() - glm::vec3(offset, 0);
  if (springStrength > 0)
    SpringPanel::Begin(viewNode, to, springStrength);
  else
    view->SpringTo(to);
  // Recorded when the spring starts, so the events below also come before the child has arrived.
  centered_ = target;
  onCenter.Fire(target);
  if (onFinished) onFinished.Invoke();
}

void UIDragScrollView::Describe(Class<UIDragScrollView>& c) {
  c.Field("scrollView", &UIDragScrollView::scrollView);
}

UIScrollView* UIDragScrollView::Target() {
  // A view once found is kept for later events; a failed search is tried again at the next one.
  if (!scrollView) scrollView = GetComponentInParent<UIScrollView>(true);
  return scrollView.Get();
}

void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* s = Target()) s->OnPress(pressed);
}
void UIDragScrollView::OnDragStart() {
  if (UIScrollView* s = Target()) s->OnDragStart();
}
void UIDragScrollView::OnDrag(glm::vec2 delta) {
  if (UIScrollView* s = Target()) s->OnDrag(delta);
}
void UIDragScrollView::OnDragEnd() {
  if (UIScrollView* s = Target()) s->OnDragEnd();
}
void UIDragScrollView::OnScroll(float steps) {
  if (UIScrollView* s = Target()) s->OnScroll(steps);
}

}  // namespace brisvane
