/*
 * Fires single shots at a target 40 m out and checks what the cast reports: whether a face was
 * hit, the node and layer struck, the ring score and the end point. A shot takes two steps:
 * BulletProperties::GetHitPos computes points from the aim, the wind and the z planes of the
 * seats' targets, then ShotCast::Cast takes those points with the targets in the same order. Shoot
 * wraps both steps, while the last test calls them directly with an aim that has no z. One test
 * leaves the casts aside and follows a bullet's id and visibility.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/collider.h"
#include "game/battle/bullet_base.h"
#include "game/battle/bullet_properties.h"
#include "game/battle/range_fixture.h"
#include "game/battle/shot_cast.h"
#include "game/battle/target_base.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/frame/net_helper.h"

namespace brisvane {
namespace {

// The shooter's eye at the origin, the two-faced target 40 m ahead on its metal frame, the ground
// and a wooden backstop at 70 m.
class ShotCastTest : public testing::RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    target = Target("Two", 3, {0, 1.5f, 40});
    Node* ground = NewNode("Ground");
    ground->SetLayer(12);
    ground->AddComponent<BoxCollider>()->size = {40, 0.2f, 200};
    ground->SetPosition({0, -0.1f, 100});
    Node* backstop = NewNode("Backstop");
    backstop->SetLayer(20);
    backstop->AddComponent<BoxCollider>()->size = {40, 6, 1};
    // The front face lies at 70.5 - 0.5 = 70 m, where a wide shot must end, and the top at 6 m, so
    // a steep shot passes over it.
    backstop->SetPosition({0, 3, 70.5f});
  }
  TargetBase* Target(const std::string& name, int id, glm::vec3 at) {
    Ref<Node> root = AssetsFileDataMgr::LoadPfb("Target_" + name);
    root->SetPosition(at);
    Ref<TargetBase> made = root->GetComponent<TargetBase>();
    made->SetID(id);
    return made.Get();
  }
  // A shot from the eye toward a point, with a wind of `wind` units along +x and anti-wind 1.
  ShotCastResult Shoot(glm::vec3 toward, float wind = 0, std::vector<TargetBase*> seats = {}) {
    // Index 0 is the shooter's own seat, and the planes follow the order of the seats. Reordering
    // one list without the other would pair a target with another target's plane.
    if (seats.empty()) seats = {target};
    std::vector<float> planes;
    for (TargetBase* seat : seats) planes.push_back(seat->GetNode().Position().z);
    glm::vec3 aim = NetHelper::FormatVector3(BulletProperties::Normalized(toward - kEye));
    std::vector<glm::vec3> points =
        BulletProperties::GetHitPos(kEye, aim, wind, {1, 0, 0}, 1, planes, 200, 0);
    return ShotCast::Cast(kEye, aim, points, seats, kEye);
  }
  static constexpr glm::vec3 kEye{0, 1.5f, 0};
  TargetBase* target = nullptr;
};

TEST_F(ShotCastTest, AHitOnTheFaceIsScoredByItsRings) {
  ShotCastResult centre = Shoot({0, 1.5f, 40});
  EXPECT_TRUE(centre.canHit);
  EXPECT_EQ(centre.hitLayer, 10);
  EXPECT_EQ(centre.ringNumber, 10);
  EXPECT_EQ(centre.ringIndex, 0);
  EXPECT_EQ(centre.trsHit->Name(), "Rings");
  EXPECT_NEAR(centre.hitPos.z, 40, 0.011f);
  EXPECT_NEAR(centre.hitPos.x, 0, 1e-4f);

  // Five wind units against an anti-wind of one push the shot four rings' widths: 0.104 m.
  ShotCastResult drifted = Shoot({0, 1.5f, 40}, 5);
  // 0.104 m lies between the boundaries at 0.1 and 0.2 m, so the second band scores: 9, index 1.
  EXPECT_EQ(drifted.ringNumber, 9);
  EXPECT_EQ(drifted.ringIndex, 1);
  EXPECT_NEAR(drifted.hitDis, 0.104f, 2e-4f);
  EXPECT_NEAR(drifted.hitPos.x, 0.104f, 1e-3f);
}

TEST_F(ShotCastTest, TheFrameStopsTheShotAndIsNoScore) {
  // The Rings face ends at 1.5 - 0.5 = 1.0 m and the frame spans 0.5 to 0.9 m, so this aim passes
  // under the face. The frame's front is at 40 + 0.05 - 0.025 = 40.025 m.
  ShotCastResult frame = Shoot({0, 0.7f, 40});
  EXPECT_FALSE(frame.canHit);
  EXPECT_EQ(frame.hitLayer, 16);
  EXPECT_EQ(frame.ringNumber, -1);
  // Sent 60 m on, the end point comes back to the frame with the camera's ray.
  ASSERT_TRUE(frame.trsHit);
  EXPECT_EQ(frame.trsHit->Name(), "Frame");
  EXPECT_NEAR(frame.hitPos.z, 40.025f, 1e-3f);
}

TEST_F(ShotCastTest, AMissEndsOnWhatStandsBehindAndEveryNodeKeepsItsLayer) {
  // The faces reach no farther right than x 0.7. The line goes on to x 3 * 70 / 40 = 5.25 at the
  // backstop, within its half width of 20.
  ShotCastResult wide = Shoot({3, 1.5f, 40});
  EXPECT_FALSE(wide.canHit);
  EXPECT_EQ(wide.hitLayer, 20);
  EXPECT_EQ(wide.ringNumber, -1);
  EXPECT_EQ(wide.trsHit->Name(), "Backstop");
  EXPECT_NEAR(wide.hitPos.z, 70, 1e-3f);

  ShotCastResult sky = Shoot({0, 30, 40});
  EXPECT_FALSE(sky.canHit);
  EXPECT_EQ(sky.hitLayer, -1);
  EXPECT_FALSE(sky.trsHit);
  EXPECT_NEAR(glm::distance(sky.hitPos, kEye), 60, 1e-3f);

  // The target was set aside for the later rays, then each node got its own layer back.
  Node& root = target->GetNode();
  EXPECT_EQ(root.Layer(), 0);
  EXPECT_EQ(root.Find("Frame")->Layer(), 16);
  for (const Ref<Node>& face : target->RoundObjList()) EXPECT_EQ(face->Layer(), 10);
}

TEST_F(ShotCastTest, TheOtherSeatsTargetScoresNothing) {
  TargetBase* other = Target("Paper", 1, {3, 1.5f, 40});
  ShotCastResult result = Shoot({3, 1.5f, 40}, 0, {target, other});
  // The struck face sets canHit, yet the score is 0, not the -1 of a miss, and hitDis is 1000
  // instead of a measured distance. Reading canHit alone does not tell this from a scoring hit.
  EXPECT_TRUE(result.canHit);
  EXPECT_EQ(result.ringNumber, 0);
  EXPECT_EQ(result.hitDis, 1000);
  ShotCastResult own = Shoot({0, 1.5f, 40}, 0, {target, other});
  EXPECT_EQ(own.ringNumber, 10);
}

TEST_F(ShotCastTest, ABulletTakesItsRowOrStaysUnset) {
  Node* node = NewNode("Bullet");
  Node* slug = NewNode("Slug", NewNode("Pose", node));
  Node* body = NewNode("Body", slug);
  auto* bullet = node->AddComponent<BulletBase>();
  bullet->bulletSlug = slug;
  testing::LogCapture log;
  // BulletCfg has no row 6002, so the id stays -1 and the body stays visible. The failed call does
  // not keep the next one from taking row 6001.
  bullet->SetID(6002);
  EXPECT_EQ(bullet->GetBulletId(), -1);
  EXPECT_TRUE(body->ActiveSelf());
  bullet->SetID(6001);
  EXPECT_EQ(bullet->GetBulletId(), 6001);
  EXPECT_FALSE(body->ActiveSelf()) << "hidden and parked until a flight";
  EXPECT_EQ(node->Position().y, -1000);
  bullet->SetInitBullet();
  EXPECT_TRUE(body->ActiveSelf());
}

TEST_F(ShotCastTest, AnAimWithNoZIsAMiss) {
  const glm::vec3 sideways(1, 0, 0);
  const std::array<float, 1> planes{40};
  // An aim with z 0 runs parallel to the plane at z 40, so no finite distance along it reaches the
  // plane. The result must still hold a finite end point, and the faces must have their layer
  // back.
  std::vector<glm::vec3> points =
      BulletProperties::GetHitPos(kEye, sideways, 0, {1, 0, 0}, 1, planes, 200, 0);
  std::array<TargetBase*, 1> seats{target};
  ShotCastResult result = ShotCast::Cast(kEye, sideways, points, seats, kEye);
  EXPECT_FALSE(result.canHit);
  EXPECT_EQ(result.ringNumber, -1);
  EXPECT_EQ(result.hitLayer, -1);
  EXPECT_FALSE(result.trsHit);
  EXPECT_NEAR(result.hitPos.x, 60, 1e-3f) << "60 m along the aim";
  EXPECT_EQ(target->RoundObjList()[0]->Layer(), 10);
}

}  // namespace
}  // namespace brisvane
