#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/widgets/ui_event_listener.h"
#include "game/single/single_fixture.h"

namespace brisvane {
namespace {

class StageCancelTest : public testing::StageTest {};

TEST_F(StageCancelTest, TheAimingFingerSlidingOntoTheCancelButtonCancelsOnlyWhileItShows) {
  OpenStage(1);
  Node* cancel = NewNode("BtnCancle", &hud->GetNode());
  hud->BtnCancle = cancel;
  hud->InitAllComponents();
  UIEventListener* finger = UIEventListener::Get(*cancel);
  int cancels = 0;
  auto previous = Log::SetSink([&](LogChannel, std::string_view message) {
    if (message == "OnClickCancel") ++cancels;
  });
  hud->OnStartAimShoot();
  EXPECT_TRUE(hud->m_IsActiveCtrlCancel);
  finger->OnHover(false);  // leaving it does nothing
  EXPECT_TRUE(hud->m_IsActiveCtrlCancel);
  finger->OnHover(true);
  EXPECT_FALSE(hud->m_IsActiveCtrlCancel);
  EXPECT_EQ(cancels, 1);
  Frames(30);  // its hiding
  EXPECT_FALSE(cancel->ActiveSelf());
  // After a shot the button has gone; passing over it then cancels nothing.
  hud->OnStartAimShoot();
  hud->OnShot();
  finger->OnHover(true);
  EXPECT_EQ(cancels, 1);
  Log::SetSink(previous);
}

// The cross shows only while the player aims: a cancel shrinks it away over the standing shooter,
// but the shot takes it in its own frame, before the view leaves for the bullet's flight.
TEST_F(StageCancelTest, TheCancelButtonShrinksAwayOnACancelAndGoesAtOnceWithTheShot) {
  OpenStage(1);
  Node* cancel = NewNode("BtnCancle", &hud->GetNode());
  hud->BtnCancle = cancel;
  hud->OnStartAimShoot();
  Frames(30);
  EXPECT_TRUE(cancel->ActiveSelf());
  EXPECT_EQ(cancel->LocalScale(), glm::vec3(1));

  hud->OnCancelShoot();
  Frames(3);
  EXPECT_TRUE(cancel->ActiveSelf()) << "a cancel plays the hide";
  Frames(30);
  EXPECT_FALSE(cancel->ActiveSelf());

  hud->OnStartAimShoot();
  Frames(30);
  hud->OnShot();
  EXPECT_FALSE(cancel->ActiveSelf());
  EXPECT_EQ(cancel->LocalScale(), glm::vec3(0));
  hud->OnStartAimShoot();  // the next aim shows it again
  Frames(30);
  EXPECT_TRUE(cancel->ActiveSelf());
  EXPECT_EQ(cancel->LocalScale(), glm::vec3(1));
}

// The hint that tells how to aim goes, with a short pop, at the stage's first aim.
TEST_F(StageCancelTest, TheAimHintGoesAtTheFirstAim) {
  OpenStage(1);
  Node* hint = NewNode("AimHint", &hud->GetNode());
  hud->AimHint = hint;
  Frames(2);
  EXPECT_TRUE(hint->ActiveSelf());
  hud->OnStartAimShoot();
  EXPECT_TRUE(hint->ActiveSelf());  // still popping out
  Frames(15);
  EXPECT_FALSE(hint->ActiveSelf());
}

// The hint waits under no dialog, so that no card shows it through its edge: it goes while the
// pause is open and comes back once the pause has gone, until the first aim takes it for good.
TEST_F(StageCancelTest, TheAimHintHidesWhileThePauseIsOpen) {
  OpenStage(1);
  Node* hint = NewNode("AimHint", &hud->GetNode());
  hud->AimHint = hint;
  Frames(2);
  ASSERT_TRUE(hint->ActiveSelf());
  hud->OnPauseBtnClick();
  Frames(1);
  ASSERT_TRUE(PauseShown());
  EXPECT_FALSE(hint->ActiveSelf()) << "in the frame that opens the pause";
  Pause()->OnResumeBtnClick();
  Frames(30);
  EXPECT_FALSE(PauseShown());
  EXPECT_TRUE(hint->ActiveSelf());

  hud->OnStartAimShoot();
  Frames(15);
  ASSERT_FALSE(hint->ActiveSelf());
  hud->OnCancelShoot();
  hud->OnPauseBtnClick();
  Frames(2);
  Pause()->OnResumeBtnClick();
  Frames(30);
  EXPECT_FALSE(hint->ActiveSelf()) << "the first aim took it for good";
}

}  // namespace
}  // namespace brisvane
