#pragma once
// The pause dialog of a single-player stage: resume, retry, the settings above it, or home. The
// stage's display opens it through the scene's panel manager, on the kit's dialog frame. The game
// runs on behind it; only the seconds counter stops, and closing the dialog for good, by its
// button, the back key or a tap beside it, starts the counter again.

#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class UUITimerCounter;

class UIPauseSingle : public UIDialog {
 public:
  static void Describe(Class<UIPauseSingle>& c);

  void OnResumeBtnClick() { Close(); }
  void OnClickTryAgain();
  void OnClickHome();

  // Hidden under a dialog opened above it, the seconds stay stopped; closed, they run again.
  float FadeOut(bool dontDestroy) override;

 private:
  void Resume();
};

}  // namespace brisvane
