// Request tracking: which requests are tracked, when a late one's callback hears of it, resends,
// answers, and a live connection whose server never answers.
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "game/net/transport/base_net_mgr.h"
#include "game/net/transport/waitting_response_message.h"
#include "loopback_peer.h"

namespace brisvane::testing {
namespace {

// Counts time-outs; resends at once while told to, or keeps the message for later.
class TimeOuts : public INetMessageCallback {
 public:
  bool Accept(int32_t) override { return false; }
  void HandleMessage(const NetMessage&) override {}
  void OnTimeOut(WaittingResponseMessage& msg) override {
    ++count;
    // Sharing ownership here keeps the message alive after the manager has dropped its entry, so a
    // test can still resend it. It works because Send makes every message with make_shared.
    kept = msg.shared_from_this();
    if (resend) msg.ReSend();
  }
  int count = 0;
  bool resend = false;
  std::shared_ptr<WaittingResponseMessage> kept;
};

class TrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time owns the source once it is moved in; clock_ is only borrowed so that Frame can advance
    // it.
    auto clock = std::make_unique<FakeTimeSource>(638000000000000000);
    clock_ = clock.get();
    Time::SetSource(std::move(clock));
  }
  void TearDown() override {
    owner_.Dispose();
    Time::SetSource(nullptr);
  }
  std::shared_ptr<WaittingResponseMessage> Send(int32_t timeOutSeconds) {
    auto msg = std::make_shared<WaittingResponseMessage>(
        callback_, mgr_, owner_.SocketMgr(),
        std::make_shared<RequestMessage>(31, NetMessage::Bytes{}, timeOutSeconds));
    msg->Send();
    return msg;
  }
  // One frame: real time passes, then the manager's pass.
  void Frame(double seconds) {
    // The clock moves first, so the pass that follows already sees the new time.
    clock_->Advance(seconds);
    mgr_.Update();
  }

  FakeTimeSource* clock_ = nullptr;
  BaseNetMgr owner_;
  WaittingResponseMessageMgr mgr_;
  TimeOuts callback_;
};

TEST_F(TrackerTest, OnlyATimeOutAboveZeroIsTracked) {
  for (int32_t seconds : {0, -1}) {
    auto msg = Send(seconds);
    EXPECT_FALSE(msg->Managed());
    EXPECT_FALSE(mgr_.Contains(msg->TranscationId()));
  }
  Frame(1000);
  EXPECT_EQ(callback_.count, 0);
  // Nothing is connected here, so what was sent stays in the queue and can be counted.
  EXPECT_EQ(owner_.SocketMgr().SendQueueCount(), 2u);  // sent all the same
}

TEST_F(TrackerTest, ALateRequestTimesOutOnceJustPastItsLimitAndIsForgotten) {
  // In each row the limit is the request's own seconds plus 5: 1 gives 6, 3 gives 8, 8 gives 13.
  // The two frames below stop 0.01 short of it and then 0.01 past it.
  struct Case {
    int32_t seconds;
    double limit;
  } cases[] = {{1, 6}, {3, 8}, {8, 13}};
  for (const Case& c : cases) {
    callback_.count = 0;
    auto msg = Send(c.seconds);
    Frame(c.limit - 0.01);
    EXPECT_EQ(callback_.count, 0) << c.seconds;
    Frame(0.02);
    EXPECT_EQ(callback_.count, 1) << c.seconds;
    EXPECT_FALSE(mgr_.Contains(msg->TranscationId()));
    Frame(100);
    EXPECT_EQ(callback_.count, 1) << c.seconds;
  }
}

TEST_F(TrackerTest, AResendFromTheTimeOutKeepsTheEntryAndCountsAgain) {
  callback_.resend = true;
  auto msg = Send(1);
  Frame(6.5);
  EXPECT_EQ(callback_.count, 1);
  EXPECT_TRUE(mgr_.Contains(msg->TranscationId()));
  // The resend happened at 6.5, so the next limit is 12.5. This frame ends at 12.4, past twice the
  // first limit but still in time; the following one ends at 12.6 and is late.
  Frame(5.9);
  EXPECT_EQ(callback_.count, 1);
  Frame(0.2);
  EXPECT_EQ(callback_.count, 2);
  EXPECT_EQ(owner_.SocketMgr().SendQueueCount(), 3u);  // one frame, three sends
}

TEST_F(TrackerTest, ADroppedRequestSentAgainLaterIsTrackedAgain) {
  auto msg = Send(2);
  Frame(7.5);
  ASSERT_EQ(callback_.count, 1);
  EXPECT_EQ(mgr_.Count(), 0u);
  Frame(3);
  // The limit was 2 + 5 = 7 seconds, so the entry went at 7.5. Only the pointer kept by the
  // callback still leads to the message from the manager's side.
  callback_.kept->ReSend();
  EXPECT_EQ(mgr_.Count(), 1u);
  Frame(7.5);
  EXPECT_EQ(callback_.count, 2);
}

TEST_F(TrackerTest, AnAnswerEndsTheTrackingAndAnUnknownOneChangesNothing) {
  auto first = Send(1);
  auto second = Send(1);
  ASSERT_NE(first->TranscationId(), second->TranscationId());
  mgr_.OnResponse(12345);
  EXPECT_EQ(mgr_.Count(), 2u);
  mgr_.OnResponse(first->TranscationId());
  EXPECT_EQ(mgr_.Count(), 1u);
  second->Send();  // sent again while tracked: one entry still
  EXPECT_EQ(mgr_.Count(), 1u);
  Frame(7);
  EXPECT_EQ(callback_.count, 1);
  // The answered request would have been late at 7 seconds too, so the single time-out has to
  // belong to the other one.
  EXPECT_EQ(callback_.kept.get(), second.get());
}

TEST_F(TrackerTest, PausingTheGameDoesNotStopTheTimeOuts) {
  Time::SetScale(0);
  Send(1);
  Frame(6.1);
  EXPECT_EQ(callback_.count, 1);
  // The scale is static state that would carry over into later tests. EXPECT does not leave the
  // test on failure, so this line is reached either way.
  Time::SetScale(1);
}

TEST_F(TrackerTest, ARequestToAServerThatNeverAnswersTimesOut) {
  LoopbackPeer peer;
  ASSERT_TRUE(owner_.Connect("127.0.0.1", peer.Port(), ProtocolType::Tcp));
  PeerConnection connection = peer.Accept();
  auto msg = Send(5);
  // Reading the request at the peer shows that it really went out, so the time-out at 10.5 (limit
  // 5 + 5) comes from the missing answer and not from a failed send.
  EXPECT_EQ(connection.ReadRequest().transactionId, msg->TranscationId());
  Frame(10.5);
  EXPECT_EQ(callback_.count, 1);
  EXPECT_EQ(mgr_.Count(), 0u);
}

}  // namespace
}  // namespace brisvane::testing
