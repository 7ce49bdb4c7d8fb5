// How the aim controller resolves a released shot: which target and ring it strikes, where the
// flight ends, and that the targets set aside for later rays get their own layers back.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/simulate_bullet_result.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/range_fixture.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

// Straight shot rays toward fixed points, one per target, standing in for the bullet's path.
class StraightCamCtl : public SingleCamCtl {
 public:
  // Each direction is the full offset from the eye to its point, not a unit vector, and the first
  // argument plays no part. The order of the points is the order of the rays.
  std::vector<ShotRay> _GetBulletMovRay(glm::vec3, glm::vec3 eyePos) override {
    std::vector<ShotRay> rays;
    for (glm::vec3 point : points) rays.push_back({eyePos, point - eyePos});
    return rays;
  }
  std::vector<glm::vec3> points;
};

// The two-faced target (a face "Rings" scoring 10, 9, 8 out to 0.3 m, a metal frame below it) on a
// stand 50 m down the lane, the ground and a wooden backstop behind it.
class CameraCtlShotTest : public testing::RangeTest {
 protected:
  // The camera node sleeps while its components and target reference are set, so the controller
  // wakes with them in place. The target and its centre are read last, after InitData and a round
  // of frames.
  void SetUp() override {
    RangeTest::SetUp();
    GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Single);
    Node* targets = NewNode("Targets");
    manager = targets->AddComponent<TargetsMgr>();
    TargetsMgr::Shooters shooters;
    shooters.playerPos = {0, 0, 2};
    manager->SetShooters(shooters);
    manager->InitTargets(3, 7, 0, 50, 0, 1, SceneNameUtil::SceneType::SceneValley, 1);
    Node* ground = NewNode("Ground");
    ground->SetLayer(12);
    // The box is 0.2 m thick and centred 0.1 m below zero, so its top face lies exactly at y = 0
    // and stretches from z -50 to 250.
    ground->AddComponent<BoxCollider>()->size = {40, 0.2f, 300};
    ground->SetPosition({0, -0.1f, 100});
    Node* backstop = NewNode("Backstop");
    backstop->SetLayer(20);
    // One metre thick around z 80.5, so shots meet its front face at z 80. It stands on the ground
    // and ends at a height of 6 m.
    backstop->AddComponent<BoxCollider>()->size = {40, 6, 1};
    backstop->SetPosition({0, 3, 80.5f});
    Node* main = NewNode("MainCamera");
    main->SetPosition(kEye);
    main->SetActive(false);
    main->AddComponent<Camera>();
    ctl = main->AddComponent<StraightCamCtl>();
    ctl->Targets = Ref<Node>(targets);
    main->SetActive(true);
    ctl->InitData({0, 0, 0}, nullptr);
    Frames();
    target = manager->GetTargetInfo(0);
    centre = target->RoundObjList()[0]->Position();
  }
  // Gathers the return value and the four out-parameters of one resolved shot. The ring number,
  // ring index and struck target stay on the controller instead, so the tests read both places.
  struct Shot {
    bool canHit;
    glm::vec3 hitPos;
    int hitLayer;
    float hitDis;
    Ref<Node> trsHit;
  };
  // The value-initialised result starts with zeros and an empty node reference, so nothing from an
  // earlier shot can leak into this one. The controller's own fields do carry over until the next
  // call.
  Shot Fire(std::vector<glm::vec3> points) {
    ctl->points = std::move(points);
    Shot shot{};
    shot.canHit =
        ctl->GetEndPosIfCanHitTarget(shot.hitPos, shot.hitLayer, shot.hitDis, shot.trsHit);
    return shot;
  }
  static constexpr glm::vec3 kEye{0, 1.6f, 2};
  TargetsMgr* manager = nullptr;
  StraightCamCtl* ctl = nullptr;
  TargetBase* target = nullptr;
  glm::vec3 centre{0};
};

TEST_F(CameraCtlShotTest, AHitOnTheOwnFaceIsScoredByItsRings) {
  struct Case {
    float offset;  // metres right of the centre
    int ring, index;
  } cases[] = {{0, 10, 0}, {0.15f, 9, 1}, {0.25f, 8, 2}};
  // The index counts rings outwards from the centre, so here it equals 10 minus the score: 0.15 m
  // off centre scores 9 with index 1, and 0.25 m scores 8 with index 2.
  for (const Case& c : cases) {
    Shot shot = Fire({centre + glm::vec3(c.offset, 0, 0)});
    EXPECT_TRUE(shot.canHit) << c.offset;
    EXPECT_EQ(shot.hitLayer, 10);
    EXPECT_EQ(ctl->ringNumber, c.ring) << c.offset;
    EXPECT_EQ(ctl->hitRingNumIndex, c.index) << c.offset;
    EXPECT_EQ(ctl->hitTargetBase.Get(), target);
    ASSERT_TRUE(shot.trsHit);
    EXPECT_EQ(shot.trsHit->Name(), "Rings");
    EXPECT_NEAR(shot.hitPos.x, c.offset, 1e-3f);
    // The hit distance is measured from the face's centre, not from the shooter, so it matches the
    // sideways offset within 2 mm.
    EXPECT_NEAR(shot.hitDis, c.offset, 2e-3f);
  }
  // The aim direction is kept at unit length although the rays handed in are not.
  EXPECT_NEAR(glm::length(ctl->aimDir), 1, 1e-5f);
  EXPECT_EQ(ctl->_vtEyePos, kEye);
}

TEST_F(CameraCtlShotTest, TheFrameStopsTheShotAndTheCameraFindsItFromTheFallback) {
  Node* frame = target->GetNode().Find("Frame").Get();
  ASSERT_NE(frame, nullptr);
  Shot shot = Fire({frame->Position()});
  // The frame belongs to the target but does not score. Ring number and distance both read -1 and
  // no target is recorded, yet the struck node and its layer are still reported.
  EXPECT_FALSE(shot.canHit);
  EXPECT_EQ(shot.hitLayer, 16);
  EXPECT_EQ(ctl->ringNumber, -1);
  EXPECT_EQ(shot.hitDis, -1);
  EXPECT_FALSE(ctl->hitTargetBase);
  ASSERT_TRUE(shot.trsHit);
  EXPECT_EQ(shot.trsHit->Name(), "Frame");
}

TEST_F(CameraCtlShotTest, AMissEndsOnWhatStandsBehindAndEveryNodeKeepsItsLayer) {
  // Three metres to the side clears the target. The ray's point lies level with the face, yet the
  // hit is the backstop about 30 m further on, so the search does not end at that point.
  Shot wide = Fire({centre + glm::vec3(3, 0, 0)});
  EXPECT_FALSE(wide.canHit);
  EXPECT_EQ(wide.hitLayer, 20);
  ASSERT_TRUE(wide.trsHit);
  EXPECT_EQ(wide.trsHit->Name(), "Backstop");

  // Aimed 40 m above the centre, the ray climbs well over the 6 m backstop. With nothing struck,
  // the layer is -1 and the node reference stays empty.
  Shot sky = Fire({centre + glm::vec3(0, 40, 0)});
  EXPECT_FALSE(sky.canHit);
  EXPECT_EQ(sky.hitLayer, -1);
  EXPECT_EQ(ctl->ringNumber, -1);
  EXPECT_FALSE(sky.trsHit);
  EXPECT_NEAR(glm::distance(sky.hitPos, kEye), 60, 1e-3f) << "60 m along the first ray";

  // The ray drops 1.6 m over 28 m, from the eye at z 2, and so meets the ground's top face at z
  // 30.
  Shot ground = Fire({glm::vec3(0, 0, 30)});
  EXPECT_EQ(ground.hitLayer, 12);
  EXPECT_NEAR(ground.hitPos.z, 30, 0.05f) << "the ground ends the flight where it was struck";

  // Set aside for the later rays, then each node got its own layer back.
  EXPECT_EQ(target->GetNode().Find("Frame")->Layer(), 16);
  for (const Ref<Node>& face : target->RoundObjList()) EXPECT_EQ(face->Layer(), 10);
  EXPECT_EQ(manager->TargetObjectTransform(0)->Layer(), 0);
}

TEST_F(CameraCtlShotTest, AStageSendsNothingAndTheRecastSeesEveryLayerButTheIgnoredOne) {
  // In single mode there is no match to report to: the call returns -1 and the sent flag stays
  // down.
  EXPECT_EQ(ctl->SendShootInfo(), -1);
  EXPECT_FALSE(ctl->m_bHadSendShootInfo);

  BulletHitInfo face = CameraCtl::CheckHitPosByRay(kEye, centre);
  EXPECT_TRUE(face.canHit);
  EXPECT_EQ(face.trsHit->Name(), "Rings");
  // Moving the face to layer 2 makes the same ray pass through it and go on to the backstop, which
  // counts as no hit on a target.
  target->RoundObjList()[0]->SetLayer(2);
  BulletHitInfo through = CameraCtl::CheckHitPosByRay(kEye, centre);
  EXPECT_FALSE(through.canHit);
  EXPECT_EQ(through.trsHit->Name(), "Backstop");
  const glm::vec3 up(0, 50, 10);
  BulletHitInfo none = CameraCtl::CheckHitPosByRay(kEye, up);
  EXPECT_FALSE(none.trsHit);
  // When nothing is struck, the position returned is exactly the point asked for, unlike the
  // controller's own search, which ends 60 m out.
  EXPECT_EQ(none.hitPos, up);
}

TEST_F(CameraCtlShotTest, VectorsAreWrittenWithTheirSpacing) {
  // The gaps differ by axis: two spaces before the x value, one before y and three before z. Whole
  // numbers are printed without a decimal point.
  EXPECT_EQ(CameraCtl::Vt3ToString({1.5f, -2, 0.25f}), " x  1.5  y -2   z   0.25");
}

// A front object that keeps the shot messages.
class ShotRecorder : public NetMgr {
 public:
  void SendShootInfoRequest(glm::vec3 camPos, int32_t roundNum, glm::vec3 aim_dir, int32_t duration,
                            int32_t shootNum) override {
    // The values are listed in the order of the struct's members, which is not the order of the
    // parameters. Two vectors and three integers sit side by side, so a swapped pair would compile
    // unnoticed.
    sent.push_back({camPos, aim_dir, roundNum, duration, shootNum});
  }
  struct Shot {
    glm::vec3 camPos, aimDir;
    int32_t roundNum, duration, shootNum;
  };
  std::vector<Shot> sent;
};

TEST_F(CameraCtlShotTest, AMatchShotGoesOutInTheCarriersFrameWithTheRoomsNumbers) {
  auto recorder = std::make_unique<ShotRecorder>();
  // The reference is taken before the pointer is moved away. It stays good because the move hands
  // over ownership and leaves the object where it is on the heap.
  ShotRecorder& shots = *recorder;
  ASSERT_TRUE(TavrinNetWork::SetNetMgr(std::move(recorder)));
  GameData& data = GameData::Instance();
  data.GameStateManager().SetGameMode(State::GameMode::Round);
  data.playSceneData = std::make_shared<PlaySceneData>();
  // Round count 3 supplies the round number. The two listed scores, 9 and 10, mean two shots are
  // done, so the next one is number 2 + 1 = 3.
  data.playSceneData->SetRoomStatus(
      wire::CCRoomStatus::CreateBuilder()
          .SetP1Data(
              wire::CCRoomUserData::CreateBuilder().SetRoundCnt(3).AddScoreList(9).AddScoreList(10))
          .Build());
  // The shot is resolved first because this sets the aim direction that the message then carries.
  Fire({centre});
  EXPECT_EQ(ctl->SendShootInfo(), 3);
  EXPECT_TRUE(ctl->m_bHadSendShootInfo);
  ASSERT_EQ(shots.sent.size(), 1u);
  const ShotRecorder::Shot& shot = shots.sent[0];
  EXPECT_EQ(shot.roundNum, 3);
  EXPECT_EQ(shot.shootNum, 3) << "the shots scored so far, plus this one";
  EXPECT_EQ(shot.aimDir, ctl->aimDir);
  // The eye position travels in the local space of the first target's carrier, while the direction
  // is sent just as the controller holds it.
  const glm::vec3 local = manager->GetTarget(0)->InverseTransformPoint(kEye);
  EXPECT_NEAR(glm::distance(shot.camPos, local), 0, 1e-5f);
  // The game data is a single shared instance, so the mode is put back for whatever runs next.
  data.GameStateManager().SetGameMode(State::GameMode::Single);
}

// In a match the verdict on the shot in flight is kept with its ring index and the side's new
// total; one for another shot, or one after the score was shown, changes nothing.
TEST_F(CameraCtlShotTest, TheServersVerdictIsKeptWithItsRingIndex) {
  using Step = SimulateBulletResult::EuSimulateStep;
  GameData& data = GameData::Instance();
  data.GameStateManager().SetGameMode(State::GameMode::Round);
  data.playSceneData = std::make_shared<PlaySceneData>();
  data.playSceneData->SetRoomStatus(wire::CCRoomStatus::CreateBuilder().Build());
  // The fixture's controller woke in single mode. This second one is woken after the mode became a
  // match, and it has a tracker for its shots.
  Node* node = NewNode("MatchCamera");
  node->SetActive(false);
  node->AddComponent<Camera>();
  StraightCamCtl* match = node->AddComponent<StraightCamCtl>();
  match->Targets = Ref<Node>(&manager->GetNode());
  node->SetActive(true);
  SimulateBulletResult* tracker = match->CurSimulateResult();
  ASSERT_NE(tracker, nullptr) << "a match's controller tracks its shots";
  // The room status holds no scores yet, so this shot gets number 0 + 1 = 1, and only a verdict
  // with that number belongs to it.
  match->SendShootInfo();
  ASSERT_EQ(tracker->ShootNum(), 1);
  // Builds a verdict with a sum of 20 before the shot and ring index 1, so only the shot number
  // and the ring vary.
  const auto verdict = [](int shootNum, int ring) {
    return wire::CCShootResultResponse::CreateBuilder()
        .SetShootNum(shootNum)
        .SetPreShootScoreSum(20)
        .SetShootInfo(
            wire::CCShootInfo::CreateBuilder().SetRingNumber(ring).SetRingIndex(1).SetCanHit(true))
        .Build();
  };
  // Shot 2 is answered while shot 1 is in flight: nothing is stored, and the mismatch is logged
  // with both numbers.
  match->OnGetShootResponse(verdict(2, 10));
  EXPECT_FALSE(match->ShootResultRes());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "cur num: 1  invalid shootNum: 2"),
            errors.end());

  match->OnGetShootResponse(verdict(1, 9));
  ASSERT_TRUE(match->ShootResultRes());
  EXPECT_EQ(match->ShootResultRes()->ShootInfo().RingNumber(), 9);
  EXPECT_EQ(match->hitRingNumIndex, 1);
  // The total is the sum before the shot plus the new ring: 20 + 9 = 29.
  EXPECT_EQ(tracker->TotalScore(), 29);

  // Once the step is finished, even a verdict with the right number is refused. The stored ring
  // stays 9 instead of becoming 5, and the refusal is logged.
  tracker->SetStep(Step::eu_simulate_finish);
  match->OnGetShootResponse(verdict(1, 5));
  EXPECT_EQ(match->ShootResultRes()->ShootInfo().RingNumber(), 9);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "cur shoot msg has already simulate finish"),
            errors.end());
  data.GameStateManager().SetGameMode(State::GameMode::Single);
}

using BulletRowTest = testing::RangeTest;

TEST_F(BulletRowTest, ABulletTakesItsRowOrStaysUnset) {
  Node* node = NewNode("Bullet");
  // The inner call runs first, so the chain is Bullet, Pose, Slug and then Body. The slug is
  // handed to the component by hand before any id is set.
  Node* slug = NewNode("Slug", NewNode("Pose", node));
  Node* body = NewNode("Body", slug);
  auto* bullet = node->AddComponent<BulletBase>();
  bullet->bulletSlug = slug;
  testing::LogCapture log;
  // This id is not taken: the bullet's id stays -1, and the body is neither hidden nor moved.
  bullet->SetID(6002);
  EXPECT_EQ(bullet->GetBulletId(), -1);
  EXPECT_TRUE(body->ActiveSelf());
  bullet->SetID(6001);
  EXPECT_EQ(bullet->GetBulletId(), 6001);
  EXPECT_FALSE(body->ActiveSelf()) << "hidden and parked until a flight";
  EXPECT_EQ(node->Position().y, -1000);
  // Brings the parked bullet back into view before a flight.
  bullet->SetInitBullet();
  EXPECT_TRUE(body->ActiveSelf());
}

}  // namespace
}  // namespace brisvane
