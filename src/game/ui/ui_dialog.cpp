#include "game/ui/ui_dialog.h"

#include "game/ui/bubble_mgr.h"

namespace brisvane {

BubbleMgr* UIDialog::Bubbles() {
  if (!bubbleMgr) bubbleMgr = GetComponent<BubbleMgr>();
  return bubbleMgr.Get();
}

float UIDialog::FadeIn() { return PopIn(Bubbles()); }

float UIDialog::FadeOut(bool dontDestroy) { return PopOut(Bubbles(), dontDestroy); }

}  // namespace brisvane
