/*
 * Checks the aiming controller's arithmetic and its handling of a turn. Two static helpers supply
 * the numbers: one gives the half widths of the swing box, the other turns a finger offset into a
 * step per axis. SwingAim combines them by adding step times speed times time to the direction and
 * holding the result inside the box. The remaining tests cover field of view transitions,
 * switching the touch recogniser with the turn, and cancelling an aim. Transitions advance only as
 * frames run.
 */
#include "game/battle_view/aim/camera_ctl.h"

#include <gtest/gtest.h>

#include "engine/core/store.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/frame/game_data.h"
#include "game/services/vibration.h"

namespace brisvane {
namespace {

TEST(SwingBox, HalfWidthsFollowTheGunsValidFov) {
  struct Case {
    float fov, x, y;
  };
  // A value of zero, or one as close to it as 0.0005, falls back to the widest box of 15 by 20.
  // Otherwise the box grows with the value: from 1 to 2 the half widths go from 6.2 to 10.2 and
  // from 8.268 to 13.602.
  for (Case c :
       {Case{0, 15, 20}, Case{0.0005f, 15, 20}, Case{2, 10.2f, 13.602f}, Case{1, 6.2f, 8.268f}}) {
    glm::vec2 off = CameraCtl::ViewOff(c.fov);
    EXPECT_NEAR(off.x, c.x, 1e-5f) << c.fov;
    EXPECT_NEAR(off.y, c.y, 1e-5f) << c.fov;
  }
}

TEST(SwingBox, AFramesJoystickStepIsCappedFromAboveOnly) {
  struct Case {
    glm::vec3 delta, step;
  };
  // An offset is divided by half the screen, 360 across and 640 up. So 500 gives 1.39 and is cut
  // to 1, while -500 stays at -1.39 and -1280 gives -2.
  for (Case c : {Case{{500, 0, 0}, {1, 0, 0}}, Case{{-500, 0, 0}, {-500.0f / 360, 0, 0}},
                 Case{{0, 700, 0}, {0, 1, 0}}, Case{{0, -1280, 0}, {0, -2, 0}},
                 Case{{180, 320, 0}, {0.5f, 0.5f, 0}}}) {
    glm::vec3 s = CameraCtl::SlideStep(c.delta);
    EXPECT_FLOAT_EQ(s.x, c.step.x) << c.delta.x;
    EXPECT_FLOAT_EQ(s.y, c.step.y) << c.delta.y;
  }
}

class CameraCtlTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);  // a battle is on
    Input::SetScreenSize(720, 1280);
    Node* main = NewNode("MainCamera");
    camera = main->AddComponent<Camera>();
    ctl = main->AddComponent<SingleCamCtl>();
    gesture = NewNode("CamCtlWidget")->AddComponent<GestureRecognitionShoot>();
    ctl->ControlButtonBase = Ref<GestureRecognitionShoot>(gesture);
    Frames();
  }
  Camera* camera = nullptr;
  SingleCamCtl* ctl = nullptr;
  GestureRecognitionShoot* gesture = nullptr;
};

TEST_F(CameraCtlTest, TheAimKeepsTurningWhileTheFingerIsHeldAwayAndStopsAtTheBox) {
  ctl->SetViewOff(0);  // 15 by 20 degrees about straight ahead
  ctl->BeginSwing({0, 0, 0});
  // A full step of 1 at speed 10 for 0.1 s turns the aim by 1 degree. The offset counts from where
  // the swing began, not from the last call, so repeating it turns by another degree.
  ctl->SwingAim({360, 0, 0}, 10, 0.1f);  // slid right by a full half screen
  EXPECT_NEAR(ctl->DirHelper()->EulerAngles().y, 1, 1e-4f);
  ctl->SwingAim({360, 0, 0}, 10, 0.1f);  // held there: it goes on turning
  EXPECT_NEAR(ctl->DirHelper()->EulerAngles().y, 2, 1e-4f);
  ctl->SwingAim({0, 0, 0}, 10, 0.1f);  // slid back: it stops
  EXPECT_NEAR(ctl->DirHelper()->EulerAngles().y, 2, 1e-4f);
  ctl->SwingAim({0, 640, 0}, 10, 0.1f);  // up pitches up (x falls)
  EXPECT_NEAR(ctl->SlideDir().y, 1, 1e-6f);
  EXPECT_NEAR(ctl->DirHelper()->LocalEulerAngles().x, 360 - 1, 1e-3f);
  // A hundred more degrees on each axis would overshoot by far, so both end on the box: yaw at 20
  // and pitch at -15, which reads as 345 because angles are reported from 0 to 360.
  for (int i = 0; i < 100; ++i) ctl->SwingAim({360, 640, 0}, 10, 0.1f);
  glm::vec4 box = ctl->SwingBox();
  EXPECT_FLOAT_EQ(box.x, -15);
  EXPECT_FLOAT_EQ(box.w, 20);
  glm::vec3 e = ctl->DirHelper()->EulerAngles();
  EXPECT_NEAR(e.y, 20, 1e-3f);
  EXPECT_NEAR(e.x, 360 - 15, 1e-3f);
}

TEST_F(CameraCtlTest, AnFovTransitionTakesATenthOfAScaledSecond) {
  camera->fieldOfView = 60;
  ctl->StartChangeCameraFOV(40);
  // Half of the 0.1 s has passed, so the view is halfway from 60 to 40.
  Frames(1, 0.05f);
  EXPECT_NEAR(camera->fieldOfView, 50, 1e-3f);
  Frames(1, 0.05f);
  EXPECT_NEAR(camera->fieldOfView, 40, 1e-3f);
  EXPECT_FALSE(ctl->IsChangingFov());

  Time::SetScale(0.5f);  // in bullet time it runs slower
  ctl->StartChangeCameraFOV(60);
  // At half speed, 0.1 s of real time counts as 0.05 s, which again is half the transition.
  Frames(1, 0.1f);
  EXPECT_NEAR(camera->fieldOfView, 50, 1e-3f);
  ctl->SetCameraFov(-1);  // refused: the running one goes on
  Frames(1, 0.1f);
  EXPECT_NEAR(camera->fieldOfView, 60, 1e-3f);
}

TEST_F(CameraCtlTest, TheTurnSwitchesTheRecogniserAndCancelNeedsANewTouch) {
  int leaves = 0;
  gesture->OnLeave.Add(ctl, std::function<void()>([&] { ++leaves; }));
  // Switched off first, so the check below proves that StartCtl turns it on.
  gesture->setActive(false);
  ctl->StartCtl();
  EXPECT_TRUE(ctl->IsPlayerTurn());
  EXPECT_TRUE(gesture->isActive());
  Input::QueueTouch(0, TouchPhase::Began, {100, 100});
  Frames();
  gesture->OnTouchStart();
  ASSERT_TRUE(gesture->m_IsTouchStart);
  // Cancelling drops the current touch but leaves the recogniser on, so the turn goes on. The
  // later lift belongs to the dropped touch and must not reach the leave handler, which would
  // count it.
  ctl->CancelAim();
  EXPECT_TRUE(gesture->isActive());
  EXPECT_FALSE(gesture->m_IsTouchStart);
  Input::QueueTouch(0, TouchPhase::Ended, {100, 100});
  Frames();
  EXPECT_EQ(leaves, 0);  // the cancelled touch fires nothing when lifted
  ctl->StopCtl();
  EXPECT_FALSE(ctl->IsPlayerTurn());
  EXPECT_FALSE(gesture->isActive());
}

TEST_F(CameraCtlTest, ACancelShakesTheDeviceOnlyWithVibrationOn) {
  std::vector<int64_t> shakes;
  Vibration::SetVibrator([&](int64_t ms) { shakes.push_back(ms); });
  ctl->CancelAim();
  EXPECT_EQ(shakes, std::vector<int64_t>{80});
  // With the setting at 0 the second cancel adds nothing, so the list still holds the single 80 ms
  // shake.
  Store::SetInt("Vibration", 0);
  ctl->CancelAim();
  EXPECT_EQ(shakes, std::vector<int64_t>{80});
  // The callback holds a reference to the local list, so it has to be removed before the list goes
  // out of scope.
  Vibration::SetVibrator({});
}

}  // namespace
}  // namespace brisvane
