// The lessons as their templates make them: neither the back key nor a touch beside the card
// closes a lesson dialog, so the lesson cannot be left without its step; the pointing lessons'
// dark mask lets touches through to the screen below.

#include <gtest/gtest.h>

#include "game/single/tutorial_info_mgr.h"
#include "game/ui/ui_fixture.h"

namespace brisvane::testing {
namespace {

class LessonDialogsTest : public UITest {
 protected:
  // A corner of the screen, beside every card.
  void TapCorner() {
    Touch(TouchPhase::Began, {-300, -560});
    Touch(TouchPhase::Ended, {-300, -560});
  }
};

TEST_F(LessonDialogsTest, NeitherTheBackKeyNorATouchBesideTheCardClosesALesson) {
  for (UIPanelType type : {UIPanelType::UITutorial_Welcome, UIPanelType::UITutorial_Wind,
                           UIPanelType::UITutorial_GreatJob}) {
    mgr->EnablePanel(type, UIPanelMode::SubPanel_Cache);
    Settle();
    ASSERT_TRUE(mgr->IsShowing(type)) << EnumName(type);
    PressBack();
    TapCorner();
    Settle();
    EXPECT_TRUE(mgr->IsShowing(type)) << EnumName(type);
    EXPECT_EQ(mgr->TopSubPanelType(), type);
  }
  EXPECT_EQ(TutorialInfoMgr::GetTutorialShootStep(), TutorialShootStep::welcome);
}

TEST_F(LessonDialogsTest, ThePointingMaskLetsTouchesThroughToTheScreenBelow) {
  UIPanel* below = NewPanel("Screen Below", 1);
  NewRect("Control", &below->GetNode(), {0, -530}, 300, 96);
  mgr->EnablePanel(UIPanelType::UITutorial_BackMainMenu, UIPanelMode::Panel);
  Settle();
  Node* lesson = mgr->GetPanelObj(UIPanelType::UITutorial_BackMainMenu);
  ASSERT_NE(lesson, nullptr);
  // The mask shows once the hole is placed, and covers the whole screen.
  Ref<Node> mask = lesson->Find("Adapte_F/TutorialBlackMaskSc");
  ASSERT_TRUE(mask && mask->ActiveInHierarchy());
  EXPECT_EQ(HitName({0, -530}), "Control");
  EXPECT_EQ(HitName({300, 500}), "");
}

}  // namespace
}  // namespace brisvane::testing
