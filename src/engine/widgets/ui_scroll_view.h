#pragma once
// A scroll view on a clipping panel's node: dragging moves the node and the clip offset against
// each other, so the content slides under a region that stays put. Released, the content glides
// on and slows as on a phone; past its ends it pulls back on a spring, and while dragged past
// them it follows the finger at half speed. The wheel scrolls it. UIDragScrollView on the cells
// passes their drags to it.

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

class UIPanel;

BRISVANE_ENUM(UIScrollMovement, Horizontal = 0, Vertical = 1, Unrestricted = 2)
BRISVANE_ENUM(UIDragEffect, None = 0, Momentum = 1, MomentumAndSpring = 2)

class UIScrollView : public UIEventReceiver {
 public:
  static void Describe(Class<UIScrollView>& c);

  UIScrollMovement movement = UIScrollMovement::Vertical;
  UIDragEffect dragEffect = UIDragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  float deceleration = 3;        // per second: a fling travels its speed divided by this
  float springStrength = 12;     // per second
  float scrollWheelFactor = 80;  // layout pixels per wheel step
  // A clipping view takes touches anywhere in its region, behind its content.
  bool dragAnywhere = true;

  Event<> onDragStarted, onDragFinished, onStoppedMoving;

  UIPanel* Panel() const;
  // The content's bounds in the panel's space: what its widgets cover, or what a recycled list
  // says it would cover with every row made.
  UIRectangle Bounds() const;
  void SetContentBounds(std::optional<UIRectangle> bounds) { contentBounds_ = bounds; }
  // How far the content must move to sit within the region; zero when it does.
  glm::vec2 Constraint() const;
  // Moves the content by delta layout pixels (along the allowed axes).
  void MoveRelative(glm::vec2 delta);
  // Springs the content back within the region, or snaps when instant; returns whether it moved.
  bool RestrictWithinBounds(bool instant);
  // Back to the start: the content's top left at the region's top left.
  void ResetPosition();
  // Where the content is: the panel node's local position, which moving changes.
  virtual glm::vec3 ScrollPosition() const;
  // Springs the content to a scroll position (centring a cell), then stops.
  void SpringTo(glm::vec3 localPosition);
  void StopMoving();
  bool IsDragging() const { return pressed_; }
  bool IsMoving() const;
  glm::vec2 Velocity() const { return velocity_; }
  // How far the current or last drag has moved the finger, in layout pixels.
  glm::vec2 DragTotal() const { return dragTotal_; }

  void OnPress(bool pressed) override;
  void OnDragStart() override;
  void OnDrag(glm::vec2 delta) override;
  void OnDragEnd() override;
  void OnScroll(float steps) override;
  bool TakesDrags() const override { return true; }
  bool CatchesDrags() const override { return true; }

 protected:
  void OnFrame() override;
  // Moves the content: the panel's node one way and its clip offset the other.
  virtual void Shift(glm::vec2 delta);
  glm::vec2 Allowed(glm::vec2 delta) const;

 private:
  bool pressed_ = false, dragged_ = false, movedThisFrame_ = false, moving_ = false;
  glm::vec2 velocity_{0}, dragTotal_{0};
  std::optional<glm::vec3> springTarget_;
  std::optional<UIRectangle> contentBounds_;
};

// Centres the child of its node nearest to the middle of the scroll view's region once a drag
// ends, springing there; with `nextPageThreshold` above 0, a drag longer than that moves at least
// one child on, as pages do.
class UICenterOnChild : public Component {
 public:
  static void Describe(Class<UICenterOnChild>& c);
  void Recenter();
  void CenterOn(Node* target);
  Ref<Node> CenteredObject() const { return centered_; }

  float nextPageThreshold = 0;
  // Per second; 0 springs at the scroll view's own strength.
  float springStrength = 0;
  Event<Node*> onCenter;
  Callback onFinished;  // bound in templates: after each centring starts

 protected:
  void OnEnabled() override;

 private:
  UIScrollView* ScrollView() const;
  Ref<Node> centered_;
  Ref<UIScrollView> subscribed_;
};

// Passes the presses, drags and wheel steps of the widget it sits on to a scroll view: the one
// named, or the nearest upwards.
class UIDragScrollView : public UIEventReceiver {
 public:
  static void Describe(Class<UIDragScrollView>& c);
  Ref<UIScrollView> scrollView;

  void OnPress(bool pressed) override;
  void OnDragStart() override;
  void OnDrag(glm::vec2 delta) override;
  void OnDragEnd() override;
  void OnScroll(float steps) override;
  bool TakesDrags() const override { return true; }

 private:
  UIScrollView* Target();
};

}  // namespace brisvane
