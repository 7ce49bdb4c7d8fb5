#pragma once
// A dialog on the kit's frame (content/Templates/Kit/Dialog.xml): its card pops in and out
// through the panel's BubbleMgr, and the panel manager's backdrop lies under it, so a tap beside
// the card closes the top dialog. A dialog derives from it and writes only what it shows.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;

class UIDialog : public PanelBase {
 public:
  static void Describe(Class<UIDialog>& c) { c.Base<PanelBase>(); }

  // The cells pop in; the seconds until the last is full size.
  float FadeIn() override;
  // The cells shrink, and the dialog is removed FadeOutTime after the first has started.
  float FadeOut(bool dontDestroy) override;

 protected:
  // The frame's pop-in manager on the panel's root.
  BubbleMgr* Bubbles();

 private:
  Ref<BubbleMgr> bubbleMgr;
};

}  // namespace brisvane
