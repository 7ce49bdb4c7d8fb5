/*
 * Checks that a tap outside the dialogs closes the top sub panel and nothing beneath it, and that
 * the backdrop stays put when no dialog is open. Taps are sent as touch input, and Settle runs
 * before the results are read.
 */
#include <gtest/gtest.h>

#include "game/ui/ui_fixture.h"

namespace brisvane::testing {
namespace {

class OverlayBackdropTest : public UITest {
 protected:
  // A corner of the screen, away from every test panel's button.
  void TapBackdrop() {
    Touch(TouchPhase::Began, {-300, -560});
    Touch(TouchPhase::Ended, {-300, -560});
  }
};

TEST_F(OverlayBackdropTest, TouchingTheBackdropClosesOnlyTheTopDialog) {
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::SubPanel_Cache);
  mgr->EnablePanel(UIPanelType::UIHintDouble, UIPanelMode::SubPanel_Cache);
  Settle();
  ASSERT_EQ(mgr->TopSubPanelType(), UIPanelType::UIHintDouble);
  // The point must land on the backdrop, or the taps below would prove nothing about it.
  EXPECT_EQ(HitName({-300, -560}), "Bg");

  TapBackdrop();
  Settle();
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIHintDouble), nullptr);
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIHintSingle));

  TapBackdrop();
  Settle();
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIHintSingle), nullptr);
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::Null);
}

TEST_F(OverlayBackdropTest, ABackdropWithNoDialogDoesNothingAndHasNoFade) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  mgr->DoEnablePanel(UIPanelType::UIDisable, false);
  Settle();
  PanelBase* backdrop = mgr->DisablePanelObj();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->FadeIn(), 0);
  EXPECT_EQ(backdrop->FadeOut(false), 0);
  // Activated and given a depth by hand, so that the tap is made with the backdrop showing but no
  // dialog open.
  backdrop->GetNode().SetActive(true);
  backdrop->Depth(50);
  TapBackdrop();
  Settle();
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIHomePage));
  EXPECT_EQ(mgr->DisablePanelObj(), backdrop);
  EXPECT_TRUE(backdrop->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace brisvane::testing
