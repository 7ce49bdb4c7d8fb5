/*
 * Follows a rewarded video from the win panel to the coins. The click records what is owed in the
 * handler's rewardType, the ads manager plays its placeholder video, and the manager's payout
 * event pays by that type and resets it. Where the video itself does not matter, a test raises
 * that event directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/iron_source_ads_manager.h"
#include "game/single/single_fixture.h"
#include "game/single/video_reward_handler.h"

namespace brisvane {
namespace {

class VideoRewardTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ads = NewNode("Ads")->AddComponent<IronSourceAdsManager>();
    handler = NewNode("Handler")->AddComponent<VideoRewardHandler>();
    Frames(1);
  }
  void TearDown() override {
    // A second manager removes itself, so one left over from an earlier test would make the next
    // test's own manager go.
    DestroyNow(&ads->GetNode());
    StageTest::TearDown();
  }
  void Win() {
    OpenStage(7);
    for (int i = 0; i < 3; ++i) Shoot(10);
    ASSERT_TRUE(ResultShown());
  }
  IronSourceAdsManager* ads = nullptr;
  VideoRewardHandler* handler = nullptr;
};

TEST_F(VideoRewardTest, TheDoubleRewardIsPaidOnceWhenThePlaceholderVideoEnds) {
  Win();
  // Read after the win, so that coins paid for the win itself are not taken for the video's.
  const int64_t coins = Coins();
  win->OnBtnWatchVideoClick();
  EXPECT_EQ(handler->rewardType, VideoRewardHandler::RewardType::DoubleReward);
  EXPECT_FALSE(ads->IsRewardVideoAvailable());
  Frames(80);  // under the video's three seconds
  EXPECT_FALSE(win->IsClaimedDouble);
  EXPECT_EQ(Coins(), coins);
  // 80 frames and 100 frames lie on either side of the video's end.
  Frames(20);
  EXPECT_TRUE(win->IsClaimedDouble);
  EXPECT_GT(Coins(), coins);
  EXPECT_EQ(handler->rewardType, VideoRewardHandler::RewardType::None);
  EXPECT_TRUE(ads->IsRewardVideoAvailable());

  // A second payout finds the type reset and pays nothing more.
  const int64_t doubled = Coins();
  ads->RewardedVideoAdRewardedEvent();
  EXPECT_EQ(Coins(), doubled);
}

TEST_F(VideoRewardTest, APayoutWithNoReceiverIsDroppedAndTheTypeReset) {
  testing::LogCapture log;
  // No win panel is open.
  handler->rewardType = VideoRewardHandler::RewardType::DoubleReward;
  ads->RewardedVideoAdRewardedEvent();
  EXPECT_EQ(handler->rewardType, VideoRewardHandler::RewardType::None);
  EXPECT_TRUE(
      log.Has("A rewarded video of type DoubleReward has no screen to pay; the reward is dropped"));

  // From here on handler points at a destroyed component; TearDown uses only ads.
  DestroyNow(&handler->GetNode());
  ads->RewardedVideoAdRewardedEvent();
  EXPECT_TRUE(log.Has("A rewarded video paid with no reward handler; the reward is dropped"));
}

TEST_F(VideoRewardTest, ASecondManagerRemovesItself) {
  NewNode("MoreAds")->AddComponent<IronSourceAdsManager>();
  Frames(1);
  EXPECT_EQ(Scenes::FindObjectsOfType<IronSourceAdsManager>(true).size(), 1u);
  // The count alone would also pass if the first manager had been the one to go.
  EXPECT_EQ(IronSourceAdsManager::instance.Get(), ads);
}

}  // namespace
}  // namespace brisvane
