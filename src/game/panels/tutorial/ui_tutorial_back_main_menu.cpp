/*
 * Shows the leave button through a hole and a hand as soon as the panel starts, then waits for a
 * click on it to complete the back_mainMenu step. Clicks come through UIMgr's all-click event,
 * joined once in Init and left at the matching click or on destruction.
 */
#include "game/panels/tutorial/ui_tutorial_back_main_menu.h"

#include "engine/scene/node.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UITutorial_BackMainMenu::Describe(Class<UITutorial_BackMainMenu>& c) {
  using U = UITutorial_BackMainMenu;
  c.Base<UITutorial_BlackMaskSc>()
      .Field("mask_LeaveExtent", &U::mask_LeaveExtent)
      .Bind("tAnchorLeave", &U::tAnchorLeave, "Anchor_Bottom/AnchorLeave")
      .Bind("tPositionLeave", &U::tPositionLeave, "Anchor_Bottom/PositionLeave")
      .Bind("tGestureLeave", &U::tGestureLeave, "Anchor_Bottom/GestureLeave");
}

void UITutorial_BackMainMenu::Listen(bool on) {
  if (UIMgr* mgr = UIMgr::Instance()) {
    mgr->Do_OnAllClick(this, &UITutorial_BackMainMenu::OnClickAll, false);
    if (on) mgr->Do_OnAllClick(this, &UITutorial_BackMainMenu::OnClickAll, true);
  }
}

void UITutorial_BackMainMenu::Init() {
  if (isInit) return;
  isInit = true;
  Listen(true);
}

void UITutorial_BackMainMenu::OnDestroyed() {
  Listen(false);
  UITutorial_BlackMaskSc::OnDestroyed();
}

float UITutorial_BackMainMenu::FadeOut(bool) {
  DestroyNow(&GetNode());
  return 0;
}

void UITutorial_BackMainMenu::Init_To_Leave() {
  const glm::vec2 at = GetPositionOfTran(tPositionLeave.Get());
  // The glide starts from the hole as it is, so the empty hole set here makes it open on the
  // button itself: from 0 by 0 to 240 by 120 in 0.4 seconds.
  TutorialBlackMaskSc_SetFixedArea(at.x, at.y, glm::vec3(0));
  TutorialBlackMaskSc_SetMoveToArea(at.x, at.y, glm::vec3(mask_LeaveExtent, 0), kGlide);
  Do_SetGesture(kGestureDelay, tGestureLeave.Get(), true);
}

void UITutorial_BackMainMenu::OnClickAll(Node* clicked) {
  if (clicked == nullptr || clicked->Name() != "BtnLeave") return;
  // Listening ends before the step completes, so a second tap on the button does not complete it
  // again.
  Listen(false);
  TutorialInfoMgr::CompleteTutorialMatchStep(TutorialMatchStep::back_mainMenu);
}

}  // namespace brisvane
