/*
 * Tests the parts that present a model outside battle: the stage that shows a role, the components
 * that turn a node, and the trail that moves a holder through timed stages while it spins. The
 * role tests build real models from the game's content, so the fixture registers the classes and
 * sets the content root first. The others use bare nodes and count time in frames, thirty to a
 * second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/paths.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/game_classes.h"
#include "game/ui/display/role_display.h"
#include "game/ui/display/rotate_self.h"
#include "game/ui/display/sport_trail.h"

namespace brisvane::testing {
namespace {

class Display : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    RegisterGameClasses();
    Paths::SetContentRoot(ContentFolder());
  }
  // A role stage as the main scene holds one: a camera and a turntable.
  RoleDisplaySingle* Stage() {
    Node* stage = NewNode("Role Stage");
    NewNode("Camera Role", stage)->AddComponent<Camera>();
    NewNode("RoleSportCtrl", stage)->AddComponent<RoleSportCtrl>();
    // Added last, when the camera and the turntable it works with are already in place.
    return stage->AddComponent<RoleDisplaySingle>();
  }
  static int Models(Node& turntable) { return static_cast<int>(turntable.Children().size()); }
};

TEST_F(Display, ARoleStageShowsOneModelAtATimeAndFreesItselfWhenCleared) {
  LoadFileUtil::Offline_LoadFiles();
  RoleDisplaySingle* stage = Stage();
  Node& turntable = *stage->GetNode().Find("RoleSportCtrl");
  EXPECT_FALSE(stage->UpdateRoleSkin(10001, 20001));  // nothing shown yet
  PlayerAniMgr* first = stage->SetRoleDisplay(10001, 20001, RoleSportCtrl::SportMode::Self_Tween);
  ASSERT_NE(first, nullptr);
  // m_IsValid tells that the stage is free: false while a model stands on it, true again once it
  // is cleared.
  EXPECT_FALSE(stage->m_IsValid);
  EXPECT_TRUE(turntable.ActiveSelf());
  EXPECT_EQ(first->GetNode().Parent(), &turntable);
  // A second role takes the first one's place: only it stands on the turntable.
  PlayerAniMgr* second =
      stage->SetRoleDisplay(10002, 20002, RoleSportCtrl::SportMode::Gesture_Slide);
  ASSERT_NE(second, nullptr);
  // Gives the replaced model a frame to be destroyed before the turntable's children are counted.
  Frames(1);
  EXPECT_EQ(Models(turntable), 1);
  EXPECT_EQ(turntable.Children().front()->Name(), "Role_Name_10002");
  EXPECT_EQ(stage->m_roleId, 10002);
  EXPECT_TRUE(stage->UpdateRoleSkin(10002, 20003));
  EXPECT_EQ(stage->m_roleSkinId, 20003);
  // A role with no row changes nothing.
  EXPECT_EQ(stage->SetRoleDisplay(999, 20001, RoleSportCtrl::SportMode::Self_Tween), nullptr);
  // Still the same model, so neither the change of skin nor the failed request rebuilt it.
  EXPECT_EQ(stage->Model(), second);
  stage->ClearRoleDisplay();
  Frames(1);
  EXPECT_EQ(Models(turntable), 0);
  EXPECT_TRUE(stage->m_IsValid);
  EXPECT_EQ(stage->m_roleId, -1);
  EXPECT_FALSE(turntable.ActiveSelf());
  EXPECT_FALSE(stage->UpdateRoleSkin(10002, 20001));
}

TEST_F(Display, AModelWithoutItsAnimationManagerIsNotLeftInTheScene) {
  LoadFileUtil::Offline_LoadFiles();
  // The role's template, made here without its PlayerAniMgr.
  ScratchDir scratch;
  scratch.Write("Templates/Pfb/Role_Name_10001.xml", "<Node name=\"Bare\"/>\n");
  // The scratch folder comes first and holds just this one template; everything else is found in
  // the real content through the fallback.
  Paths::SetContentRoot(scratch.Path());
  Paths::AddContentFallback(ContentFolder());
  RoleDisplaySingle* stage = Stage();
  // Counted once the stage exists, so that one root more at the end can only be the rejected
  // model.
  std::size_t roots = Scenes::Current().Roots().size();
  EXPECT_EQ(stage->SetRoleDisplay(10001, 20001, RoleSportCtrl::SportMode::Self_Tween), nullptr);
  Frames(1);
  EXPECT_EQ(Scenes::Current().Roots().size(), roots);
  EXPECT_TRUE(stage->m_IsValid);
}

TEST_F(Display, StepsTurnInWholeStepsAndAnAngleOutOfRangeIsClamped) {
  Node* node = NewNode("Model");
  auto* rotate = node->AddComponent<RotateSelf>();
  rotate->rotateMode = RotateSelf::RotateMode::IntervalAngle;
  rotate->intervalAngle = 90;
  rotate->rotateSpeed = 2;
  Frames(1);  // starts: 0°
  std::vector<int> seen;
  for (int frame = 0; frame < 70; ++frame) {  // 2.33 s: two steps a second
    glm::vec3 forward = node->LocalRotation() * glm::vec3(0, 0, 1);
    // Adding 360 before the remainder makes negative angles positive and folds a full turn to 0:
    // -90 becomes 270, and a hair under 0 becomes 0.
    int yaw =
        static_cast<int>(std::lround(glm::degrees(std::atan2(forward.x, forward.z)) + 360)) % 360;
    // Only changes are recorded, so a smooth turn would add yaws between the steps. At two steps a
    // second they fall at 0.5, 1, 1.5 and 2 s; the next, at 2.5 s, is past the end of the loop.
    if (seen.empty() || seen.back() != yaw) seen.push_back(yaw);
    Frames(1);
  }
  EXPECT_THAT(seen, ::testing::ElementsAre(0, 90, 180, 270, 0));
  LogCapture log;
  // 0 and -30 become 1 degree, which makes 360 steps to a turn; 400 becomes 360, which makes a
  // single step. Each correction logs one message.
  for (int angle : {0, -30, 400}) {
    rotate->intervalAngle = angle;
    rotate->SetIntervalAngleVector3();
    EXPECT_EQ(rotate->intervalAngle, angle > 360 ? 360 : 1);
    EXPECT_EQ(rotate->intervalAngleVector3.size(), angle > 360 ? 1u : 360u);
  }
  EXPECT_EQ(log.All().size(), 3u);
}

TEST_F(Display, ASmoothSpinTurnsAboutItsAxisAtItsSpeed) {
  Node* node = NewNode("Model");
  auto* rotate = node->AddComponent<RotateSelf>();
  rotate->rotateDirection = RotateSelf::RotateDirection::Y_N;
  Frames(1);
  glm::quat start = node->LocalRotation();
  Frames(30);  // one second
  // Taking out the start rotation leaves just the turn of the last 30 frames. At 60 degrees a
  // second a frame is 2 degrees, so the tolerance of 2.5 forgives one frame.
  glm::vec3 forward = glm::inverse(start) * node->LocalRotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), -60, 2.5);
}

TEST_F(Display, FacingTheCameraSkipsTheFrameWhenTheCameraIsStraightAbove) {
  float yaw = 123;
  EXPECT_TRUE(RotateToCam::YawToward({1, 0, 0}, yaw));
  EXPECT_NEAR(yaw, 90, 1e-4);
  // Height plays no part: x = -2 and z = 2 give -45 degrees whatever y is.
  EXPECT_TRUE(RotateToCam::YawToward({-2, 5, 2}, yaw));
  EXPECT_NEAR(yaw, -45, 1e-4);
  yaw = 7;
  // Straight up has no horizontal direction, so the call returns false and leaves the caller's yaw
  // alone.
  EXPECT_FALSE(RotateToCam::YawToward({0, 10, 0}, yaw));
  EXPECT_EQ(yaw, 7);
  // In the scene: a camera overhead leaves the rotation as it was, and never NaN.
  Node* cam = NewNode("Main");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  Node* effectCam = NewNode("BulletEffectCam", cam);
  Node* effect = NewNode("Effect");
  effect->AddComponent<RotateToCam>();
  cam->SetPosition({0, 20, 0});
  Frames(2);
  EXPECT_TRUE(effect->GetComponent<RotateToCam>()->Enabled());
  glm::quat q = effect->Rotation();
  EXPECT_FALSE(std::isnan(q.w));
  EXPECT_NEAR(q.w, 1, 1e-6);
  // Off to the side along x, the camera gives a yaw of 90 degrees, which turns the forward axis
  // onto x.
  cam->SetPosition({5, 20, 0});
  (void)effectCam;
  Frames(1);
  EXPECT_NEAR((effect->Rotation() * glm::vec3(0, 0, 1)).x, 1, 1e-3);
}

class Trail : public Display {
 protected:
  // Position i lies at x = i, so the holder's x tells which position it stands at.
  SportTrail* Holder(bool withRotate, int positions) {
    Node* node = NewNode("Gun Holder");
    if (withRotate) node->AddComponent<RotateSelf>();
    auto* trail = node->AddComponent<SportTrail>();
    for (int i = 0; i < positions; ++i)
      trail->movePosition.push_back({static_cast<float>(i), 0, 0});
    Frames(1);
    return trail;
  }
};

TEST_F(Trail, TheCyclePassesItsStagesAndSlowsTheSpin) {
  SportTrail* trail = Holder(true, 4);
  trail->ResetTrail();
  auto* rotate = trail->GetComponent<RotateSelf>().Get();
  EXPECT_TRUE(trail->Enabled());
  EXPECT_TRUE(rotate->Enabled());
  struct Mark {
    float seconds;
    int stage;
  } marks[] = {{0.7f, 0}, {1.0f, 1}, {5.9f, 1}, {6.2f, 2}, {14.9f, 2}, {15.2f, 3}, {19.9f, 3}};
  float at = 0;
  for (const Mark& m : marks) {
    // Runs only the frames since the previous mark, for example (1.0 - 0.7) x 30 = 9.
    Frames(static_cast<int>(std::lround((m.seconds - at) * 30)));
    at = m.seconds;
    EXPECT_EQ(trail->stageIndex, m.stage) << m.seconds;
  }
  EXPECT_FLOAT_EQ(rotate->rotateSpeed, 25);
  Frames(6);  // past 20 s: a new cycle
  EXPECT_EQ(trail->stageIndex, 0);
  // Only spinning: it stands at the second position and stays there.
  trail->ResetTrail(SportTrail::SportMode::Only_Rotate);
  Frames(30);
  // The trail switches itself off, while the spin goes on because it belongs to a component of its
  // own.
  EXPECT_FALSE(trail->Enabled());
  EXPECT_TRUE(rotate->Enabled());
  EXPECT_EQ(trail->GetNode().LocalPosition(), glm::vec3(1, 0, 0));
}

TEST_F(Trail, WithoutFourPositionsOrItsSpinTheTrailStaysOffWithALog) {
  for (auto [rotate, positions] : {std::pair{true, 3}, std::pair{false, 4}}) {
    SportTrail* trail = Holder(rotate, positions);
    // Starts after the holder is built and is new for each case, so the single message comes from
    // ResetTrail or the frames after it, and is not repeated every frame.
    LogCapture log;
    trail->ResetTrail();
    Frames(3);
    EXPECT_FALSE(trail->Enabled());
    EXPECT_EQ(log.All().size(), 1u);
    EXPECT_EQ(trail->GetNode().LocalPosition(), glm::vec3(0));
  }
}

}  // namespace
}  // namespace brisvane::testing
