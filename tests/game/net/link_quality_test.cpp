// The link rater: ratings by heartbeat delay, misses, and the timers on real time; and the shared
// network settings it reads.
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/clock.h"
#include "game/frame/time/time_util.h"
#include "game/net/messages/net_quality_mgr_by_heartbeat.h"
#include "game/net/transport/config.h"

namespace brisvane::testing {
namespace {

class LinkQualityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto clock = std::make_unique<FakeTimeSource>(638000000000000000);
    clock_ = clock.get();
    Time::SetSource(std::move(clock));
    rater_ = std::make_unique<NetQualityMgrByHeartbeat>(nullptr);
  }
  void TearDown() override {
    rater_.reset();
    Time::SetSource(nullptr);
  }
  // Real time passes in frames of a tenth of a second, the rater polled after each.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      clock_->Advance(0.1);
      rater_->Update();
    }
  }
  void AnswerFrom(int64_t msAgo) {
    rater_->OnReceiveHeartbeat(TimeUtil::CurrentTimeMills() - msAgo);
  }

  FakeTimeSource* clock_ = nullptr;
  std::unique_ptr<NetQualityMgrByHeartbeat> rater_;
};

TEST_F(LinkQualityTest, AnAnswerRatesTheLinkByHalfItsRoundTrip) {
  EXPECT_EQ(rater_->M_Delay(), std::numeric_limits<float>::max());
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::BAD);
  struct Case {
    int64_t msAgo;
    float delay;
    NetQualityState state;
  } cases[] = {{500, 250, NetQualityState::BEST},  {601, 300, NetQualityState::BEST},
               {602, 301, NetQualityState::GOOD},  {2001, 1000, NetQualityState::GOOD},
               {2002, 1001, NetQualityState::BAD}, {0, 0, NetQualityState::BEST}};
  for (const Case& c : cases) {
    AnswerFrom(c.msAgo);
    EXPECT_EQ(rater_->M_Delay(), c.delay) << c.msAgo;
    EXPECT_EQ(rater_->M_NetQualityState(), c.state) << c.msAgo;
  }
  EXPECT_EQ(rater_->M_DisConnectReson(), DisConnectReason::NONE);
}

TEST_F(LinkQualityTest, MissesRateBadThenWorstAndTheReasonOutlivesTheNextAnswer) {
  AnswerFrom(10);
  Run(2.9);  // the check tick at 2 s, no miss yet
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::BEST);
  Run(0.2);
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::BAD);  // first miss, at 3 s
  // The second comes soon after a check tick, with a short wait: still no better than the first.
  Run(3);
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::BAD);
  EXPECT_LT(rater_->M_Delay(), 1000);
  EXPECT_EQ(rater_->M_DisConnectReson(), DisConnectReason::NONE);
  Run(3);
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::WORST);
  EXPECT_EQ(rater_->M_DisConnectReson(), DisConnectReason::SERVER_UNREACHABLE);
  AnswerFrom(100);
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::BEST);
  EXPECT_EQ(rater_->M_DisConnectReson(), DisConnectReason::SERVER_UNREACHABLE);
}

TEST_F(LinkQualityTest, AnswersInTimeKeepTheLinkRatedByDelay) {
  for (int i = 0; i < 10; ++i) {
    Run(2.5);
    AnswerFrom(400);
    EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::BEST) << i;
  }
  Time::SetScale(0);  // the timers run on real time
  Run(3.1);
  Time::SetScale(1);
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::BAD);
}

TEST_F(LinkQualityTest, TakesNewLimitsAndIntervalsFromTheSettings) {
  Config::Instance().InitData(1, 4.0f, 20, 6.0f);
  rater_->SetTimerInterval();
  AnswerFrom(0);
  Run(5.9);
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::BEST);
  Run(0.2);
  EXPECT_EQ(rater_->M_NetQualityState(), NetQualityState::WORST);  // one miss is the limit now
}

TEST(NetConfigTest, DefaultsAndASettingNotAboveZeroKeepsItsOldValue) {
  Config& config = Config::Instance();
  EXPECT_EQ(config.HeartMaxUnreachableTimes(), 3);
  EXPECT_EQ(config.HeartCheckInterval(), 2.0f);
  EXPECT_EQ(config.TcpThreadSleepTime(), 20);
  EXPECT_EQ(config.HeartUnReachableCheckInterval(), 3.0f);
  config.InitData(5, 1.5f, 10, 4.5f);
  config.InitData(0, -1.0f, -20, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(config.HeartMaxUnreachableTimes(), 5);
  EXPECT_EQ(config.HeartCheckInterval(), 1.5f);
  EXPECT_EQ(config.TcpThreadSleepTime(), 10);
  EXPECT_EQ(config.HeartUnReachableCheckInterval(), 4.5f);
}

}  // namespace
}  // namespace brisvane::testing
