#include <gtest/gtest.h>

#include "engine/motion/particle_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/front/front_fixture.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/front/looks/unlock_player_getup.h"
#include "game/front/looks/uui_player_get_up.h"
#include "game/front/menu/uui_levels.h"
#include "game/front/menu/uui_main_menu.h"
#include "game/single/stage_exit.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

using testing::FrontTest;

UnlockPlayerGetup* Cover(int32_t id) {
  for (const Ref<UnlockPlayerGetup>& cover : Scenes::FindObjectsOfType<UnlockPlayerGetup>(true))
    if (cover->ID == id) return cover.Get();
  return nullptr;
}

// The list makes its 120 buttons one a frame and then shows the last unlocked level, when it lies
// past the first screenful, marked as the one to play next.
TEST_F(FrontTest, TheLevelListShowsTheLastUnlockedLevelOnceItIsBuilt) {
  for (int32_t level = 1; level <= 25; ++level)
    Store::SetInt("LevelStarInfo-" + std::to_string(level), 2);
  Store::SetInt("LastUnlockedLevel", 25);
  OpenMenu();
  UUILevels* levels = UUILevels::Instance.Get();
  ASSERT_NE(levels, nullptr);
  Frames(30);
  UIPanel* view = levels->ScrollView->Panel();
  auto shown = [&](int32_t level) {
    return view->IsVisible(levels->AllLevelButton[level - 1]->GetNode().Position());
  };
  EXPECT_TRUE(shown(25));
  EXPECT_FALSE(shown(1));
  EXPECT_FALSE(levels->AllLevelButton[24]->isLocked);
  EXPECT_TRUE(levels->AllLevelButton[25]->isLocked);
  EXPECT_TRUE(levels->AllLevelButton[119]);
  for (int32_t level : {1, 24, 25, 26})  // the amber mark of the level to play next
    EXPECT_EQ(levels->AllLevelButton[level - 1]->NextMark->ActiveSelf(), level == 25) << level;
}

TEST_F(FrontTest, TheLooksPageStaysOpenWhenItsTabIsTappedAgain) {
  OpenMenu();
  UUIMainMenu::Instance->OnBtn_MenuPlayerProfile_Click();
  Frames(30);
  Node& looks = UUIPlayerGetUp::Instance->GetNode();
  EXPECT_TRUE(looks.ActiveSelf());
  UUIMainMenu::Instance->OnBtn_MenuPlayerProfile_Click();
  Frames(30);
  EXPECT_TRUE(looks.ActiveSelf());
  EXPECT_TRUE(UUIPlayerGetUp::Instance->Player3DObject);
  UUIMainMenu::Instance->OnBtn_MenuLevel_Click();
  Frames(30);
  EXPECT_FALSE(looks.ActiveSelf());
}

// A shooter comes in with the glow at its feet and the steam behind, in its sex's colours.
TEST_F(FrontTest, TheShootersGlowAndSteamTakeTheColoursOfItsSex) {
  OpenMenu();
  UUIMainMenu::Instance->OnBtn_MenuPlayerProfile_Click();
  Frames(30);
  UUIPlayerGetUp& looks = *UUIPlayerGetUp::Instance;
  ASSERT_TRUE(looks.PlayerBaseParticle);
  ASSERT_TRUE(looks.SteamParticle);
  ASSERT_EQ(looks.ColorMale.size(), 2u);
  ASSERT_EQ(looks.ColorFemale.size(), 2u);
  ASSERT_NE(looks.ColorMale[0], looks.ColorFemale[0]);
  for (bool female : {false, true, false}) {
    SCOPED_TRACE(female ? "female" : "male");
    if (female) {
      looks.OnBtnFemaleClick();
    } else {
      looks.OnBtnMaleClick();
    }
    Frames(3);
    const std::vector<Color>& glow = female ? looks.ColorFemale : looks.ColorMale;
    EXPECT_EQ(looks.PlayerBaseParticle->colorOverLifetimeStart, glow[0]);
    EXPECT_EQ(looks.PlayerBaseParticle->colorOverLifetimeEnd, glow[1]);
    EXPECT_EQ(looks.SteamParticle->startColor,
              female ? looks.WindColorFemale : looks.WindColorMale);
    EXPECT_TRUE(looks.PlayerBaseParticle->IsAlive());
    EXPECT_TRUE(looks.SteamParticle->IsAlive());
  }
}

// The Levels tab tapped while the Shooter tab's page waits for the list to slide away: the page,
// not yet open, has nothing to close, and the list comes back.
TEST_F(FrontTest, LeavingTheLooksBeforeTheyOpenLogsNothingAndTheListComesBack) {
  OpenMenu();
  UUIMainMenu::Instance->OnBtn_MenuPlayerProfile_Click();
  Frames(30);
  UUIMainMenu::Instance->OnBtn_MenuLevel_Click();
  Frames(30);
  testing::LogCapture log;
  UUIMainMenu::Instance->OnBtn_MenuPlayerProfile_Click();
  Frames(1);
  UUIMainMenu::Instance->OnBtn_MenuLevel_Click();
  Frames(60);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  EXPECT_FALSE(UUIPlayerGetUp::Instance->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(UUIMainMenu::Instance->PanelLevels->LocalPosition().x, 0);
}

// The look is the player's from the payout on; the congratulations are only a display.
TEST_F(FrontTest, AVideoUnlocksALookAtThePayoutAndAPayoutForNoLookIsDropped) {
  OpenMenu();
  UUIMainMenu::Instance->OnBtn_MenuPlayerProfile_Click();
  Frames(30);
  UnlockPlayerGetup* cover = Cover(10003);
  ASSERT_NE(cover, nullptr);
  cover->OnGetUpWatchVideoClick();
  Frames(2);
  Ref<UnlockGetupWatchVideo> popup = UnlockGetupWatchVideo::Instance;
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->isSubPanelActive);
  handler->rewardType = VideoRewardHandler::RewardType::SkinReward;
  ads->RewardedVideoAdRewardedEvent();
  EXPECT_EQ(Store::GetInt(UnlockPlayerGetup::Key(10003)), 1);
  EXPECT_EQ(UnlockPlayerGetup::Key(10003), "PlayerGetUp 10003");
  EXPECT_EQ(GameData::Instance().PlayerData().roleid_face_head(), 10003);
  EXPECT_TRUE(popup->isPanelCongratsActive);
  Frames(5 * 30);
  EXPECT_FALSE(UIMgr::Instance()->IsShowing(UIPanelType::UnlockGetupWatchVideo));
  EXPECT_FALSE(popup);  // closed for good

  testing::LogCapture log;
  handler->rewardType = VideoRewardHandler::RewardType::SkinReward;
  ads->RewardedVideoAdRewardedEvent();
  EXPECT_EQ(handler->rewardType, VideoRewardHandler::RewardType::None);
  EXPECT_FALSE(log.All().empty());
  for (int32_t id : {10006, 20003, 20006}) EXPECT_EQ(Store::GetInt(UnlockPlayerGetup::Key(id)), 0);
}

TEST_F(FrontTest, StartUpAndTheToolkitsOwnRequestsGoThroughItsLoaderAndTheRestThroughTheOlder) {
  Store::SetText(kSceneNameKey, "Start");
  EXPECT_TRUE(UILoadingLogic::TakesVisit());
  Store::SetText(kSceneNameKey, "Home");
  EXPECT_FALSE(UILoadingLogic::TakesVisit());

  {
    // At start-up the visit loads nothing of its own: after three seconds it plays offline.
    testing::LogCapture log;
    LoadThroughLoading("Start");
    Frames(2);
    ASSERT_NE(UILoadingLogic::Instance(), nullptr);
    EXPECT_TRUE(UILoadingLogic::Instance()->RunsThisVisit());
    Frames(80);
    EXPECT_FALSE(log.Has("----------------Auto Offline Play"));
    Frames(10 * 30);
    EXPECT_TRUE(log.Has("----------------Auto Offline Play"));
    EXPECT_EQ(Scenes::CurrentName(), "MainUI");
  }
  {
    // A visit that loads a scene of its own: the three-second switch to offline play must not
    // start a second load beside it.
    testing::LogCapture log;
    UILoadingLogic::LoadToGameScene("MainUI");
    Frames(2);
    EXPECT_EQ(Scenes::CurrentName(), "Loading");
    EXPECT_TRUE(UILoadingLogic::Instance()->RunsThisVisit());
    Frames(10 * 30);
    EXPECT_EQ(Scenes::CurrentName(), "MainUI");
    EXPECT_FALSE(log.Has("----------------Auto Offline Play"));
  }
  {
    // The request was used once: the next visit, with "Home" stored, is the older loader's.
    LoadThroughLoading("Home");
    Frames(2);
    ASSERT_NE(UILoadingLogic::Instance(), nullptr);
    EXPECT_FALSE(UILoadingLogic::Instance()->RunsThisVisit());
    Frames(6 * 30);
    EXPECT_EQ(Scenes::CurrentName(), "MainUI");
  }
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

}  // namespace
}  // namespace brisvane
