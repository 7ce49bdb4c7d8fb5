#pragma once
// What pops, of either family: a BubbleCell, a part of a panel that its BubbleMgr pops in by
// delays, and the BubbleCellBase variants, one object's own show and hide by a tween. Each can pop
// its object in or out by itself through Pop, and BubbleTools::SetActive is the one call that does
// so for an object: through its BubbleCellBase variants where it has any, else through its
// BubbleCells, else by plain activation.
//   BubbleTools::SetActive(badge, true);   // pops in, whichever family the badge's cells are

#include "engine/scene/component.h"

namespace brisvane {

class PopCell : public Component {
 public:
  // Shows the object (activating it, then by the tween when `animate`) or hides it (by the tween,
  // then switched off); a hide with `destroy` destroys the object once it is over.
  virtual void Pop(bool shown, bool animate, bool destroy) = 0;
};

}  // namespace brisvane
