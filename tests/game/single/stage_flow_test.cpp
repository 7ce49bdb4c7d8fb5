#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/store.h"
#include "engine/scene/input.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/offline_data.h"
#include "game/services/native_util.h"
#include "game/single/single_fixture.h"
#include "game/single/uui_rateus.h"

namespace brisvane {
namespace {

class StageFlowTest : public testing::StageTest {};

TEST_F(StageFlowTest, AStageEndsOnItsFifthShotOrAtGoldAndCountsKPlusOneRounds) {
  struct Case {
    std::vector<int32_t> rings;
    int32_t shotsPlayed;
    bool won;
    int32_t rounds;  // handed to the reward; 0 when lost
  };
  const std::vector<Case> cases = {
      {{10, 10, 10, 10, 10}, 3, true, 4},   // gold on the third shot
      {{-1, -1, -1, -1, -1}, 5, false, 0},  // five misses
      {{2, 2, 2, 2, 2}, 5, true, 5},        // exactly bronze wins on the fifth
      {{2, 2, 2, 2, 1}, 5, false, 0},       // one below bronze loses
      {{12, 12, 12}, 3, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.rings));
    OpenStage(7);
    int32_t played = 0;
    for (int32_t ring : c.rings) {
      if (hud->Ended()) break;
      Shoot(ring);
      ++played;
    }
    EXPECT_EQ(played, c.shotsPlayed);
    EXPECT_TRUE(hud->Ended());
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(GameData::Instance().g_euGameState(), EuCameraState::eu_over_state);
    EXPECT_EQ(reward->Rounds, c.rounds);
    GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);
    CloseStage();
  }
}

TEST_F(StageFlowTest, QuickShotsGiveAtMostFiveAndTheStageEndsAndPaysOnce) {
  OpenStage(7);
  const int64_t coinsBefore = Coins();
  // Six shots land before any pop-up has finished.
  for (int i = 0; i < 6; ++i) hud->OnShootScore(3);
  EXPECT_EQ(hud->ScoredShots(), 5);
  EXPECT_EQ(Total(), 15);
  for (int i = 0; i < 6; ++i) hud->UpdateRound();
  EXPECT_TRUE(hud->Ended());
  EXPECT_EQ(reward->Rounds, 5);
  EXPECT_GT(reward->CashReward, 0);
  EXPECT_EQ(Coins() - coinsBefore, reward->CashReward);
  Frames(60);
  EXPECT_EQ(Coins() - coinsBefore, reward->CashReward);
}

TEST_F(StageFlowTest, ALandedShotScoresTheAimsRingAndAMissCountsNothing) {
  OpenStage(7);
  hud->OnShootScore(false);  // no controller: nothing struck
  CameraCtl* aim = NewNode("MainCamera")->AddComponent<CameraCtl>();
  aim->ringNumber = 9;
  hud->UpdateRound();
  hud->OnShootScore(false);
  aim->ringNumber = -1;
  hud->UpdateRound();
  hud->OnShootScore(true);
  EXPECT_EQ(Total(), 9);
  EXPECT_EQ(hud->ScoredShots(), 3);
}

TEST_F(StageFlowTest, AQuickSecondShotAtGoldEndsAfterItsPopupWithThreeRounds) {
  OpenStage(7);
  hud->OnShootScore(10);
  hud->OnShootScore(10);
  hud->UpdateRound();
  EXPECT_FALSE(hud->Ended());
  hud->OnShootScore(10);  // reaches gold
  hud->OnShootScore(10);  // after the last: ignored
  EXPECT_EQ(Total(), 30);
  hud->UpdateRound();
  EXPECT_TRUE(hud->Ended());
  EXPECT_EQ(reward->Rounds, 4);
}

struct MidWinProbe : Object {
  void OnComplete(int32_t, int32_t) { pendingAtProgress = Store::HasPendingWrites(); }
  bool pendingAtProgress = false;
};

TEST_F(StageFlowTest, AWinSavesBothProgressRecordsAndTheRewardInOneBatch) {
  MidWinProbe probe;
  Mgr::OfflineMgr::Instance().RegisterOnCompleteOfflineGameListener(&probe,
                                                                    &MidWinProbe::OnComplete);
  OpenStage(7);
  EXPECT_EQ(progress->GetCurrentPlayingLevel(), 7);
  progress->SetLastUnlockedLevel(7);
  ASSERT_TRUE(Store::Flush());
  const int64_t coinsBefore = Coins();
  for (int32_t ring : {10, 10, 5, 0, 0}) Shoot(ring);  // 25: two stars
  ASSERT_TRUE(hud->Ended());
  // The offline record's save came before this point, yet nothing was committed until the end.
  EXPECT_TRUE(probe.pendingAtProgress);
  EXPECT_FALSE(Store::HasPendingWrites());
  EXPECT_EQ(progress->GetStars(7), 2);
  EXPECT_EQ(progress->GetLastUnlockedLevel(), 8);
  EXPECT_EQ(progress->GetStars(8), 0);
  EXPECT_EQ(GameData::Instance().OfflineData().GetSingleLevelInfoItem(7).m_StarCnt, 2);
  EXPECT_GT(reward->CashReward, 0);
  EXPECT_EQ(Coins() - coinsBefore, reward->CashReward);
}

TEST_F(StageFlowTest, AReplayKeepsTheBestStarsAndTheLastLevelUnlocksNothing) {
  progress->SetStars(7, 3);
  progress->SetLastUnlockedLevel(9);
  OpenStage(7);
  for (int32_t ring : {5, 5, 5, 5, 0}) Shoot(ring);  // 20: two stars
  EXPECT_EQ(progress->GetStars(7), 3);
  EXPECT_EQ(progress->GetLastUnlockedLevel(), 9);
  CloseStage();
  RestartProgress();
  progress->SetLastUnlockedLevel(120);
  OpenStage(120);
  for (int32_t ring : {10, 10, 10}) Shoot(ring);
  EXPECT_EQ(progress->GetStars(120), 3);
  EXPECT_EQ(progress->GetLastUnlockedLevel(), 120);
  EXPECT_EQ(Store::GetInt("LevelStarInfo-121", -7), -7);
}

TEST_F(StageFlowTest, AnUnknownStageBecomesStageOneBeforeTheStageIsBuilt) {
  GameData::Instance().InteractData().SetCurrentStageId(55);
  UISingleGame::ResolveStageId();
  EXPECT_EQ(GameData::Instance().InteractData().CurrentStageId(), 1);
  EXPECT_EQ(progress->GetCurrentPlayingLevel(), 1);
  OpenStage(55);
  EXPECT_EQ(GameData::Instance().InteractData().CurrentStageId(), 1);
  for (int32_t ring : {10, 10, 10}) Shoot(ring);
  EXPECT_EQ(progress->GetStars(1), 3);
  EXPECT_EQ(progress->GetLastUnlockedLevel(), 2);
}

TEST_F(StageFlowTest, LevelProgressStartsFreshAndIgnoresLevelsOutsideTheList) {
  EXPECT_EQ(progress->GetStars(1), 0);
  EXPECT_EQ(progress->GetStars(2), -1);
  EXPECT_EQ(progress->GetStars(120), -1);
  EXPECT_EQ(progress->GetLastUnlockedLevel(), 1);
  EXPECT_EQ(Store::GetInt("CurrentLevel", 99), -1);
  for (int32_t level : {-1, 0, 121}) {
    progress->SetStars(level, 3);
    EXPECT_EQ(progress->GetStars(level), -1);
    EXPECT_FALSE(Store::HasKey("LevelStarInfo-" + std::to_string(level)));
  }
  progress->SetStars(1, 2);
  progress->SetLastUnlockedLevel(8);
  RestartProgress();
  EXPECT_EQ(progress->GetStars(1), 2);  // a level with stars is left as it is
  EXPECT_EQ(progress->GetLastUnlockedLevel(), 8);
}

TEST_F(StageFlowTest, PausingStopsTheSecondsAndAQuickResumeRunsOneCount) {
  OpenStage(7);
  Frames(30 + 30 * 4);  // the counter starts after its 1 s entrance
  const int32_t running = counter->tempcounter;
  EXPECT_GE(running, 3);
  hud->OnPauseBtnClick();
  Frames(2);  // the panel manager opens it on its next free frame
  EXPECT_TRUE(PauseShown());
  Frames(30 * 10);
  const int32_t paused = counter->tempcounter;
  EXPECT_LE(paused - running, 2);
  Frames(30 * 5);
  EXPECT_EQ(counter->tempcounter, paused);
  EXPECT_FALSE(counter->Counting());
  // Two resumes in quick succession, and the pause's own key press, start one count.
  UIPauseSingle* pause = Pause();
  ASSERT_NE(pause, nullptr);
  pause->OnResumeBtnClick();
  pause->OnResumeBtnClick();
  Frames(20);
  counter->starttimer();
  Frames(30 * 6 + 1);
  EXPECT_GE(counter->tempcounter - paused, 5);
  EXPECT_LE(counter->tempcounter - paused, 7);
  // The counted seconds are the stage's time.
  EXPECT_EQ(counter->TimeTaken, counter->tempcounter);
  for (int32_t ring : {10, 10, 10}) Shoot(ring);
  EXPECT_EQ(reward->TakenSeconds, counter->TimeTaken);
}

TEST_F(StageFlowTest, TheRewardFollowsItsTables) {
  OpenStage(7);
  // Gold exactly: only the score part.
  reward->CalculateReward(4, 10, 20, 30, 30, 100);
  EXPECT_GE(reward->CashReward, 150);
  EXPECT_LT(reward->CashReward, 180);
  EXPECT_GE(reward->CoinReward, 10);
  EXPECT_LT(reward->CoinReward, 15);
  // Above gold in 5 rounds and 41 to 45 s: 3 + 3 gems on the score part's 10 to 14.
  UUIReward* second = NewNode("Reward2")->AddComponent<UUIReward>();
  second->CalculateReward(5, 10, 20, 30, 31, 43);
  EXPECT_GE(second->CoinReward, 16);
  EXPECT_LT(second->CoinReward, 21);
  // Doubling credits each amount once more.
  const int64_t coins = Coins(), gems = Gems();
  win->_UuiReward = second;
  win->OnVideo2xReward();
  win->OnVideo2xReward();
  EXPECT_EQ(Coins() - coins, second->CashReward);
  EXPECT_EQ(Gems() - gems, second->CoinReward);
}

}  // namespace
}  // namespace brisvane

namespace brisvane {
namespace {

class StagePanelsTest : public testing::StageTest {
 protected:
  bool RateShown() { return UIMgr::Instance()->IsShowing(UIPanelType::UUIRateus); }
  UUIRateus* Rate() {
    Node* node = UIMgr::Instance()->GetPanelObj(UIPanelType::UUIRateus);
    return node != nullptr ? node->GetComponent<UUIRateus>().Get() : nullptr;
  }
  void PressBack() {
    Input::QueueKey(Key::Back, true);
    Frames(1);
    Input::QueueKey(Key::Back, false);
    Frames(1);
  }
};

TEST_F(StagePanelsTest, TheBackKeyPausesAndResumesAndIsIgnoredOnceTheStageEnded) {
  OpenStage(7);
  Frames(30 * 3);
  PressBack();
  EXPECT_TRUE(PauseShown());
  EXPECT_TRUE(counter->isPaused);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);  // the game runs on behind the dialog
  Frames(2);                             // the manager takes keys again once the opening is over
  PressBack();
  Frames(30);  // the dialog's closing
  EXPECT_FALSE(PauseShown());
  EXPECT_FALSE(counter->isPaused);
  EXPECT_TRUE(counter->Counting());
  for (int32_t ring : {0, 0, 0, 0, 0}) Shoot(ring);
  ASSERT_TRUE(ResultShown());
  PressBack();
  Frames(2);
  EXPECT_FALSE(PauseShown());
}

// The game runs on behind the pause dialog, so the last shot's bullet can end the stage there:
// resuming then leaves the seconds as the stage finished them.
TEST_F(StagePanelsTest, AResumeAfterTheStageEndedBehindThePauseKeepsTheSecondsStopped) {
  OpenStage(7);
  Frames(30 * 3);
  hud->OnPauseBtnClick();
  Frames(2);
  for (int32_t ring : {0, 0, 0, 0, 0}) Shoot(ring);
  ASSERT_TRUE(ResultShown());
  Frames(30 * 3);  // past the seconds under way at the pause
  const int32_t seconds = counter->tempcounter;
  testing::LogCapture log;
  ASSERT_NE(Pause(), nullptr);
  Pause()->OnResumeBtnClick();
  Frames(30 * 3);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  EXPECT_FALSE(PauseShown());
  EXPECT_EQ(counter->tempcounter, seconds);
}

TEST_F(StagePanelsTest, TheTenthFinishedStageAsksForARatingUntilAnswered) {
  OpenStage(1);
  for (int stage = 1; stage <= 9; ++stage) CountFinishedStageForRating();
  Frames(20);
  EXPECT_FALSE(RateShown());
  CountFinishedStageForRating();
  Frames(20);
  ASSERT_TRUE(RateShown());
  Rate()->OnLaterBtnClick();
  Frames(30);
  EXPECT_FALSE(RateShown());
  EXPECT_EQ(Store::GetInt(kRateUsKey), 0);
  CountFinishedStageForRating();
  Frames(20);
  EXPECT_FALSE(RateShown());
  // Ten more finished stages ask again; a review answers for good.
  for (int stage = 2; stage <= 10; ++stage) CountFinishedStageForRating();
  Frames(20);
  ASSERT_TRUE(RateShown());
  // This build knows no store, so the review hands no link to the platform.
  int opened = 0;
  NativeUtil::Opener previous =
      NativeUtil::SetOpener([&](std::string_view) { return ++opened, true; });
  Rate()->OnReviewBtnClick();
  NativeUtil::SetOpener(std::move(previous));
  EXPECT_EQ(opened, 0);
  for (int stage = 0; stage < 20; ++stage) CountFinishedStageForRating();
  EXPECT_EQ(Store::GetInt(kRateUsKey), -1);
  Frames(30);
  EXPECT_FALSE(RateShown());
}

// The stage that opens the rating prompt keeps its home and retry buttons back until the prompt has
// gone, and the back key answers the prompt with "later".
TEST_F(StagePanelsTest, TheRatingPromptHidesTheResultsButtonsAndGoesOnTheBackKey) {
  OpenStage(7);
  Node* result = hud->PanelWinOrLoose.Get();
  Node* home = NewNode("BtnHome", result);
  Node* retry = NewNode("BtnTryAgain", result);
  home->SetActive(false);
  retry->SetActive(false);
  hud->BtnHome = fail->BtnHome = home;
  hud->BtnTryAgain = fail->BtnTryAgain = retry;
  Store::SetInt(kRateUsKey, 9);
  for (int32_t ring : {0, 0, 0, 0, 0}) Shoot(ring);
  ASSERT_TRUE(ResultShown());
  Frames(30);
  ASSERT_TRUE(RateShown());
  for (Node* button : {home, retry}) EXPECT_EQ(button->LocalScale(), glm::vec3(0));
  PressBack();
  Frames(30);
  EXPECT_FALSE(RateShown());
  EXPECT_EQ(Store::GetInt(kRateUsKey), 0);
  Frames(30);
  for (Node* button : {home, retry}) {
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(button->LocalScale(), glm::vec3(1));
  }
}

}  // namespace
}  // namespace brisvane
