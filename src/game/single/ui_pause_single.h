#pragma once
// The pause dialog of a single-player stage: resume, retry or home. The game runs on behind it;
// only the seconds counter stops, and resuming starts it again.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class Node;
class UUITimerCounter;

class UIPauseSingle : public PanelBase {
 public:
  static void Describe(Class<UIPauseSingle>& c);

  void OnResumeBtnClick();
  void OnClickTryAgain();
  void OnClickHome();

  Ref<UUITimerCounter> _UUITimerCounter;
  Ref<Node> PanelSubPause;
  Ref<Node> BtnResume, BtnTryAgain, BtnHome;

 private:
  void Resume();
  bool resuming_ = false;  // the dialog's closing is under way
};

}  // namespace brisvane
