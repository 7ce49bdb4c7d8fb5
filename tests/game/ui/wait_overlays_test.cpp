/*
 * Tests two overlays that react to time spent waiting: one shows itself only when an answer is
 * late, the other blocks touches at once and warns later. Each test makes a request, moves clock
 * and frames together with Wait, and looks at which nodes are active.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "game/ui/ui_fixture.h"
#include "game/ui/ui_wait_overlays.h"

namespace brisvane::testing {
namespace {

// The overlays read the wall clock, which the test moves with the frames it runs.
class WaitOverlaysTest : public UITest {
 protected:
  // The clock moves before the frame runs, so the frame already sees the new time. Thirty frames
  // make one second.
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
      static_cast<FakeTimeSource&>(Time::Source()).Advance(1.0 / 30);
      Frames(1);
    }
  }
};

TEST_F(WaitOverlaysTest, TheBattleWaitShowsOnlyAfterTwoSecondsWithoutAnAnswer) {
  UIBattleSceneWaitResponse* wait = UIBattleSceneWaitResponse::Instance();
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(UIBattleSceneWaitResponse::Instance(), wait);  // opened once
  Settle();
  EXPECT_FALSE(wait->Showing());

  wait->RequestMsg();  // answered in time
  // 45 frames are 1.5 s, inside the two seconds of grace; the 60 after the answer would pass them
  // if the request still counted.
  Wait(45);
  wait->ResponseMsg();
  Wait(60);
  EXPECT_FALSE(wait->Showing());

  wait->RequestMsg();
  Wait(45);
  wait->RequestMsg();  // a second request restarts the grace
  Wait(45);
  EXPECT_FALSE(wait->Showing());
  // Since the second request 45 + 20 = 65 frames have passed, about 2.17 s.
  Wait(20);
  EXPECT_TRUE(wait->Showing());
  EXPECT_TRUE(wait->GetNode().Find("Adapte_S/Container/Loading")->ActiveSelf());

  wait->HideWait();
  EXPECT_FALSE(wait->Showing());
  EXPECT_FALSE(wait->GetNode().Find("Adapte_S/Container/Loading")->ActiveSelf());
}

TEST_F(WaitOverlaysTest, ConnectingCatchesTouchesAtOnceWarnsLaterAndIgnoresTheBackKey) {
  mgr->EnablePanel(UIPanelType::UIConnecting, UIPanelMode::Panel);
  Frames(2);
  Node* overlay = mgr->GetPanelObj(UIPanelType::UIConnecting);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->Find("Adapte_F/FloorBoxCollider")->ActiveSelf());
  EXPECT_FALSE(overlay->Find("Adapte_S/Container/NetworkWarning")->ActiveSelf());

  PressBack();
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIConnecting));
  // These 75 frames add 2.5 s.
  Wait(75);
  EXPECT_TRUE(overlay->Find("Adapte_S/Container/NetworkWarning")->ActiveSelf());
  EXPECT_TRUE(overlay->Find("Adapte_F/Floor")->ActiveSelf());
}

}  // namespace
}  // namespace brisvane::testing
