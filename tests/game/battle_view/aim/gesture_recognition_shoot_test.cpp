/*
 * Drives the shooting gesture recogniser with queued touches and counts the touch and leave events
 * it raises. The helpers queue a touch, run a frame so that the input is taken in, and for a press
 * then call the widget's notification by hand. A release can reach the recogniser by notification
 * or by its own check each frame, and the tests hold it to one leave per touch whichever comes
 * first. The last test is about TimeMgr and its unscaled frame time.
 */
#include "game/battle_view/aim/gesture_recognition_shoot.h"

#include <gtest/gtest.h>

#include "engine/scene/input.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle_view/flight/time_mgr.h"

namespace brisvane {
namespace {

// The recogniser on a 1080 x 1920 screen, counting the events it raises.
class GestureTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Input::SetScreenSize(1080, 1920);
    owner = NewProbe("Panel");
    owner->quiet = true;
    gesture = NewNode("CamCtlWidget")->AddComponent<GestureRecognitionShoot>();
    gesture->OnTouch.Add(owner, std::function<void()>([this] { ++touches; }));
    gesture->OnLeave.Add(owner, std::function<void()>([this] { ++leaves; }));
    Frames();
  }
  // A finger goes down at pixel p and the widget's press notification follows in the same frame.
  void Press(glm::vec2 p, int finger = 0) {
    Input::QueueTouch(finger, TouchPhase::Began, p);
    Frames();
    gesture->OnTouchStart();
  }
  // Sends no release notification, so any leave counted after it comes from the recogniser's own
  // check during the frame.
  void Lift(glm::vec2 p, int finger = 0) {
    Input::QueueTouch(finger, TouchPhase::Ended, p);
    Frames();
  }

  testing::Probe* owner = nullptr;
  GestureRecognitionShoot* gesture = nullptr;
  int touches = 0;
  int leaves = 0;
};

TEST(StandardTouchFrame, CentresA720By1280FrameWhateverTheScreen) {
  struct Case {
    glm::vec2 pixels;
    int w, h;
    glm::vec3 standard;
  };
  // Each axis is scaled on its own and then centred. Pixel (100, 450) on 400 x 600 gives 100 / 400
  // * 720 - 360 = -180 and 450 / 600 * 1280 - 640 = 320.
  for (Case c :
       {Case{{540, 960}, 1080, 1920, {0, 0, 0}}, Case{{0, 0}, 1080, 1920, {-360, -640, 0}},
        Case{{1080, 1920}, 1080, 1920, {360, 640, 0}}, Case{{200, 300}, 400, 600, {0, 0, 0}},
        Case{{100, 450}, 400, 600, {-180, 320, 0}}}) {
    glm::vec3 s = GestureRecognitionShoot::StandardPos(c.pixels, c.w, c.h);
    EXPECT_FLOAT_EQ(s.x, c.standard.x) << c.pixels.x << "," << c.pixels.y;
    EXPECT_FLOAT_EQ(s.y, c.standard.y) << c.pixels.x << "," << c.pixels.y;
  }
}

TEST_F(GestureTest, AFingerDownAndUpGivesOneTouchAndOneLeave) {
  Press({0, 0});
  EXPECT_EQ(touches, 1);
  EXPECT_TRUE(gesture->m_IsTouchStart);
  EXPECT_FLOAT_EQ(gesture->touchStartPos.x, -360);
  EXPECT_FLOAT_EQ(gesture->touchStartPos.y, -640);
  Input::QueueTouch(0, TouchPhase::Moved, {300, 300});
  Frames(3);
  EXPECT_EQ(leaves, 0);
  EXPECT_FLOAT_EQ(GestureRecognitionShoot::TouchStandardPos().x, 300.0f / 1080 * 720 - 360);
  // Lifted outside the widget: only the per-frame check sees it.
  Lift({300, 300});
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(gesture->m_IsTouchStart);
  // Further frames with no finger down must not raise the leave again.
  Frames(3);
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(touches, 1);
}

TEST_F(GestureTest, AReleaseNotificationFirstLeavesTheFrameCheckSilent) {
  Press({10, 10});
  gesture->OnTouchLeave();
  EXPECT_EQ(leaves, 1);
  // The finger really goes up only now, after the notification has already used up this touch's
  // leave.
  Lift({10, 10});
  EXPECT_EQ(leaves, 1);
}

TEST_F(GestureTest, OneRecogniserAFrameRunsTheEndCheck) {
  auto* second = NewNode("Other")->AddComponent<GestureRecognitionShoot>();
  int secondLeaves = 0;
  second->OnLeave.Add(owner, std::function<void()>([&] { ++secondLeaves; }));
  Frames();
  Press({10, 10});
  second->UI_OnTouchStart();
  Lift({10, 10});
  // Whichever ran first this frame did the check for both.
  EXPECT_EQ(leaves + secondLeaves, 1);
}

TEST_F(GestureTest, ASecondFingerOrAnInactiveRecogniserBeginsNothing) {
  Input::QueueTouch(0, TouchPhase::Began, {10, 10});
  Input::QueueTouch(1, TouchPhase::Began, {500, 500});
  Frames();
  // With two fingers down, both entry points have to refuse, not just the widget's one.
  gesture->OnTouchStart();
  gesture->UI_OnTouchStart();
  EXPECT_EQ(touches, 0);
  Lift({10, 10}, 0);
  Lift({500, 500}, 1);

  gesture->setActive(false);
  Press({10, 10});
  gesture->OnTouchLeave();
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(leaves, 0);
}

TEST_F(GestureTest, SwitchingOffWhileDownClearsTheTouchWithoutALeave) {
  Press({10, 10});
  gesture->setActive(false);
  EXPECT_FALSE(gesture->m_IsTouchStart);
  gesture->setActive(true);
  // The touch was forgotten at the switch-off, so this late release has nothing left to end, even
  // though the recogniser is active again.
  Lift({10, 10});
  EXPECT_EQ(leaves, 0);
  Press({20, 20});
  EXPECT_EQ(touches, 2);
}

TEST_F(GestureTest, RealDeltaTimeUndoesTheTimeScale) {
  TimeMgr& time = TimeMgr::Instance();
  time.SetTimeScale(0.5f);
  Frames();
  EXPECT_FLOAT_EQ(time.RealDeltaTime(), 2 * Time::DeltaTime());
  EXPECT_FLOAT_EQ(time.RealDeltaTime(), kFrame);
  // At scale 0 the scaled delta is 0 too, so dividing it by the scale has no answer; the real
  // delta must still be a full frame.
  time.SetTimeScale(0);
  Frames();
  EXPECT_FLOAT_EQ(time.RealDeltaTime(), kFrame);
  time.ResetTimeScale();
  EXPECT_FLOAT_EQ(time.TimeScale(), 1);
}

}  // namespace
}  // namespace brisvane
