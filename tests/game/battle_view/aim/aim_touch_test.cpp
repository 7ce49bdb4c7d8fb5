/*
 * Drives the aiming flow from touch to animation: a press chambers the rifle, a held finger aims
 * and swings, and a release fires if the rifle was ready. Touches are queued on the input, picked
 * up when a frame runs, and show up as the model's animation state, which the tests read back. The
 * press, move and lift helpers therefore queue first and run a frame after, and assertions follow
 * the frame. The last test leaves touch aside and checks the bullet camera that the model starts.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/gun_fixture.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/gun_models.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane::testing {
namespace {

// A shooter holding an AWM whose chambering clip lasts 0.5 s, the control widget, and the stage
// controller on the main camera, driven by one finger on a 720 x 1280 screen.
class AimTouchTest : public GunTest {
 protected:
  // The order matters: clips and templates are written before the objects built from them, the gun
  // is given to the model before Init, and StartCtl comes last, once the controller has its widget
  // and model. The closing run of three frames lets the scene settle before a test touches the
  // screen.
  void SetUp() override {
    GunTest::SetUp();
    GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);  // a battle is on
    for (auto [clip, length] : {std::pair{"stand", "1"},
                                {"miaozhunPOSE", "1"},
                                {"shangtang", "0.5"},
                                {"huandanjia", "4"},
                                {"shoot", "0.3"},
                                {"stand to miaozhun", "0.5"}}) {
      // The same string serves as the clip's length and as the time of its last key, so the two
      // cannot disagree. The loading clip, for example, moves Body from 0 to 1 on y over 0.5 s.
      content_.Write(std::string("Clips/Male_AWM_") + clip + ".xml",
                     std::string("<Clip length=\"") + length +
                         "\"><Track path=\"Body\" property=\"Position\" keys=\"0: 0 0 0, " +
                         length + ": 0 1 0\"/></Clip>");
    }
    content_.Write("Templates/Pfb/Shooter_Test.xml", R"(<Node>
  <Animation playAutomatically="false"/>
  <PlayerAniMgr gunBoneParent="Bones"/>
  <Node name="Body"/>
  <Node name="Bones"><Node name="AWM_01"><Node name="Anchor"/></Node></Node>
</Node>)");
    content_.Write("Templates/Pfb/Gun_Aim.xml",
                   R"(<Node><AWM gunName="AWM"/><Node name="Sight"/></Node>)");
    GunBase* gun = Make<GunBase>("Gun_Aim");
    gun->SetID(1000);
    model = Make<PlayerAniMgr>("Shooter_Test");
    model->SetGun(gun);
    model->Init({0, 0, 0}, {0, 0, 0}, RoundPlayer::Player, nullptr);
    Input::SetScreenSize(720, 1280);
    gesture = NewNode("CamCtlWidget")->AddComponent<GestureRecognitionShoot>();
    Node* main = NewNode("MainCamera");
    main->SetActive(false);  // the scene's references are set before it wakes
    main->AddComponent<Camera>();
    ctl = main->AddComponent<SingleCamCtl>();
    ctl->ControlButtonBase = Ref<GestureRecognitionShoot>(gesture);
    ctl->playerMgr = Ref<PlayerAniMgr>(model);
    main->SetActive(true);
    ctl->StartCtl();
    Run(0.1f);
  }
  // Seconds become whole steps of a thirtieth, rounded to the nearest: 0.8 gives 24 steps and 0.1
  // gives 3. The clock moves before the frame runs, so each frame sees its own new time.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) {
      static_cast<FakeTimeSource&>(Time::Source()).Advance(kFrame);
      Frames();
    }
  }
  // OnTouchStart is called by hand, after the frame that takes in the queued touch, so the
  // recogniser starts with a finger already known to the input.
  void Press(glm::vec2 p) {
    Input::QueueTouch(0, TouchPhase::Began, p);
    Run(kFrame);
    gesture->OnTouchStart();
  }
  void Move(glm::vec2 p) {
    Input::QueueTouch(0, TouchPhase::Moved, p);
    Run(kFrame);
  }
  // One frame runs after the release, so a caller can check its result at once, as the firing test
  // does with the Shoot state.
  void Lift(glm::vec2 p) {
    Input::QueueTouch(0, TouchPhase::Ended, p);
    Run(kFrame);
  }

  PlayerAniMgr* model = nullptr;
  GestureRecognitionShoot* gesture = nullptr;
  SingleCamCtl* ctl = nullptr;
};

TEST_F(AimTouchTest, ALiftBeforeTheRifleIsChamberedFiresNothingAndStandsAgain) {
  ASSERT_TRUE(gesture->isActive());
  Press({360, 640});
  Run(kFrame);
  EXPECT_EQ(model->curState(), AnimState::Load);
  Lift({360, 640});
  std::vector<AnimState> seen;  // the chambering clip plays out first
  // Sixty frames far outlast the 0.5 s chambering clip. Only changes of state are recorded, so a
  // brief pass through aiming or shooting would still be caught below.
  for (int i = 0; i < 60; ++i) {
    Run(kFrame);
    if (seen.empty() || seen.back() != model->curState()) seen.push_back(model->curState());
  }
  EXPECT_EQ(seen.front(), AnimState::Load);
  EXPECT_EQ(seen.back(), AnimState::Stand);
  for (AnimState s : seen) EXPECT_TRUE(s != AnimState::Aimming && s != AnimState::Shoot);
  // No shot was spent, so the recogniser stays on and the player may try again; after a real shot
  // it goes off.
  EXPECT_TRUE(gesture->isActive());
}

TEST_F(AimTouchTest, AHeldFingerAimsSwingsAndFiresOnRelease) {
  Press({360, 640});
  // 24 frames, enough to play the 0.5 s chambering clip and reach the aim.
  Run(0.8f);
  ASSERT_EQ(model->curState(), AnimState::Aimming);
  float before = ctl->DirHelper()->EulerAngles().y;
  Move({540, 640});  // a quarter screen right, then held there
  Run(0.5f);
  float after = ctl->DirHelper()->EulerAngles().y;
  EXPECT_GT(after, before);
  // The yaw may reach the right edge of the swing box but not pass it; the slack only absorbs
  // float error.
  EXPECT_LE(after, ctl->SwingBox().w + 1e-3f);
  Lift({540, 640});
  EXPECT_EQ(model->curState(), AnimState::Shoot);
  EXPECT_FALSE(gesture->isActive());
  Press({360, 640});  // passive until the next turn
  Run(0.5f);
  EXPECT_NE(model->curState(), AnimState::Load);
}

TEST_F(AimTouchTest, SuspendedInputNeitherAimsNorRecalls) {
  // The finger goes down while operation is prohibited and stays down. Once the ban is lifted,
  // that same touch starts the chambering within one frame, with no new press.
  ctl->SetProhibitOperate(true);
  Press({360, 640});
  Run(0.8f);
  EXPECT_EQ(model->curState(), AnimState::Stand);
  ctl->SetProhibitOperate(false);
  Run(kFrame);
  EXPECT_EQ(model->curState(), AnimState::Load);
}

TEST_F(AimTouchTest, TheModelStartsTheBulletCameraAndAReplayKeepsItsFollow) {
  Node* bulletNode = NewNode("Bullet");
  NewNode("Slug", bulletNode);
  bulletNode->AddComponent<BulletBase>();
  Node* camNode = NewNode("BulletEffectCam");
  camNode->AddComponent<Camera>();
  auto* cam = camNode->AddComponent<BulletCamCtl>();
  // Init is called a second time, now with a bullet node and its camera, which the fixture's own
  // call left out.
  model->Init({0, 0, 0}, {0, 0, 0}, RoundPlayer::Player, bulletNode, cam);
  Node* muzzle = NewNode("Muzzle");
  muzzle->SetPosition({0, 1.4f, 0.5f});
  // The flight runs level at 1.4 m, from z 0.5 at the muzzle to z 50.5, which makes 50 m.
  model->StartBulletTime(10, 0, true, nullptr, muzzle, 10, 0, {0, 1.4f, 50.5f}, nullptr);
  ASSERT_TRUE(cam->IsFollowing());
  EuFollowType first = cam->CamFollowType();
  for (int i = 0; i < 5; ++i) {  // replays during the flight keep its follow
    model->StartBulletTime(10, 0, true, nullptr, muzzle, 10, 0, {0, 1.4f, 50.5f}, nullptr);
    EXPECT_EQ(cam->CamFollowType(), first);
    Run(kFrame);
  }
  // The count bounds the wait, so a flight that never ends fails the test instead of hanging it.
  // Afterwards the time scale must be back at 1, or everything after the flight would run at the
  // wrong speed.
  for (int i = 0; i < 3000 && cam->IsFollowing(); ++i) Run(kFrame);
  EXPECT_FALSE(cam->IsFollowing());
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace brisvane::testing
