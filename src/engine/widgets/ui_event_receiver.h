#pragma once
// The base of components that take touches: a node with an enabled receiver and a widget is a
// touch target. The event system calls these on every receiver of the node it hits.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace brisvane {

class UIEventReceiver : public Component {
 public:
  // A finger went down on this object (true), or the finger that did came up (false).
  virtual void OnPress(bool /*pressed*/) {}
  // Released over the object it pressed, without dragging; comes after OnPress(false).
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  // Movement since the last report, in layout pixels of the root.
  virtual void OnDrag(glm::vec2 /*delta*/) {}
  virtual void OnDragEnd() {}
  // The pointer came over the object (true) or left it, also while dragging from another.
  virtual void OnHover(bool /*over*/) {}
  // Mouse wheel steps, positive away from the user.
  virtual void OnScroll(float /*delta*/) {}
  // Whether it moves with the drags and wheel of its own object. Where no receiver of the touched
  // object does, they go to the nearest catcher above it (a scroll view), with its press and
  // release, so a list's cells need nothing of their own to scroll it.
  virtual bool TakesDrags() const { return false; }
  virtual bool CatchesDrags() const { return false; }
};

}  // namespace brisvane
