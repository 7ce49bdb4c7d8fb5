#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "game/net/messages/rec_msg_handler_global.h"
#include "game/net/tavrin_net_work.h"
#include "game/net/transport/net_message.h"
#include "game/panels/loading/ui_wait_response.h"
#include "game/ui/ui_fixture.h"
#include "game/wire/messages.wire.h"

namespace brisvane::testing {
namespace {

// The overlay reads the wall clock, which the test moves with the frames it runs.
class WaitResponseTest : public UITest {
 protected:
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
      static_cast<FakeTimeSource&>(Time::Source()).Advance(1.0 / 30);
      Frames(1);
    }
  }
};

TEST_F(WaitResponseTest, ARequestBlocksAtOnceShowsTheSpinnerAfterASecondAndClearsOnItsAnswer) {
  UIWaitResponse* wait = UIWaitResponse::Instance();
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(UIWaitResponse::Instance(), wait);
  Settle();
  EXPECT_FALSE(wait->BlocksTouches());

  wait->RequestMsg(32);
  EXPECT_TRUE(wait->BlocksTouches());
  EXPECT_FALSE(wait->SpinnerShown());
  Wait(20);
  wait->ResponseMsg(1033);  // another request's answer
  wait->ResponseMsg(32);
  EXPECT_TRUE(wait->BlocksTouches());
  wait->ResponseMsg(1032);  // within the second: nothing was ever seen
  EXPECT_FALSE(wait->BlocksTouches());
  Wait(30);
  EXPECT_FALSE(wait->SpinnerShown());

  wait->RequestMsg(17);
  Wait(35);
  EXPECT_TRUE(wait->SpinnerShown());
  wait->RequestTimeOut(19);
  EXPECT_TRUE(wait->BlocksTouches());
  wait->RequestTimeOut(17);
  EXPECT_FALSE(wait->BlocksTouches());
  EXPECT_FALSE(wait->SpinnerShown());
  wait->ResponseMsg(1017);  // nothing awaited: ignored
  EXPECT_EQ(wait->TargetRequestMsg(), -1);
}

TEST_F(WaitResponseTest, AnUnansweredWaitAndAShownWaitEndAfterSixSeconds) {
  UIWaitResponse* wait = UIWaitResponse::Instance();
  ASSERT_NE(wait, nullptr);
  wait->ShowWait();
  EXPECT_TRUE(wait->SpinnerShown());
  Wait(170);
  EXPECT_TRUE(wait->BlocksTouches());
  Wait(15);
  EXPECT_FALSE(wait->BlocksTouches());
  wait->RequestMsg(24);
  Wait(185);
  EXPECT_FALSE(wait->BlocksTouches());
}

// The dispatch tells the overlay of every answer on its list, so a claim answered at once does
// not hold the touches for the overlay's longest wait.
TEST_F(WaitResponseTest, TheDispatchEndsTheWaitOfTheRequestItAnswers) {
  UIWaitResponse* wait = UIWaitResponse::Instance();
  ASSERT_NE(wait, nullptr);
  wait->RequestMsg(32);
  RecMsgHandler_Global lobby(TavrinNetWork::NetMgr());
  lobby.HandleMessage(NetMessage(
      4, 1032, wire::CCGetAchRewardResponse::CreateBuilder().SetResult(7).Build().ToByteArray()));
  EXPECT_FALSE(wait->BlocksTouches());
}

}  // namespace
}  // namespace brisvane::testing
