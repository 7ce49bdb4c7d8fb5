/*
 * Feeds arena events and loading steps to the tutorial trackers and compares the texts they
 * report. An event goes from the arena manager to the match tracker, on to TutorialInfoMgr and
 * from there to the handler that fills events_, while loading steps are handed to their tracker
 * directly. The managers and trackers are singletons that outlive a test, so the fixture clears
 * the store, subscribes itself and starts a stage before each test, and disposes of the match
 * tracker afterwards.
 */
#include "game/panels/tutorial/tutorial_trackers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/store.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/net/recording_net_mgr.h"
#include "game/single/tutorial_info_mgr.h"

namespace brisvane {
namespace {

using Events = std::vector<std::string>;
using LoadStep = UILoadingLogic::LoadStep;

class TutorialTrackersTest : public ::testing::Test {
 protected:
  // The recording net manager is installed from the initialiser list, before the body makes its
  // first tutorial call.
  TutorialTrackersTest() : net_(testing::RecordingNetMgr::Install()) {
    Store::DeleteAll();
    TutorialInfoMgr::Do_OnCompleteTutorialStep(
        this, [this](const std::string&, const std::string& value) { events_.push_back(value); },
        true);
    // A stage runs: the tracker gives up once the tutorial is over.
    TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_match);
  }
  // The handler captures this fixture, so it must be removed under the same key before the fixture
  // is gone.
  ~TutorialTrackersTest() override {
    TutorialMatchShoot::Dispose();
    TutorialInfoMgr::Do_OnCompleteTutorialStep(this, nullptr, false);
  }
  static Mgr::ArenaMgr& Arena() { return Mgr::ArenaMgr::Instance(); }
  testing::RecordingNetMgr& net_;
  Events events_;
};

TEST_F(TutorialTrackersTest, TheMatchTrackerListensOnceHoweverOftenItStarts) {
  TutorialMatchShoot::Instance().Init();
  // If the second Init subscribed again, each event below would be reported twice and the exact
  // list would not match.
  TutorialMatchShoot::Instance().Init();
  Arena().OnMatchSuccess(7000, true);
  Arena().OnEnterGame(0, 0);
  // A reported value is the step's name twice, joined by an underscore, and is compared letter for
  // letter.
  EXPECT_EQ(events_, (Events{"match_suceess_match_suceess", "enter_scene_enter_scene"}));
  EXPECT_EQ(TutorialInfoMgr::GetTutorialMatchShootStep(), TutorialMatchShootStep::round_shoot_1);
}

TEST_F(TutorialTrackersTest, OwnShotsReportTheirNumberAndTheResultEndsTheTracker) {
  TutorialMatchShoot::Instance().Init();
  struct Shot {
    bool own;
    int number;
    const char* reported;
  };
  // Own shots 1, 2 and 5 report their own number, while 6 and 0 fall back to round_shoot_1. The
  // opponent's shot reports nothing.
  const Shot shots[] = {
      {true, 1, "round_shoot_1_round_shoot_1"}, {false, 2, nullptr},
      {true, 2, "round_shoot_2_round_shoot_2"}, {true, 5, "round_shoot_5_round_shoot_5"},
      {true, 6, "round_shoot_1_round_shoot_1"}, {true, 0, "round_shoot_1_round_shoot_1"}};
  for (const Shot& shot : shots) {
    events_.clear();
    Arena().OnSingleScore(shot.own, shot.number, 10);
    EXPECT_EQ(events_, shot.reported ? Events{shot.reported} : Events{}) << shot.number;
  }
  events_.clear();
  Arena().OnCompleteGame(true);
  EXPECT_EQ(events_, Events{"open_game_result_open_game_result"});
  EXPECT_FALSE(TutorialMatchShoot::Exists());
  Arena().OnMatchSuccess(7000, true);
  // The one entry left is the game result from above, as events_ was not cleared in between.
  EXPECT_EQ(events_.size(), 1u) << "gone trackers hear nothing";
}

TEST_F(TutorialTrackersTest, AfterTheTutorialTheFirstEventDisposesOfTheTracker) {
  TutorialMatchShoot::Instance().Init();
  // Completing this step leaves no stage running, yet the tracker stays until an event reaches it.
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_alter_name);
  ASSERT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_none);
  Arena().OnMatchSuccess(7000, true);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(TutorialMatchShoot::Exists());
}

TEST_F(TutorialTrackersTest, LoadingStepsAreReportedOnceInOrderAndTheSceneEndsTheLesson) {
  // Must be false, since a player who has already shot gets no loading reports.
  GameData::Instance().SettingData().complete_tutorial_shoot = false;
  TutorialLoading& loading = TutorialLoading::Instance();
  // Four steps bring only two reports, so a step may pass without adding one.
  for (LoadStep step :
       {LoadStep::Connect, LoadStep::UnpackLocalRs, LoadStep::CheckRsAndVersion, LoadStep::None})
    loading.SetLoadStep(step);
  EXPECT_EQ(events_, (Events{"connect_connect", "check_rs_check_rs"}));
  EXPECT_FALSE(GameData::Instance().SettingData().complete_tutorial_loading);
  loading.SetLoadStep(LoadStep::CheckRequire);
  EXPECT_EQ(events_.back(), "check_require_check_require");
  EXPECT_TRUE(GameData::Instance().SettingData().complete_tutorial_loading);
  // Read into a fresh record from the stored text, which shows that the flag was saved and not
  // just set in memory.
  SettingData stored;
  stored.FromJsonString(Store::GetText("SettingData"));
  EXPECT_TRUE(stored.complete_tutorial_loading);
  events_.clear();
  loading.SetLoadStep(LoadStep::LoadScene);
  EXPECT_TRUE(events_.empty()) << "the lesson is over";
}

TEST_F(TutorialTrackersTest, APlayerWhoHasShotSkipsTheLoadingLesson) {
  GameData::Instance().SettingData().complete_tutorial_shoot = true;
  TutorialLoading::Instance().SetLoadStep(LoadStep::LoadScene);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(GameData::Instance().SettingData().complete_tutorial_loading);
}

}  // namespace
}  // namespace brisvane
