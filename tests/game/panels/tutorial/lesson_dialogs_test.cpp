// The lessons as their templates make them: neither the back key nor a touch beside the card
// closes a lesson dialog, so the lesson cannot be left without its step; the pointing lessons'
// dark mask lets touches through to the screen below, and its hole is where it is drawn.

#include <gtest/gtest.h>

#include "engine/render/assets/material.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_root.h"
#include "game/panels/tutorial/ui_tutorial_black_mask_sc.h"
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

TEST_F(LessonDialogsTest, TheHoleMovesInTheMaterialTheMaskIsDrawnWith) {
  mgr->EnablePanel(UIPanelType::UITutorial_BackMainMenu, UIPanelMode::Panel);
  Settle();
  Node* lesson = mgr->GetPanelObj(UIPanelType::UITutorial_BackMainMenu);
  ASSERT_NE(lesson, nullptr);
  Ref<Node> mask = lesson->Find("Adapte_F/TutorialBlackMaskSc");
  ASSERT_TRUE(mask);
  const UIWidget* widget = mask->GetComponent<UIWidget>().Get();
  UIDrawList& drawn = mask->GetComponentInParent<UIRoot>(true)->DrawList();
  // The first draw makes the batch's copy of the material; the hole moves after it.
  drawn.Update();
  ASSERT_NE(drawn.BatchMaterial(widget), nullptr);
  lesson->GetComponent<UITutorial_BlackMaskSc>()->TutorialBlackMaskSc_SetFixedArea(
      100, 200, glm::vec3(360, 240, 0));
  Frames(1);
  drawn.Update();
  const Material& material = *drawn.BatchMaterial(widget);
  EXPECT_FLOAT_EQ(material.GetFloat("_A"), 180);
  EXPECT_NEAR(material.GetFloat("_PosX1"), 100 - 134.164f, 0.01f);
  EXPECT_NEAR(material.GetFloat("_PosX2"), 100 + 134.164f, 0.01f);
  EXPECT_FLOAT_EQ(material.GetFloat("_PosY1"), 200);
}

TEST_F(LessonDialogsTest, TheHoleScalesAsTheAnchorsNodeFitsTheScreen) {
  mgr->EnablePanel(UIPanelType::UITutorial_BackMainMenu, UIPanelMode::Panel);
  Settle();
  auto* lesson =
      dynamic_cast<UITutorial_BlackMaskSc*>(PanelOf(UIPanelType::UITutorial_BackMainMenu));
  ASSERT_NE(lesson, nullptr);
  TutorialBlackMaskSc& mask = *lesson->tutorialBlackMaskSc;
  // A layout that keeps its size: the hole is where the anchors say, at their size.
  lesson->TutorialBlackMaskSc_SetFixedArea(100, 200, glm::vec3(360, 240, 0));
  EXPECT_FLOAT_EQ(mask.px, 100 - 180);
  EXPECT_FLOAT_EQ(mask.width, 360);
  // Anchors shrunk to fit a narrow screen (0.5 / 0.5625 of their size): the hole shrinks with them.
  lesson->tAdapteS->SetLocalScale(glm::vec3(0.5f / 0.5625f));
  lesson->TutorialBlackMaskSc_SetFixedArea(100, 200, glm::vec3(360, 240, 0));
  EXPECT_NEAR(mask.px + mask.width / 2, 88.889f, 0.01f);
  EXPECT_NEAR(mask.py + mask.height / 2, 177.778f, 0.01f);
  EXPECT_NEAR(mask.width, 320, 0.01f);
}

}  // namespace
}  // namespace brisvane::testing
