#pragma once
// Tells the player what happened to the saved game: each notice that the store raises (a save that
// failed, a read-only folder, a damaged file set aside, a record kept aside, another game on the
// same store) comes up, one at a time, in a dialog of the scene's panel manager with an OK. It
// lives across scene loads and waits for the menu or a range, since the title and loading screens
// pass too quickly to read. OK, the back key or a tap beside the card answers it; the answer to
// the notice that another game holds the store closes this one.

#include <deque>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/store.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/singleton.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;
class UIMgr;

class StoreNotices : public SingletonDontDestroy<StoreNotices> {
 public:
  static void Describe(Class<StoreNotices>& /*c*/) {}

  // The text key of each notice.
  static std::string_view TextKey(StoreNotice notice);

  // The notice's dialog on screen, or none.
  Ref<Node> Shown() const;
  // The text key of the notice that the dialog shows; empty with none waiting.
  std::string_view ShownKey() const;
  // The OK button: the dialog closes, which answers the notice.
  void OnOkClick();
  // The dialog has gone for good, by whatever way: the notice is answered.
  void OnClosed();

 protected:
  void OnFrame() override;

 private:
  std::deque<StoreNotice> waiting_;  // the front one is on screen while askedOf_ lives
  Ref<UIMgr> askedOf_;               // the manager asked to show it
};

// The notice's dialog, on the kit's frame; the text comes from StoreNotices.
class UIStoreNotice : public UIDialog {
 public:
  static void Describe(Class<UIStoreNotice>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void OnOkClick();

  Ref<Node> Info;
};

}  // namespace brisvane
