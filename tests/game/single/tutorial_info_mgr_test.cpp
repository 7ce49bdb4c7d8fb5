/*
 * Drives the tutorial's static progress calls and checks what each one leaves in the settings
 * record, in the store and with the listeners. Completing a stage sets its flag in the settings,
 * saves the record and moves the current step on, while sub-steps report a name and a value to
 * listeners kept by owner. The fixture registers one such listener for itself and gathers the
 * reports in order, so a test can compare the whole sequence at its end.
 */
#include "game/single/tutorial_info_mgr.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/store.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/net/recording_net_mgr.h"

namespace brisvane {
namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

class TutorialTest : public ::testing::Test {
 protected:
  // The recording manager is installed before the body runs, so it is in place for whatever the
  // tutorial calls send.
  TutorialTest() : net_(testing::RecordingNetMgr::Install()) {
    Store::DeleteAll();
    TutorialInfoMgr::Do_OnCompleteTutorialStep(
        this,
        [this](const std::string& name, const std::string& value) {
          events_.emplace_back(name, value);
        },
        true);
  }
  // The listener captures this fixture and is held by static code, so it has to go before the
  // fixture does.
  ~TutorialTest() override { TutorialInfoMgr::Do_OnCompleteTutorialStep(this, nullptr, false); }
  SettingData& Settings() { return GameData::Instance().SettingData(); }
  testing::RecordingNetMgr& net_;
  Events events_;
};

// A false shoot flag alone would leave that stage still to play, yet the current step stays at
// none after the set-up.
TEST_F(TutorialTest, TheClosedSwitchKeepsEveryStageAtNone) {
  Settings().complete_tutorial_shoot = false;
  TutorialInfoMgr::InitTutorialInfoData();
  EXPECT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_none);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialCrateStep(), TutorialCrateStep::crateVs);
}

TEST_F(TutorialTest, CompletingStagesSavesAndMovesOn) {
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_open_box);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_buy_specialoffer)
      << "an offline player's first version is nil";
  EXPECT_TRUE(Settings().complete_tutorial_open_box);
  EXPECT_EQ(net_.settingStatus, 1);
  // Parsing the stored text into a fresh record proves that the flag reached the store and was not
  // merely set in memory.
  SettingData stored;
  stored.FromJsonString(Store::GetText("SettingData"));
  EXPECT_TRUE(stored.complete_tutorial_open_box);
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_alter_name);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_none);
}

// Only a closing sub-step sets its stage's flag: welcome moves on to shoot and leaves the flag
// false, while immOpen and show_popover finish their stages. Each call also reports once, the
// value being the sub-step's name twice with an underscore between, as in welcome_welcome.
TEST_F(TutorialTest, SubStepsAdvanceCompleteTheirStageAndReportTheArgument) {
  TutorialInfoMgr::CompleteTutorialShootStep(TutorialShootStep::welcome);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialShootStep(), TutorialShootStep::shoot);
  EXPECT_FALSE(Settings().complete_tutorial_shoot);
  TutorialInfoMgr::CompleteTutorialCrateStep(TutorialCrateStep::immOpen);
  EXPECT_EQ(TutorialInfoMgr::GetTutorialCrateStep(), TutorialCrateStep::none);
  EXPECT_TRUE(Settings().complete_tutorial_open_box);
  TutorialInfoMgr::CompleteTutorialAlterNameStep(TutorialAlterNameStep::show_popover);
  EXPECT_TRUE(Settings().complete_tutorial_alter_name);
  TutorialInfoMgr::CompleteTutorialMatchShootStep(TutorialMatchShootStep::round_shoot_3);
  TutorialInfoMgr::CompleteTutorialLoadingStep(TutorialLoadingStep::copy_rs);
  EXPECT_EQ(events_, (Events{{"tutorial_shoot_1", "welcome_welcome"},
                             {"tutorial_open_box_3", "immOpen_immOpen"},
                             {"tutorial_alter_name_6", "show_popover_show_popover"},
                             {"tutorial_matchshoot_102", "round_shoot_3_round_shoot_3"},
                             {"tutorial_load_101", "copy_rs_copy_rs"}}));
}

TEST_F(TutorialTest, WindDirectionsAreChosenOnceAndBlowAcross) {
  glm::vec2 first = TutorialVar::FirstWindDir();
  EXPECT_NEAR(glm::length(first), 1.0f, 1e-5);
  // Blowing across means that x is at least as large as y in size: (0.8, 0.6) would pass and (0.6,
  // 0.8) would not.
  EXPECT_GE(std::abs(first.x), std::abs(first.y));
  EXPECT_EQ(TutorialVar::FirstWindDir(), first);
  EXPECT_NEAR(glm::length(TutorialVar::SecondWindDir()), 1.0f, 1e-5);
}

// A listener goes with its owner's removal, which names no listener: one left behind would be
// called on an owner that is gone.
TEST_F(TutorialTest, AnOwnersRemovalAloneStopsItsListener) {
  int calls = 0;
  // Just the address matters here, as the key under which the listener is kept.
  const int owner = 0;
  EXPECT_TRUE(TutorialInfoMgr::Do_OnCompleteTutorialStep(
      &owner, [&](const std::string&, const std::string&) { ++calls; }, true));
  EXPECT_TRUE(TutorialInfoMgr::Do_OnCompleteTutorialStep(&owner, nullptr, false));
  // With nothing left under this owner a second removal reports false, and so does adding a null
  // listener.
  EXPECT_FALSE(TutorialInfoMgr::Do_OnCompleteTutorialStep(&owner, nullptr, false));
  EXPECT_FALSE(TutorialInfoMgr::Do_OnCompleteTutorialStep(&owner, nullptr, true));
  TutorialInfoMgr::CompleteTutorialLoadingStep(TutorialLoadingStep::copy_rs);
  EXPECT_EQ(calls, 0);
  // The fixture's own listener still hears the step, so the removal touched one owner and not the
  // whole list.
  EXPECT_EQ(events_.size(), 1u);
}

}  // namespace
}  // namespace brisvane
