#pragma once
// The back key on the menu: it answers a notice about the saved game, closes the free gift, then
// the look-unlock question, then the settings popup; with nothing open it asks whether to quit,
// and a second press takes the question away again. The question says whether the progress is
// saved, having tried to save it.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;

class UUIExitManager : public Component {
 public:
  static void Describe(Class<UUIExitManager>& c);

  void PopupExitPanel();
  void OnNoBtnClick();
  void OnYesBtnClick();
  // One press of the back key.
  void OnBackKey();

  Ref<Node> ParentBGPanel;  // the exit prompt with its backdrop
  Ref<Node> ExitPanel;      // the prompt's dialog
  Ref<Node> SavedText, UnsavedText;

 protected:
  void OnFrame() override;
};

}  // namespace brisvane
