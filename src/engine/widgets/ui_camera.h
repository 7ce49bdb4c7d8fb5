#pragma once
// The event system of the widget toolkit: one hit test over every root (panel depth, then widget
// depth, the front-most wins; clipped, flat and inactive widgets take nothing) and the press,
// click, drag, hover and scroll reports that follow from the frame's touches. Each report goes to
// the receivers of the object it concerns and, as a copy, to those of the generic handler.

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace brisvane {

class Node;
class UIRoot;
class UIEventReceiver;

BRISVANE_ENUM(UIEventKind, Press = 0, Release = 1, Click = 2, DragStart = 3, Drag = 4, DragEnd = 5,
              HoverIn = 6, HoverOut = 7, Scroll = 8)

class UICamera {
 public:
  // The touch being reported, during a report.
  struct TouchState {
    int fingerId = -1;
    glm::vec2 position{0};  // screen pixels, y up
    glm::vec2 delta{0};     // layout pixels since the last report
    glm::vec2 totalDelta{0};
    Ref<Node> pressed;  // what it went down on
    Ref<Node> current;  // what is under it now
    bool dragStarted = false;
    // Where its drags go when what it pressed takes none: the nearest catcher above.
    Ref<UIEventReceiver> dragCatcher;
  };
  static const TouchState& CurrentTouch();
  // What the last touch began on.
  static Ref<Node> LastHit();
  // The front-most touch target at a screen position, or none; it sees every change made so far.
  static Ref<Node> HitTest(glm::vec2 screen);
  // The same over the draw lists as the last hit test collected them: for many tests in a row
  // with nothing changed between them, after one HitTest. Collecting walks every widget.
  static Ref<Node> HitTestCollected(glm::vec2 screen);

  // Receives a copy of every report; none when empty.
  static Ref<Node> genericEventHandler;
  // Every click, with the clicked object.
  static Event<Node*>& OnAnyClick();
  // Layout pixels a finger moves before its press becomes a drag (and no longer a click).
  static float dragThreshold;

  // Reads the frame's touches and wheel and sends the reports: the input step calls it.
  static void ProcessInput();
  // Forgets every finger, as when the screen changes.
  static void Reset();
};

}  // namespace brisvane
