#pragma once
// Tells the player what happened to the saved game: each notice that the store raises (a save that
// failed, a read-only folder, a damaged file set aside, a record kept aside, another game on the
// same store) comes up, one at a time, in a dialog with an OK. It lives across scene loads and
// waits for the menu or a range, since the title and loading screens pass too quickly to read.
// OK on the notice that another game holds the store closes this one.

#include <deque>

#include "engine/core/ref.h"
#include "engine/core/store.h"
#include "engine/scene/class_info.h"
#include "game/frame/singleton.h"

namespace brisvane {

class Node;

class StoreNotices : public SingletonDontDestroy<StoreNotices> {
 public:
  static void Describe(Class<StoreNotices>& /*c*/) {}

  // The text key of each notice.
  static std::string_view TextKey(StoreNotice notice);

  // The notice on screen, or none.
  Ref<Node> Shown() const { return shown_; }
  void OnOkClick();

 protected:
  void OnFrame() override;

 private:
  void Show();

  std::deque<StoreNotice> waiting_;  // the front one is on screen while shown_ lives
  Ref<Node> shown_;
};

}  // namespace brisvane
