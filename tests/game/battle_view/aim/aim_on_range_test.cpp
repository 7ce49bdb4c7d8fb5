/*
 * Checks how the stage's camera controller works with real targets and the gesture and bullet
 * camera components. SetUp places the target first, then links the components while the camera
 * node is inactive, and activates it last, so the controller wakes with its references set. The
 * tests then read the wiring, the first aim direction and the target list.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/battle/range_fixture.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"

namespace brisvane {
namespace {

// The stage controller on a range with one standing target 50 m out, wired as the scene wires it.
class AimOnRangeTest : public testing::RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    Node* targets = NewNode("Targets");
    manager = targets->AddComponent<TargetsMgr>();
    TargetsMgr::Shooters shooters;
    shooters.playerPos = {0, 0, 2};
    manager->SetShooters(shooters);
    // The carrier ends up at x 1.5, z 2 + 50 + 1.6 = 53.6, so the aim point is off the camera's
    // axis and an unturned camera would fail the aim test.
    manager->InitTargets(1, 7, 1.5f, 50, 0.2f, -1, SceneNameUtil::SceneType::SceneValley, 1);
    gesture = NewNode("CamCtlWidget")->AddComponent<GestureRecognitionShoot>();
    Node* main = NewNode("MainCamera");
    main->SetPosition({0, 1.6f, 2});
    main->SetActive(false);  // its fields are set before it wakes, as a template's would be
    main->AddComponent<Camera>();
    bulletCam = NewNode("BulletEffectCam", main)->AddComponent<BulletCamCtl>();
    ctl = main->AddComponent<SingleCamCtl>();
    ctl->Targets = Ref<Node>(targets);
    ctl->ControlButtonBase = Ref<GestureRecognitionShoot>(gesture);
    ctl->bulletTimeScript = Ref<BulletCamCtl>(bulletCam);
    main->SetActive(true);
    Frames();
  }
  TargetsMgr* manager = nullptr;
  GestureRecognitionShoot* gesture = nullptr;
  BulletCamCtl* bulletCam = nullptr;
  SingleCamCtl* ctl = nullptr;
};

TEST_F(AimOnRangeTest, CreationWiresTheRecogniserOffAndTheTargetsToTheBulletCamera) {
  EXPECT_FALSE(gesture->isActive());
  EXPECT_EQ(bulletCam->targetsMgr.Get(), manager);
  // Exactly one listener each: a second subscription would handle every touch twice.
  EXPECT_EQ(gesture->OnTouch.Count(), 1u);
  EXPECT_EQ(gesture->OnLeave.Count(), 1u);
}

TEST_F(AimOnRangeTest, TheAimStartsAtTheCarriersAimPoint) {
  ASSERT_NE(manager->GetAimPos(0), nullptr);
  ctl->SetAimingDir();
  // The direction runs from the camera's own position, not the player's feet. The tolerance of
  // 1e-5 on the dot product allows an angle of about 0.26 degrees.
  glm::vec3 want = glm::normalize(manager->GetAimPos(0)->Position() - glm::vec3(0, 1.6f, 2));
  glm::vec3 forward = ctl->DirHelper()->Forward();
  EXPECT_NEAR(glm::dot(forward, want), 1, 1e-5f);
}

TEST_F(AimOnRangeTest, TheTargetListIsFilledAtTheEndOfTheFrame) {
  // InitData leaves the list empty until the frame has run, so code that reads it in the same
  // frame finds no targets.
  ctl->InitData({0, 0, 0}, nullptr);
  EXPECT_TRUE(ctl->targetList.empty());
  Frames();
  ASSERT_EQ(ctl->targetList.size(), manager->GetTargetsObj().size());
  EXPECT_FALSE(ctl->targetList.empty());
}

}  // namespace
}  // namespace brisvane
