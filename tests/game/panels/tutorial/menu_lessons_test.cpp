// The menu lessons as their templates make them, on the player's records: where a lesson waits for
// the crate, the offer's screen or the sight, it waits only for what can come.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/frame/records/setting_data.h"
#include "game/model/player_asset_data.h"
#include "game/panels/tutorial/tutorial_ctrl.h"
#include "game/panels/tutorial/ui_tutorial_menu_lessons.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/ui_fixture.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

// Runs the menu lessons on a real panel manager with a TutorialCtrl in the scene. A test first
// puts the player's records at a stage with AtStage, then opens the lesson and moves it on with
// Click, CrateSlot and Seconds. The order matters, since the lesson is to open on the stage
// already set.
class MenuLessonsTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    ctrl_ = NewNode("Tutorial")->AddComponent<TutorialCtrl>();
  }
  // The tutorial open at `stage`, the stages before it done.
  static void AtStage(TutorialStep stage) {
    GameSetting::OverrideTUTORIALSTATE(GameSetting::TutorialState::Normal);
    SettingData& s = GameData::Instance().SettingData();
    bool* flags[] = {&s.complete_tutorial_shoot, &s.complete_tutorial_match,
                     &s.complete_tutorial_open_box, &s.complete_tutorial_buy_specialoffer};
    // The flags stand in stage order, and a flag is set when its place, counted from 1, comes
    // before the stage. For a stage numbered 3, places 1 and 2 are done and places 3 and 4 are
    // not.
    for (int i = 0; i < 4; ++i) *flags[i] = i + 1 < static_cast<int>(stage);
    // Runs after the flags are written, because the step checked next has to follow from them.
    TutorialInfoMgr::InitTutorialInfoData();
    ASSERT_EQ(TutorialInfoMgr::GetTutorialStep(), stage);
  }
  // Gives null when the panel has no node or the node lacks the component. A fatal assertion needs
  // a void function, so each caller asserts on the pointer itself.
  template <class T>
  T* Open(UIPanelType type) {
    mgr->EnablePanel(type, UIPanelMode::Panel);
    Settle();
    Node* node = mgr->GetPanelObj(type);
    return node != nullptr ? node->GetComponent<T>().Get() : nullptr;
  }
  // Slot 0 as the server reports it: the prize crate unlocking (state 2), or emptied (0).
  static void CrateSlot(int32_t state) {
    // The record is built, turned into bytes and parsed back, so the asset data is updated from a
    // parsed message and not from the builder's own object.
    const auto assets = wire::CCAssetData::CreateBuilder()
                            .AddTimeBoxes(wire::CCTimeBoxItem::CreateBuilder()
                                              .SetType(100)
                                              .SetId(1005)
                                              .SetState(state)
                                              .SetLocId(0))
                            .Build();
    GameData::Instance().PlayerAssetData().UpdatePlayerInfoAssertData(
        wire::CCAssetData::ParseFrom(wire::ByteView(assets.ToByteArray())));
  }
  // A bare node with the button's name stands in for the button, and the handler is called
  // directly, with no touch or hit test between.
  void Click(UITutorial_MenuLesson& lesson, const char* name) { lesson.OnClickAll(NewNode(name)); }
  // Counts 30 frames to a second and adds one to get past the boundary: Seconds(2) runs 61 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 30) + 1); }

  TutorialCtrl* ctrl_ = nullptr;
};

TEST_F(MenuLessonsTest, AnEmptyCrateSlotOpensNothing) {
  AtStage(TutorialStep::tutorial_open_box);
  auto* lesson = Open<UITutorial_OpenCrate>(UIPanelType::UITutorial_OpenCrate);
  ASSERT_NE(lesson, nullptr);
  Click(*lesson, "BtnOpenCash");
  Seconds(2);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_open_box);
  EXPECT_TRUE(mgr->IsPanelExist(UIPanelType::UITutorial_OpenCrate));
  // These seconds come on top of the two already run, so the limit has passed since the click.
  Seconds(UITutorial_OpenCrate::kOpenLimit);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialCrateStep(), TutorialCrateStep::crateVs) << "starts over";
}

TEST_F(MenuLessonsTest, TheCrateOpenedFromItsSlotEndsTheLessonAndHandsOver) {
  AtStage(TutorialStep::tutorial_open_box);
  CrateSlot(2);
  auto* lesson = Open<UITutorial_OpenCrate>(UIPanelType::UITutorial_OpenCrate);
  ASSERT_NE(lesson, nullptr);
  Click(*lesson, "BtnOpenCash");
  Seconds(1);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_open_box);
  // The click alone left the stage open for a second with the slot at state 2. Emptying the slot
  // is what completes it.
  CrateSlot(0);
  Settle();
  EXPECT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_buy_specialoffer);
  EXPECT_FALSE(mgr->IsPanelExist(UIPanelType::UITutorial_OpenCrate));
  EXPECT_TRUE(mgr->IsPanelExist(UIPanelType::UITutorial_SpecialOffer));
  EXPECT_TRUE(ctrl_->IsOpenCrate);
}

TEST_F(MenuLessonsTest, FromTheCrateLessonTheStoreStepWaitsOnlyForAnOpeningScreenThatIsThere) {
  AtStage(TutorialStep::tutorial_buy_specialoffer);
  // Set by hand to the value the crate lesson leaves behind, while the assertion below makes sure
  // that no opening screen exists to wait for.
  ctrl_->IsOpenCrate = true;
  auto* lesson = Open<UITutorial_SpecialOffer>(UIPanelType::UITutorial_SpecialOffer);
  ASSERT_NE(lesson, nullptr);
  ASSERT_FALSE(mgr->IsPanelExist(UIPanelType::UIOpenCrate));
  // The hole has opened on the store's tab.
  EXPECT_GT(lesson->tutorialBlackMaskSc->width, 100);
}

TEST_F(MenuLessonsTest, OfflineAPurchaseThatBringsNoSightGoesOnToTheConfirmation) {
  AtStage(TutorialStep::tutorial_buy_specialoffer);
  auto* lesson = Open<UITutorial_SpecialOffer>(UIPanelType::UITutorial_SpecialOffer);
  ASSERT_NE(lesson, nullptr);
  // Jumps straight to the purchase step, so the click is taken as the purchase without playing the
  // steps before it.
  TutorialInfoMgr::SetTutorialSpecialOfferStep(TutorialSpecialOfferStep::purchase);
  Click(*lesson, "BtnPurchase");
  // One second past the limit, with no sight delivered meanwhile, so only the time limit can move
  // the lesson on.
  Seconds(UITutorial_SpecialOffer::kPurchaseLimit + 1);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialSpecialOfferStep(), TutorialSpecialOfferStep::confirm);
  EXPECT_FALSE(mgr->IsPanelExist(UIPanelType::UIWeaponPopover1)) << "the offer is not shown again";
  EXPECT_NEAR(lesson->tutorialBlackMaskSc->width, lesson->mask_ExtentConfirm.x, 1)
      << "the hole stands on the confirmation";
}

}  // namespace
}  // namespace brisvane::testing
