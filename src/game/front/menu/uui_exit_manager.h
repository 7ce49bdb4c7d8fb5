#pragma once
// The back key on the menu: with nothing open it asks whether to quit. The panel manager's
// dialogs (the notice about the saved game, the free gift, the look-unlock question, the
// settings, the question itself) take the key first. The question, UIExitPrompt,
// is a dialog of the panel manager, so a second press, a tap beside it or "keep playing" takes it
// away again, and it says whether the progress is saved, having tried to save it.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;

class UUIExitManager : public Component {
 public:
  static void Describe(Class<UUIExitManager>& c);

  // Opens the question through the scene's panel manager.
  static void PopupExitPanel();
  // One press of the back key.
  void OnBackKey();

 protected:
  void OnFrame() override;
};

class UIExitPrompt : public UIDialog {
 public:
  static void Describe(Class<UIExitPrompt>& c);

  // Saves at once, and opens the question through the scene's panel manager, saying whether the
  // save worked.
  static void Ask();
  float FadeIn() override;
  void OnNoBtnClick() { Close(); }
  void OnYesBtnClick();

  Ref<Node> SavedText, UnsavedText;

 private:
  static bool saved_;
};

}  // namespace brisvane
