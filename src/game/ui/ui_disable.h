#pragma once
// The backdrop that the panel manager keeps just under the top dialog: touching it closes that
// dialog. The manager shows, hides and places it by activation and depth alone, so it has no fade.

#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class ButtonBase;

class UIDisable : public PanelBase {
 public:
  static void Describe(Class<UIDisable>& c) { c.Base<PanelBase>(); }

  float FadeIn() override { return 0; }
  float FadeOut(bool /*dontDestroy*/) override { return 0; }
  void OnBackBtnClick(ButtonBase* btnBase);

 protected:
  void Init() override;
};

// The touch blocker's panel: the manager raises and lowers it, and it adds nothing to the base.
class UIScreenListener : public PanelBase {
 public:
  static void Describe(Class<UIScreenListener>& c) { c.Base<PanelBase>(); }
};

}  // namespace brisvane
