/*
 * Checks the arithmetic of a shot's path and then the flight that follows it. The ShotPath tests
 * call static functions with plain numbers: drift by wind, deviation beyond the valid range,
 * rounding and flight speed. The FlightTest cases move a real BulletBase with StarMove, step it
 * with Frames and read its progress, while the registered callback collects each reported end in a
 * list. Frames are a thirtieth of a second, so the expected times decide how many to run.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/scene_fixture.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/bullet_properties.h"

namespace brisvane {
namespace {

constexpr glm::vec3 kEye{0, 1.6f, 0};
constexpr glm::vec3 kAhead{0, 0, 1};
constexpr glm::vec3 kEast{1, 0, 0};

struct PathCase {
  const char* what;
  glm::vec3 dir;
  // Only the wind above anti moves the point, by 0.026 for each unit of excess: 1.1 against 1
  // gives 0.0026.
  float wind, anti;
  glm::vec3 windDir;
  float plane, valid, offsetDegree;
  glm::vec3 point;
  // The deviation in rings of 0.026 each. With offsetDegree at 0 the deviation is the square of
  // the distance beyond valid over 50: one metre too far gives 0.0004, or 0.01538 rings.
  float offRing;
};

TEST(ShotPath, DriftsByWindBeyondAntiWindAndDeviatesBeyondTheValidRange) {
  // In the worked example the aim alone reaches x = 0.500025 at 50 m, two units of excess wind add
  // 0.052, and 1.36991 rings add 0.035618, which makes 0.587643. With no wind direction, the
  // deviation of (40 / 50)^2 = 0.64 still counts as 24.6 rings, but the point stays put because
  // there is no direction to move it in.
  const PathCase cases[] = {
      {"the worked example",
       {0.01f, 0, 0.99995f},
       3,
       1,
       kEast,
       50,
       40,
       10,
       {0.587643f, 1.6f, 50},
       1.36991f},
      {"wind equal to the anti-wind", kAhead, 1, 1, kEast, 50, 100, 0, {0, 1.6f, 50}, 0},
      {"wind 0.1 above it", kAhead, 1.1f, 1, kEast, 50, 100, 0, {0.0026f, 1.6f, 50}, 0},
      {"a wind direction of any length",
       kAhead,
       2,
       1,
       {0, 0, -4},
       50,
       100,
       0,
       {0, 1.6f, 49.974f},
       0},
      {"no wind direction", kAhead, 3, 1, glm::vec3(0), 50, 10, 0, {0, 1.6f, 50}, 24.615385f},
      {"exactly the valid distance", kAhead, 0, 1, kEast, 50, 50, 0, {0, 1.6f, 50}, 0},
      {"a metre beyond it", kAhead, 0, 1, kEast, 51, 50, 0, {0.0004f, 1.6f, 51}, 0.0153846f},
  };
  for (const PathCase& c : cases) {
    const std::array<float, 1> planes{c.plane};
    std::vector<glm::vec3> points = BulletProperties::GetHitPos(
        kEye, c.dir, c.wind, c.windDir, c.anti, planes, c.valid, c.offsetDegree);
    ASSERT_EQ(points.size(), 1u) << c.what;
    // Floats near 50 lie about 3.8e-6 apart, so at this tolerance the z of these points must match
    // to the last bit.
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(points[0][axis], c.point[axis], 1.5e-6f) << c.what << " axis " << axis;
    EXPECT_NEAR(BulletProperties::GetOffRing(kEye, c.dir, c.wind, c.windDir, c.anti, c.plane,
                                             c.valid, c.offsetDegree),
                c.offRing, 1e-5f)
        << c.what;
  }
}

TEST(ShotPath, EveryPointIsRoundedToSixDecimals) {
  const std::array<float, 3> planes{33.3f, 71.7f, 108.9f};
  std::vector<glm::vec3> points = BulletProperties::GetHitPos(
      {0.123457f, 1.65432f, 0.3f}, BulletProperties::Normalized({0.0123f, 0.0071f, 1}), 4.3f,
      {1, 0, 0.3f}, 1.2f, planes, 40, 7);
  ASSERT_EQ(points.size(), 3u);
  for (const glm::vec3& p : points) {
    for (int axis = 0; axis < 3; ++axis) {
      // A value rounded to six decimals becomes a whole number when scaled by a million.
      float scaled = p[axis] * 1e6f;
      EXPECT_EQ(scaled, std::round(scaled)) << p[axis];
    }
  }
}

TEST(ShotPath, AnAimThatDoesNotGoForwardMeetsNoPlane) {
  const std::array<float, 1> planes{50};
  // The planes lie ahead on z, so a direction whose z is 0 or negative never reaches one. The
  // answer is then an empty list and 0 rings.
  for (glm::vec3 dir : {kEast, glm::vec3(0, 0.2f, -1), glm::vec3(0, 1, 0)}) {
    EXPECT_TRUE(BulletProperties::GetHitPos(kEye, dir, 3, kEast, 1, planes, 10, 0).empty());
    EXPECT_EQ(BulletProperties::GetOffRing(kEye, dir, 3, kEast, 1, 50, 10, 0), 0);
  }
}

TEST(ShotPath, FlightSpeedFallsWithDistanceAndRisesWithPower) {
  struct Case {
    float distance, power, factor, seconds;
  };
  // At full power the factor falls evenly from 0.3 at 5 m to 0.05 at 110 m and stays there. Power
  // scales it from a half at 0 to the whole at 1: at 57.5 m it is 0.175, and power 0.5 takes three
  // quarters of that, 0.13125.
  for (Case c : {Case{5, 1, 0.3f, 1 / 3.0f},
                 {110, 1, 0.05f, 2},
                 {300, 1, 0.05f, 2},
                 {110, 0, 0.025f, 4},
                 {57.5f, 0.5f, 0.13125f, 0.7619048f}}) {
    float factor = BulletBase::CalSpeedFactor(c.distance, c.power);
    EXPECT_NEAR(factor, c.factor, 1e-6f) << c.distance << " m at " << c.power;
    EXPECT_NEAR(1 / (factor * 10), c.seconds, 1e-5f);
  }
}

// A bullet flying on the fake clocks.
class FlightTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    slug = NewNode("Slug", NewNode("Bullet"));
    bullet = slug->Parent()->AddComponent<BulletBase>();
    muzzle = NewNode("Muzzle");
    muzzle->SetPosition({0.2f, 1.4f, 0.5f});
    face = NewNode("Face");
    face->SetLayer(10);
    // Every report is kept, so comparing the whole list also shows that an end was reported once
    // only.
    bullet->RegisterHitEvent(slug, {},
                             [this](Node* hit, int ring) { ended.emplace_back(hit, ring); });
  }
  Node* slug = nullptr;
  Node* muzzle = nullptr;
  Node* face = nullptr;
  BulletBase* bullet = nullptr;
  std::vector<std::pair<Node*, int>> ended;
};

TEST_F(FlightTest, TwoPlanesGiveTwoPointsAndTheFirstSetsTheDeviation) {
  // The far plane comes first on purpose: points keep the order given, and the ring deviation is
  // taken from the first plane, not the nearest.
  const std::array<float, 2> planes{60, 45};
  std::vector<glm::vec3> points = bullet->GetHitPoint(kEye, kAhead, 1, kEast, 1, planes, 40, 0);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(points[0].x, 0.16f, 1e-6f);  // (20 / 50)^2
  EXPECT_NEAR(points[1].x, 0.01f, 1e-6f);  // (5 / 50)^2
  EXPECT_NEAR(bullet->OffRing(), 0.16f / 0.026f, 1e-4f);
}

TEST_F(FlightTest, FliesStraightToTheEndAndReportsIt) {
  const glm::vec3 end(0.2f, 1.4f, 50.5f);  // 50 m on
  bullet->StarMove(muzzle, end, nullptr, 10, 100, true, true, EuFollowType::eu_fast_follow, 3, face,
                   true);
  EXPECT_TRUE(bullet->IsBulletMoving());
  EXPECT_NEAR(bullet->BulletMoveTotalTime(), 1 / (10 * (45 * -0.25f / 105 + 0.3f)), 1e-6f);
  // The end shown lies 0.05 past the real one, along the flight.
  EXPECT_NEAR(bullet->DisplayEndPos().z, 50.55f, 1e-5f);
  EXPECT_NEAR(glm::dot(slug->Parent()->Up(), glm::vec3(0, 0, 1)), 1, 1e-5f)
      << "up along the flight";
  // Eight frames are about 0.267 s, roughly half of the flight, so the bullet must still be under
  // way.
  Frames(8);
  EXPECT_NEAR(slug->Parent()->Position().z, 0.5f + 50 * bullet->BulletMovePercent(), 1e-4f);
  EXPECT_TRUE(ended.empty());
  Frames(8);  // 0.533 s, past the 0.5185 s of the flight
  EXPECT_FALSE(bullet->IsBulletMoving());
  EXPECT_EQ(bullet->BulletMovePercent(), 1);
  EXPECT_FALSE(slug->ActiveSelf());
  EXPECT_EQ(ended, (std::vector<std::pair<Node*, int>>{{face, 3}}));
}

TEST_F(FlightTest, AMissFliesAtFullPowerWhateverTheGuns) {
  // The power is 10 in both calls, but the miss flies as if it were 100: a factor of about 0.169
  // at 60 m, against 0.093 for the hit.
  bullet->StarMove(muzzle, {0.2f, 1.4f, 60.5f}, nullptr, 12, 10, true, false,
                   EuFollowType::eu_miss_target, -1, nullptr, true);
  EXPECT_FLOAT_EQ(bullet->SpeedFactor(), BulletBase::CalSpeedFactor(60, 1));
  bullet->StarMove(muzzle, {0.2f, 1.4f, 60.5f}, nullptr, 10, 10, true, true,
                   EuFollowType::eu_fast_follow, 0, face, true);
  EXPECT_FLOAT_EQ(bullet->SpeedFactor(), BulletBase::CalSpeedFactor(60, 0.1f));
}

TEST_F(FlightTest, ACorrectedEndKeepsTheFlightsStartAndSpeed) {
  bullet->StarMove(muzzle, {0.2f, 1.4f, 30.5f}, nullptr, 10, 60, true, true,
                   EuFollowType::eu_great_follow, 1, face, true);
  Frames(5);
  float factor = bullet->SpeedFactor(), progress = bullet->BulletMovePercent();
  // The false after the power marks a correction to the running flight: the end and the ring are
  // replaced, while the new power of 100 is ignored.
  bullet->StarMove(muzzle, {0.3f, 1.4f, 30.5f}, nullptr, 10, 100, false, true,
                   EuFollowType::eu_great_follow, 2, face, true);
  EXPECT_EQ(bullet->SpeedFactor(), factor);
  EXPECT_EQ(bullet->BulletMovePercent(), progress);
  EXPECT_EQ(bullet->StartMovePos(), muzzle->Position());
  EXPECT_EQ(bullet->EndMovePos(), glm::vec3(0.3f, 1.4f, 30.5f));
  // The flight takes about 0.52 s, so 30 more frames finish it. Only the corrected ring, 2, is
  // reported.
  Frames(30);
  EXPECT_EQ(ended, (std::vector<std::pair<Node*, int>>{{face, 2}}));
}

TEST_F(FlightTest, HoleSlotsTurnOverAfterFiveFlights) {
  int first = bullet->HoleSlot();
  for (int i = 0; i < 5; ++i) {
    // No frames run between the calls, so the slot moves on when a flight starts, not when it
    // lands.
    bullet->StarMove(muzzle, {0, 1, 20}, nullptr, 10, 100, true, true, EuFollowType::eu_fast_follow,
                     0, face, true);
    EXPECT_EQ(bullet->HoleSlot() == first, i == 4) << i;
  }
}

}  // namespace
}  // namespace brisvane
