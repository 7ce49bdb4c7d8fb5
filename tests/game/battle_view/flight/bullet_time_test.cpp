#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/motion/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/bullet_special_tail.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/flight/follow_processes.h"
#include "game/battle_view/flight/motion_blur.h"
#include "game/battle_view/flight/time_mgr.h"
#include "game/config/rows/weapon_rows.h"

namespace brisvane {
namespace {

constexpr glm::vec3 kMuzzle{0, 1.4f, 0.5f};

// The main camera with the bullet-time camera and its motion-blur child under it, and a bullet.
class BulletTimeTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Node* main = NewNode("MainCamera");
    main->SetPosition({0, 1.6f, 0});
    mainCamera = main->AddComponent<Camera>();
    Node* camNode = NewNode("BulletEffectCam", main);
    bulletCamera = camNode->AddComponent<Camera>();
    ctl = camNode->AddComponent<BulletCamCtl>();
    blurCamera = NewNode("MotionBlurCam", camNode)->AddComponent<Camera>();
    Node* slug = NewNode("Slug", NewNode("Bullet"));
    bullet = slug->Parent()->AddComponent<BulletBase>();
    muzzle = NewNode("Muzzle");
    muzzle->SetPosition(kMuzzle);
    bullet->RegisterHitEvent(slug, [this] { ++looks; }, {});
    Frames();
  }

  bool Fire(glm::vec3 end, EuFollowType type, bool hit = true) {
    bullet->StarMove(muzzle, end, nullptr, hit ? 10 : 12, 100, true, hit, type, 0, nullptr, true);
    return ctl->StartBulletMove(bullet, kMuzzle, end, 100, 0, type, true);
  }
  // A frame whose real time keeps pace with it.
  void Step(float seconds = kFrame) {
    static_cast<FakeTimeSource&>(Time::Source()).Advance(seconds);
    Frames(1, seconds);
  }
  // Runs frames until the flight's follow is over; the lowest time scale seen on the way.
  float FollowToEnd(int maxFrames = 3000) {
    float lowest = Time::Scale();
    for (int i = 0; i < maxFrames && ctl->IsFollowing(); ++i) {
      Step();
      lowest = std::min(lowest, Time::Scale());
    }
    return lowest;
  }

  Camera* mainCamera = nullptr;
  Camera* bulletCamera = nullptr;
  Camera* blurCamera = nullptr;
  BulletCamCtl* ctl = nullptr;
  BulletBase* bullet = nullptr;
  Node* muzzle = nullptr;
  int looks = 0;
};

TEST_F(BulletTimeTest, EveryFollowEndsOnceWithTheScaleBackAndTheMainCameraOn) {
  struct Case {
    EuFollowType type;
    bool hit;
    float lowestAbove, lowestBelow;  // the slowest time scale of the flight
  };
  for (Case c : {Case{EuFollowType::eu_hit_target_eye, true, 0.001f, 0.05f},
                 Case{EuFollowType::eu_great_follow, true, 0.64f, 0.66f},
                 Case{EuFollowType::eu_fast_follow, true, 0.16f, 0.17f},  // 8 m of 60, slowed
                 Case{EuFollowType::eu_fast_follow, false, 0.49f, 0.51f},
                 Case{EuFollowType::eu_miss_target, false, 0.99f, 1.01f}}) {
    SCOPED_TRACE(EnumName(c.type) + (c.hit ? " hit" : " miss"));
    looks = 0;
    ASSERT_TRUE(Fire({0.1f, 1.5f, 60.5f}, c.type, c.hit));
    EXPECT_TRUE(ctl->IsSimulatingBulletFly());
    EXPECT_FALSE(mainCamera->Enabled());
    EXPECT_TRUE(bulletCamera->Enabled());
    EXPECT_TRUE(blurCamera->Enabled());
    EXPECT_NE(bulletCamera->cullingMask & 0x8000u, 0u);
    float lowest = FollowToEnd();
    EXPECT_FALSE(ctl->IsFollowing());
    EXPECT_FALSE(ctl->IsSimulatingBulletFly());
    EXPECT_FALSE(bullet->IsBulletMoving());
    EXPECT_EQ(looks, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_GT(lowest, c.lowestAbove);
    EXPECT_LT(lowest, c.lowestBelow);
    EXPECT_EQ(bulletCamera->GetNode().Position(), mainCamera->GetNode().Position());
    EXPECT_EQ(ctl->CamFollowType(), c.type);
    ctl->SetBulletCameraState(false);
    EXPECT_TRUE(mainCamera->Enabled());
    EXPECT_FALSE(bulletCamera->Enabled());
  }
}

// Watched from the side and then trailed, the bullet stays a clear shape: in front of the camera,
// near it or framed by a field narrow enough for it to span about a tenth of the view, with the
// world drawn behind it. Shots of 15 m and 100 m.
TEST_F(BulletTimeTest, TheFastFollowKeepsTheBulletLargeWithTheWorldBehind) {
  for (float far : {15.5f, 100.5f}) {
    SCOPED_TRACE(far);
    ASSERT_TRUE(Fire({0, 1.4f, far}, EuFollowType::eu_fast_follow));
    const uint32_t world = bulletCamera->cullingMask;
    int watched = 0;
    for (int i = 0; i < 3000 && bullet->IsBulletMoving(); ++i) {
      Step();
      const Node& cam = bulletCamera->GetNode();
      const glm::vec3 toBullet = bullet->GetNode().Position() - cam.Position();
      const float d = glm::length(toBullet);
      EXPECT_GT(glm::dot(toBullet / d, cam.Forward()), 0.999f);
      // Metres seen above and below the bullet.
      const float halfView = d * std::tan(glm::radians(bulletCamera->fieldOfView) / 2);
      EXPECT_LT(halfView, 0.35f) << "frame " << i << ", " << d << " m off";
      EXPECT_LT(d, 9.0f);
      EXPECT_EQ(bulletCamera->cullingMask, world);
      watched += glm::dot(toBullet, glm::vec3(0, 0, 1)) > 0;
    }
    EXPECT_GT(watched, 5);  // the approach is seen over several frames
    FollowToEnd();
    ctl->SetBulletCameraState(false);
  }
}

TEST_F(BulletTimeTest, ASecondFlightIsRefusedWhileOneIsFollowed) {
  ASSERT_TRUE(Fire({0, 1.5f, 30.5f}, EuFollowType::eu_great_follow));
  EXPECT_FALSE(ctl->StartBulletMove(bullet, kMuzzle, {0, 1.5f, 30.5f}, 100, 0,
                                    EuFollowType::eu_miss_target, true));
  EXPECT_EQ(ctl->CamFollowType(), EuFollowType::eu_great_follow);
}

TEST_F(BulletTimeTest, TheEyeFollowStillLaunchesAfterALateFrame) {
  ASSERT_TRUE(Fire({0, 1.5f, 60.5f}, EuFollowType::eu_hit_target_eye));
  EXPECT_FALSE(bullet->GetNode().ActiveSelf());
  Step(2);  // later than the whole swing
  EXPECT_TRUE(bullet->GetNode().ActiveSelf());
  EXPECT_LT(Time::Scale(), 0.05f);
  FollowToEnd();
  EXPECT_FALSE(ctl->IsFollowing());
  EXPECT_EQ(looks, 1);
}

TEST_F(BulletTimeTest, TheEyeFollowSkipsTheMiddleOfTheFlight) {
  glm::vec3 end{0, 1.4f, 60.5f};
  ASSERT_TRUE(Fire(end, EuFollowType::eu_hit_target_eye));
  std::vector<float> flown;  // metres from the muzzle, each frame the bullet is in the air
  for (int i = 0; i < 3000 && ctl->IsFollowing(); ++i) {
    Step();
    if (bullet->IsBulletMoving()) flown.push_back(bullet->GetNode().Position().z - kMuzzle.z);
  }
  ASSERT_FALSE(flown.empty());
  // It creeps on during the camera's swing, then jumps to 3 m before the end.
  for (float d : flown) EXPECT_TRUE(d < 5 || d >= 60 - 3 - 1e-3f) << d;
  EXPECT_TRUE(std::any_of(flown.begin(), flown.end(), [](float d) { return d > 57; }));
}

// A slug with its tail and one trail, as the bullet templates hold them.
class TrailedBulletTest : public BulletTimeTest {
 protected:
  void SetUp() override {
    BulletTimeTest::SetUp();
    Node* slug = bullet->GetNode().Child(0);
    NewNode("Body", slug);
    Node* holder = NewNode("BulletSpecialTail", slug);
    NewNode("Anchor Head", holder);
    NewNode("Anchor Left", holder);
    NewNode("Anchor Right", holder);
    BulletSpecialTail* tail = holder->AddComponent<BulletSpecialTail>();
    Frames();
    trail = NewNode("Trail_Bullet")->AddComponent<TrailRenderer>();
    trail->minVertexDistance = 0.02f;
    tail->SetInit(&trail->GetNode(), nullptr);
    bullet->bulletSlug = Ref<Node>(slug);
    BulletCfgItem row;
    bullet->SetID(&row);
    Frames();
  }
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailedBulletTest, NoStreakCrossesTheSkippedMiddleOrComesFromAnEarlierFlight) {
  // Trails drop their points as the frame's drawing step begins.
  auto frame = [this] {
    Step();
    TrailRenderer::AdvanceAll(Time::GameTime());
  };
  ASSERT_TRUE(Fire({0, 1.4f, 30.5f}, EuFollowType::eu_great_follow));
  int drawn = 0;
  for (int i = 0; i < 3000 && bullet->IsBulletMoving(); ++i) {
    drawn = trail->PositionCount();
    frame();
  }
  ASSERT_GT(drawn, 2);
  FollowToEnd();
  // The next flight starts with none of the last one's streak.
  ASSERT_TRUE(Fire({0, 1.4f, 60.5f}, EuFollowType::eu_hit_target_eye));
  EXPECT_EQ(trail->PositionCount(), 0);
  int before = 0;
  for (int i = 0; i < 3000 && bullet->GetNode().Position().z < 50; ++i) {
    before = trail->PositionCount();
    frame();
  }
  ASSERT_GT(before, 2);  // points dropped over the first 0.6 m
  EXPECT_LE(trail->PositionCount(), 1);
  FollowToEnd();
}

TEST(EyeFollow, TheReplaySlowsWithTheFlightPerMetre) {
  EXPECT_NEAR(CamMoveProcessSlow::SlowTimeScale(105, 1), 0.0231f, 2e-4f);
  // 0.5 T / (T0 L) at half power: T0 = 1 / 2.25.
  float dd = 55, f = 0.5f * (0.3f - 0.25f * dd / 105) + 0.5f * (0.15f - 0.125f * dd / 105);
  EXPECT_NEAR(CamMoveProcessSlow::SlowTimeScale(60, 0.5f), 0.5f * (1 / (f * 10)) * 2.25f / 60,
              1e-5f);
}

TEST_F(BulletTimeTest, TheGreatFollowFocusesByTheFlightsLength) {
  CameraFollowGreat great(bulletCamera, 1);
  for (auto [length, percent, fov] :
       {std::tuple{15.0f, 0.6f, 8.0f}, std::tuple{5.0f, 0.6f, 8.0f},
        std::tuple{110.0f, 0.9f, 12.0f}, std::tuple{62.5f, 0.75f, 10.0f}}) {
    bullet->StarMove(muzzle, kMuzzle + glm::vec3(0, 0, length), nullptr, 10, 100, true, true,
                     EuFollowType::eu_great_follow, 0, nullptr, true);
    great.Reset(kMuzzle, kMuzzle + glm::vec3(0.01f, 0, length), bullet);
    EXPECT_NEAR(great.FocusBulletPercent(), percent, 1e-5f) << length;
    EXPECT_NEAR(great.FocusFov(), fov, 1e-4f) << length;
    EXPECT_FLOAT_EQ(Time::Scale(), 0.65f);
  }
}

TEST_F(BulletTimeTest, TheMissFollowWatchesFromTheStartWithNothingAhead) {
  CameraMoveMiss miss(bulletCamera, 1);
  glm::vec3 end{0, 1.4f, 40.5f};
  bullet->StarMove(muzzle, end, nullptr, 12, 100, true, false, EuFollowType::eu_miss_target, 0,
                   nullptr, true);
  miss.Reset(kMuzzle, end, bullet);
  EXPECT_FALSE(miss.NoMoreTarget());
  for (int i = 0; i < 10; ++i) {
    Step();
    miss.CameraMove();
    EXPECT_NEAR(glm::distance(bulletCamera->GetNode().Position(), kMuzzle), 0.4f, 1e-3f);
  }
}

// A process that puts the camera where it is told.
class PlaceCamera : public ProcessFactoryBase {
 public:
  using ProcessFactoryBase::ProcessFactoryBase;
  bool IsProcessFinish() override { return false; }
  void Reset(glm::vec3, glm::vec3, BulletBase* bulletBase) override {
    bulletBaseScript = Ref<BulletBase>(bulletBase);
  }
  void CameraMove() override { CamNode().SetPosition(at); }
  glm::vec3 at{0};
};

// A board 2 m behind the bullet, between it and where the camera would go: the camera comes
// forward to stand just before the board, looking at the bullet, whatever the board is made of
// (ground, steel or wood); a target's face, which the cameras look at closely, does not move it.
TEST_F(BulletTimeTest, AFollowCameraStopsBeforeScenery) {
  Node* board = NewNode("Board");
  board->AddComponent<BoxCollider>()->size = {4, 4, 0.2f};
  board->SetPosition({0, 1.5f, 12});
  bullet->GetNode().SetPosition({0, 1.5f, 10});
  PlaceCamera place(bulletCamera, 1);
  place.Reset(kMuzzle, {}, bullet);
  place.at = {0.2f, 1.5f, 14};
  for (auto [layer, moved] : {std::pair{12, true}, {16, true}, {20, true}, {10, false}}) {
    SCOPED_TRACE(layer);
    board->SetLayer(layer);
    Step();
    place.CameraMove();
    place.KeepOutOfScenery();
    const glm::vec3 camera = bulletCamera->GetNode().Position();
    if (!moved) {
      EXPECT_EQ(camera, place.at);
      continue;
    }
    EXPECT_LT(camera.z, 11.9f) << "before the board's near face";
    EXPECT_GT(camera.z, 11.6f) << "and no nearer the bullet than it must";
    const glm::vec3 toBullet = glm::normalize(bullet->GetNode().Position() - camera);
    EXPECT_GT(glm::dot(bulletCamera->GetNode().Forward(), toBullet), 0.999f);
  }
  // Nothing between: the camera stays where the process put it.
  DestroyNow(board);
  Step();
  place.CameraMove();
  place.KeepOutOfScenery();
  EXPECT_EQ(bulletCamera->GetNode().Position(), place.at);
}

// A process that only shakes.
class ShakeOnly : public ProcessFactoryBase {
 public:
  using ProcessFactoryBase::ProcessFactoryBase;
  bool IsProcessFinish() override { return true; }
  void Reset(glm::vec3, glm::vec3, BulletBase*) override {}
  void CameraMove() override {}
};

TEST_F(BulletTimeTest, AShakeVisitsFourShrinkingAlternatingPoints) {
  ShakeOnly shake(bulletCamera, 1);
  glm::vec3 origin{1, 2, 3}, dir{0, 0, 1};
  shake.InitShakeData(origin, dir);
  std::vector<float> amplitudes{shake.camShakePos.z - origin.z};
  std::vector<bool> goesOn;
  for (int i = 0; i < 4; ++i) {
    goesOn.push_back(shake.CameraShake());
    amplitudes.push_back(shake.camShakePos.z - origin.z);
    EXPECT_FLOAT_EQ(shake.camShakePos.y - origin.y, amplitudes.back());
  }
  float r = amplitudes[0] / 6;
  EXPECT_GE(r, 0.0015f);
  EXPECT_LE(r, 0.002f);
  EXPECT_NEAR(amplitudes[1], -5 * r, 1e-6f);
  EXPECT_NEAR(amplitudes[2], 4 * r, 1e-6f);
  EXPECT_NEAR(amplitudes[3], -3 * r, 1e-6f);
  EXPECT_NEAR(amplitudes[4], amplitudes[3], 1e-9f);  // stopped: the camera stays
  EXPECT_EQ(goesOn, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(bulletCamera->GetNode().Position(), shake.camShakePos);
}

TEST_F(BulletTimeTest, AStepSwitchesOffTheMotionBlurOfTheCamerasFirstChild) {
  MotionBlur* blur = blurCamera->GetNode().AddComponent<MotionBlur>();
  ASSERT_TRUE(blur->Enabled());
  ShakeOnly process(bulletCamera, 1);
  BulletTimeProcessBase step(&process);
  EXPECT_EQ(step.motionBlurScript.Get(), blur);
  EXPECT_FALSE(blur->Enabled());
  EXPECT_TRUE(step.enableMotionBlur);  // the step's own wish, which no follow process reads
  // A camera whose first child carries no effect gives the step none.
  ShakeOnly bare(mainCamera, 1);  // the main camera's first child is the bullet-time camera
  EXPECT_FALSE(BulletTimeProcessBase(&bare).motionBlurScript);
  EXPECT_FALSE(BulletTimeProcessBase(nullptr).motionBlurScript);
}

}  // namespace
}  // namespace brisvane
