/*
 * Shows, hides and counts for the shooting lesson's small widgets, which are driven from outside
 * through their Show, Hide, Set and Reset methods. Only the retry banner runs on time: showing it
 * starts a routine that hides it and then fires onHideUp. The closing banner passes a tap on to
 * TutorialInfoMgr as a finished step, and the bullet marks keep their own shot count.
 */
#include "game/panels/tutorial/shoot_widgets.h"

#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_cell_base.h"

namespace brisvane {

void ShootPressHold::Describe(Class<ShootPressHold>& c) {
  c.Bind("gGesture", &ShootPressHold::gGesture, "Area/Gesture/Gesture");
}

void ShootPressHold::ShowPressHold() {
  if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
  // Rewound first, so a hand shown again starts its gesture from the beginning rather than where
  // the last showing stopped.
  for (const Ref<UITweener>& tween : gGesture->GetComponents<UITweener>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void ShootPressHold::HidePressHold() {
  if (GetNode().ActiveSelf()) GetNode().SetActive(false);
}

void ShootRetry::Describe(Class<ShootRetry>& c) { c.Bind("tRetry", &ShootRetry::tRetry, "Retry"); }

void ShootRetry::Init() { BubbleTools::SetActive(tRetry.Get(), false, false); }

void ShootRetry::ShowRetry() {
  BubbleTools::SetActive(tRetry.Get(), true);
  StartRoutine(Showing());
}

Routine ShootRetry::Showing() {
  co_await Seconds(kShownSeconds);
  HideRetry();
}

// After a ShowRetry, onHideUp comes at 1.2 + 0.2 = 1.4 s; the delay gives the banner time to go
// before listeners react.
void ShootRetry::HideRetry() {
  BubbleTools::SetActive(tRetry.Get(), false);
  After(kGoneSeconds, [this] { HideUp(); });
}

void ShootComplete::Describe(Class<ShootComplete>& c) {
  using S = ShootComplete;
  c.Bind("tFloor", &S::tFloor, "Floor")
      .Bind("tLabArea", &S::tLabArea, "LabArea")
      .Bind("lanComplete", &S::lanComplete, "LabArea/LabComplete")
      .Bind("labPlayMatch", &S::labPlayMatch, "LabArea/LabPlayMatch")
      .Bind("labTapToContinue", &S::labTapToContinue, "LabArea/TapToContinue/LabTapToContinue")
      .Action("OnClickScreen", &S::OnClickScreen);
}

void ShootComplete::Init() { GetNode().SetActive(false); }

void ShootComplete::OnClickScreen() {
  TutorialInfoMgr::CompleteTutorialShootStep(TutorialShootStep::complete);
}

// Init switched off the whole node, so it has to be active before its floor and label area can
// appear.
void ShootComplete::ShowComplete() {
  GetNode().SetActive(true);
  BubbleTools::SetActive(tFloor.Get(), true);
  BubbleTools::SetActive(tLabArea.Get(), true);
}

void ShootComplete::HideComplete() { GetNode().SetActive(false); }

void BulletShootSign::Describe(Class<BulletShootSign>& c) {
  c.Bind("sprShootSign1", &BulletShootSign::sprShootSign1, "ShootSign 1")
      .Bind("sprShootSign2", &BulletShootSign::sprShootSign2, "ShootSign 2");
}

void BulletShootSign::ResetShootSign() {
  shootSignTimes = 0;
  sprShootSign1->SetSpriteName(strUnBulletShootSignName);
  sprShootSign2->SetSpriteName(strUnBulletShootSignName);
}

// The count goes up on every call: 0 marks the first sign, 1 the second, and from 2 on no sprite
// changes until ResetShootSign.
void BulletShootSign::SetShootSign() {
  if (shootSignTimes == 0) sprShootSign1->SetSpriteName(strBulletShootSignName);
  if (shootSignTimes == 1) sprShootSign2->SetSpriteName(strBulletShootSignName);
  ++shootSignTimes;
}

}  // namespace brisvane
