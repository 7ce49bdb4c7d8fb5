#pragma once
// Recycled lists that animate the removal of one row: the cell shrinks, the later cells slide up
// one place each and the removed cell becomes the last one. Touches on the list wait until the
// cells are bound again. The mailbox and the missions differ only in their timing.

#include <vector>

#include "engine/scene/class_info.h"
#include "game/ui/my_wrap_content.h"

namespace brisvane {

class WrapContentRemoval : public MyWrapContent {
 public:
  static void Describe(Class<WrapContentRemoval>& c) { c.Base<MyWrapContent>(); }

  // Ignored while a removal runs.
  void Move_RemoveChild(Node* t);

  bool Removeing = false;

 protected:
  WrapContentRemoval(float shrinkTime, float slideDelay)
      : shrinkTime_(shrinkTime), slideDelay_(slideDelay) {}

 private:
  std::vector<Node*> FindMoveChild(Node* t);
  static int CompareV(Node* a, Node* b);
  static int CompareH(Node* a, Node* b);
  Routine DelayMoveChild(std::vector<Node*> list_MoveChilren, Ref<Node> t, float delay);
  Routine UnlockTouch(float delay);

  float shrinkTime_, slideDelay_;
};

class MailBoxWarpConent : public WrapContentRemoval {
 public:
  static void Describe(Class<MailBoxWarpConent>& c) { c.Base<WrapContentRemoval>(); }
  MailBoxWarpConent() : WrapContentRemoval(0.2f, 0.2f) {}
};

class MissionWarpConent : public WrapContentRemoval {
 public:
  static void Describe(Class<MissionWarpConent>& c) { c.Base<WrapContentRemoval>(); }
  MissionWarpConent() : WrapContentRemoval(0.3f, 0.3f) {}
};

}  // namespace brisvane
