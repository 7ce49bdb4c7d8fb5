// The rate, rank and recovery prompts and the main menu's pop-up chain: when the rate prompt may
// show, the looked-at rank across runs, and the chain's steps as their conditions hold or fail.
#include <gmock/gmock.h>

#include "engine/core/store.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/managers/pop_window_mgr.h"
#include "game/model/managers/rank_mgr.h"
#include "game/model/managers/rate_mgr.h"
#include "game/model/managers/recover_mgr.h"
#include "game/model/records/reward_records.h"
#include "game/net/recording_net_mgr.h"
#include "game/wire/messages.wire.h"
#include "model_fixture.h"

namespace brisvane::testing {
namespace {

using Mgr::PopWindowMgr;
using Step = PopWindowMgr::PopoverStep;

class PromptManagersTest : public ModelTest {
 protected:
  void SetUp() override { Store::Open(store_.Path() / "store"); }
  void TearDown() override { Store::Close(); }
  void Finish(bool won) { Mgr::ArenaMgr::Instance().OnCompleteGame(won); }
  ScratchDir store_;
};

TEST_F(PromptManagersTest, TheRatePromptWaitsForThreeWinsAndAWonLastMatchAndShowsTwiceAtMost) {
  Mgr::RateMgr& rate = Mgr::RateMgr::Instance();
  Finish(true);
  Finish(true);
  EXPECT_FALSE(rate.CanRateShow());
  Finish(true);
  EXPECT_TRUE(rate.CanRateShow());
  Finish(false);
  EXPECT_FALSE(rate.CanRateShow()) << "the last match was lost";
  Finish(true);
  EXPECT_TRUE(rate.CanRateShow());
  // Shown once: now ten more matches on another day than the showing.
  rate.SetIsRateShowedState();
  rate.SetAddPopTimes();
  for (int i = 0; i < 10; ++i) Finish(true);
  EXPECT_FALSE(rate.CanRateShow()) << "the same day";
  AdvanceSeconds(86400);
  Finish(true);
  EXPECT_TRUE(rate.CanRateShow());
  rate.SetSingleDayNotReallyState();
  EXPECT_FALSE(rate.CanRateShow()) << "declined today";
  // The record is saved and read back whole.
  EXPECT_THAT(Store::GetText("RateData"), ::testing::HasSubstr("\"m_PopTimesCount\":1"));
  rate.SetAddPopTimes();
  EXPECT_FALSE(rate.CanRateShow()) << "shown twice";
}

TEST_F(PromptManagersTest, AStoredRankThatIsNotANumberCountsAsNone) {
  Store::SetText(Mgr::RankMgr::lastLookedRank_Key, "twelve");
  Store::SetText(Mgr::RankMgr::lastSeasonTime_Key, "");
  Mgr::RankMgr& rank = Mgr::RankMgr::Instance();
  EXPECT_EQ(rank.lastLookedRank, -1);
  EXPECT_EQ(rank.lastSeasonTime, -1);
  rank.SetLastlookedRank(2650, 40);
  EXPECT_EQ(Store::GetText(Mgr::RankMgr::lastLookedRank_Key), "40");
  EXPECT_EQ(Store::GetText(Mgr::RankMgr::lastSeasonTime_Key), "2650");
}

TEST_F(PromptManagersTest, ARecoveryArmedOutsideTheMenuWaitsAndAFinishedMatchDisarmsIt) {
  PopWindowMgr& chain = PopWindowMgr::Instance();
  Mgr::RecoverMgr::Instance().EnableUIRecover();
  EXPECT_TRUE(chain.RecoverArmed());
  Finish(true);
  EXPECT_FALSE(chain.RecoverArmed());
  Mgr::RecoverMgr::Instance().Handle_Recover(
      State::ResponseResult::LocalTimeOut);  // no overlay here
}

TEST_F(PromptManagersTest, OfflineAnArrivalIsOnlyCountedAndARewardOutsideTheMenuIsArmed) {
  PopWindowMgr& chain = PopWindowMgr::Instance();
  chain.Arrive_MainMenu();
  chain.Arrive_MainMenu();
  EXPECT_EQ(chain.Arrivals(), 2);
  EXPECT_EQ(chain.CurrentStep(), Step::None);
  chain.Go_GetReward();
  EXPECT_TRUE(chain.GetRewardArmed());
}

TEST_F(PromptManagersTest, TheChainPassesEveryStepWhoseConditionFails) {
  RecordingNetMgr::Install();
  PopWindowMgr& chain = PopWindowMgr::Instance();
  // No rate prompt due, no league data, no gift pack, the first arrival: the chain ends.
  chain.Init_To_AlterName();
  EXPECT_EQ(chain.CurrentStep(), Step::None);
  // On a later arrival with no daily-login status from the server, none is offered either.
  chain.Arrive_MainMenu();
  chain.Arrive_MainMenu();
  chain.Init_To_AlterName();
  EXPECT_EQ(chain.CurrentStep(), Step::None);
  EXPECT_FALSE(GameData::Instance().InteractData().IsloadingPopDailyBonus());
  // With one that is not yet taken, the bonus is offered and the chain waits on it.
  GameData::Instance().PlayerComData().UpdateDailyLoginRewardStatus(
      wire::CCDailyLoginRewardStatus::CreateBuilder().SetNthDay(3).SetRewarded(false).Build());
  chain.Init_To_AlterName();
  EXPECT_EQ(chain.CurrentStep(), Step::DailyBonus);
  EXPECT_TRUE(GameData::Instance().InteractData().IsloadingPopDailyBonus());
  chain.OnWindowClose(UIPanelType::UIFreeBonus);
  EXPECT_EQ(chain.CurrentStep(), Step::None);
}

}  // namespace
}  // namespace brisvane::testing
