/*
 * Checks the carriers that turn or follow a path: windmills, S-shaped swings and the card carrier.
 * Each is wired by hand, with its nodes placed first and then assigned to the component. Where the
 * carrier has an Init it is called next, and SetTarget comes last, since that mounts the target
 * and may turn or place the carrier. The tests then advance the clock, or call Cal with a time
 * directly, and read the anchor's position, the angles and the records sent for a match.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "game/battle/carrier_fixture.h"
#include "game/battle/carriers/carrier_poker.h"
#include "game/battle/carriers/carrier_windmills.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

using Entry = std::tuple<int, std::string>;
// Keeps the order of the records, so a test can compare the whole chain or look at the last one
// alone.
std::vector<Entry> Describe(TargetMoveBase& mover) {
  std::vector<Entry> list;
  for (const wire::CCTargetSubObject& record : mover.GetTargetLayerObject())
    list.emplace_back(record.MoveType(), record.MoveParams());
  return list;
}

class CarrierTurningTest : public testing::CarrierFixture {
 protected:
  // A windmill with blades at 1 m up, down-left and down-right.
  CarrierWindmill* Windmill(float speed, float dir) {
    // The blades are placed and pushed in the order they are to be visited, and all this is done
    // before Init. That order shows in m_strMoveParams and in the path of the anchor.
    Node* root = Tree({"Hub/Anchor", "Hub/Blade0", "Hub/Blade1", "Hub/Blade2"});
    At(root, "Hub/Blade0")->SetLocalPosition({0, 1, 0});
    At(root, "Hub/Blade1")->SetLocalPosition({-0.8f, -0.5f, 0});
    At(root, "Hub/Blade2")->SetLocalPosition({0.8f, -0.5f, 0});
    auto* mill = root->AddComponent<CarrierWindmill>();
    mill->center = At(root, "Hub");
    mill->anchor = At(root, "Hub/Anchor");
    for (const char* blade : {"Hub/Blade0", "Hub/Blade1", "Hub/Blade2"})
      mill->bladesPos.push_back(At(root, blade));
    mill->Init();
    mill->movSpeed = speed;
    mill->movDir = dir;
    mill->SetTarget(NewNode("Target"));
    return mill;
  }
  // A card carrier whose points are made in the order of `names`, at `places`.
  CarrierPoker* Poker(std::vector<std::string> names, std::vector<glm::vec3> places, float speed) {
    // There must be a place for each name. The points are created in the order given, which lets a
    // test hand them over unsorted.
    Node* root = Tree({"Anchor", "Points"});
    for (size_t i = 0; i < names.size(); ++i)
      NewNode(names[i], At(root, "Points"))->SetLocalPosition(places[i]);
    auto* poker = root->AddComponent<CarrierPoker>();
    poker->anchor = At(root, "Anchor");
    poker->pointContainer = At(root, "Points");
    poker->Init();
    poker->movSpeed = speed;
    poker->SetTarget(NewNode("Target"));
    return poker;
  }
};

TEST_F(CarrierTurningTest, WindmillRunsOutAlongEachBladeInTurnWhileItsHubTurns) {
  CarrierWindmill* mill = Windmill(1, 1);
  EXPECT_EQ(mill->m_strMoveParams, "0_1_0,-0.8_-0.5_0,0.8_-0.5_0");
  struct Case {
    float t;
    glm::vec3 at;
  };
  // A blade takes 2 s at speed 1, one out and one back, whatever its length: the second is 0.943 m
  // long and is still reached at t = 3. The round of three takes 6 s, so t = 7 is on the first tip
  // again.
  for (Case c : {Case{1, {0, 1, 0}},
                 {1.5f, {0, 0.5f, 0}},
                 {2, {0, 0, 0}},
                 {3, {-0.8f, -0.5f, 0}},
                 {5, {0.8f, -0.5f, 0}},
                 {7, {0, 1, 0}}}) {
    RunTo(c.t);
    glm::vec3 at = mill->anchor->LocalPosition();
    EXPECT_NEAR(glm::distance(at, c.at), 0, 1e-4f) << "t " << c.t;
  }
  RunTo(10);
  // The hub turns 3 degrees a second, on its own clock and apart from the 6 s round of the blades.
  EXPECT_NEAR(AboutZ(mill->center.Get()), 30, 1e-3f);
  EXPECT_EQ(Describe(*mill),
            (std::vector<Entry>{{7, "0_0_3"}, {8, "0_1_0,-0.8_-0.5_0,0.8_-0.5_0"}}));
}

TEST_F(CarrierTurningTest, WindmillWithANegativeSpeedStaysOnItsBlades) {
  CarrierWindmill* mill = Windmill(-1, 1);
  // At a speed of 1 these times would fall on the first, second, third and again the first blade,
  // each halfway out.
  for (float t : {0.5f, 2.5f, 4.5f, 6.5f}) {
    RunTo(t);
    glm::vec3 at = mill->anchor->LocalPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "t " << t;
    // The longest blade is 1 m, so a point further from the hub has left the blades; the rest is
    // for rounding.
    EXPECT_LE(glm::length(at), 1.0001f) << "t " << t;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(CarrierTurningTest, ThreeTargetWindmillTurnsByFrameNotByClock) {
  Node* root = Tree({"Hub/Anchor"});
  auto* mill = root->AddComponent<CarrierWindmill3Target>();
  mill->center = At(root, "Hub");
  mill->anchor = At(root, "Hub/Anchor");
  mill->movSpeed = 2;
  mill->movDir = 1.5f;
  Node* target = NewNode("Target");
  // The second mount is found by name inside the target, so it has to be there before SetTarget.
  NewNode("Round2", target);
  mill->SetTarget(target);
  EXPECT_EQ(target->Parent(), mill->anchor.Get());
  EXPECT_EQ(mill->anchor2->Name(), "Round2");
  // Ten frames of 2 * 1.5 = 3 degrees make 30, though 5 s go by.
  Frames(10, 0.5f);
  EXPECT_NEAR(AboutZ(mill->center.Get()), 30, 1e-3f) << "3 degrees a frame, however long";
  EXPECT_TRUE(mill->GetTargetLayerObject().empty());
}

TEST_F(CarrierTurningTest, STypeSwingsOverTheUpperArcThenTheLower) {
  Node* root = Tree({"Frame/Arm1", "Frame/Arm2", "Anchor"});
  auto* s = root->AddComponent<CarrierSType>();
  s->center = At(root, "Frame");
  s->center1 = At(root, "Frame/Arm1");
  s->center2 = At(root, "Frame/Arm2");
  s->anchor = At(root, "Anchor");
  s->Init();
  s->movSpeed = 1;
  s->movDir = 2;
  s->SetTarget(NewNode("Target"));
  EXPECT_EQ(s->anchor->Parent(), s->center1.Get());
  struct Case {
    float t, angle, y;
  };
  // The first arc runs 0 to 230 degrees about y = -0.5 and back, a second each way; the second
  // runs 180 to 410 about y = 0.5. The round takes 4 s, so t = 2 is already the start of the
  // second arc and t = 4 that of the first.
  for (Case c :
       {Case{0.5f, 115, -0.5f}, {1, 230, -0.5f}, {2, 180, 0.5f}, {3, 410, 0.5f}, {4, 0, -0.5f}}) {
    RunTo(c.t);
    // AboutZ reads 230 as -130 and 410 as 50, so the angles are compared by their gap round the
    // circle.
    EXPECT_NEAR(AngleGap(AboutZ(s->center1.Get()), c.angle), 0, 1e-2f) << "t " << c.t;
    EXPECT_FLOAT_EQ(s->center1->LocalPosition().y, c.y) << "t " << c.t;
  }
  EXPECT_NEAR(AboutZ(s->center.Get()), 24, 1e-3f) << "3 degrees a second times movDir";
  EXPECT_EQ(Describe(*s),
            (std::vector<Entry>{{9, "0_0_3"}, {10, "0_-0.5_0_0_230,0_0.5_0_180_410"}, {0, ""}}));
}

TEST_F(CarrierTurningTest, SteppedSTypePassesItsTargetFromArmToArm) {
  Node* root = Tree({"Frame/Arm1", "Frame/Arm2", "Anchor"});
  // An odd angle set beforehand shows whether mounting changes the frame.
  At(root, "Frame")->SetLocalEulerAngles({0, 0, 40});
  auto* s = root->AddComponent<CarrierSTypeStatic>();
  s->center = At(root, "Frame");
  s->center1 = At(root, "Frame/Arm1");
  s->center2 = At(root, "Frame/Arm2");
  s->anchor = At(root, "Anchor");
  s->movSpeed = 1;
  s->movDir = 1;
  s->SetTarget(NewNode("Target"));
  EXPECT_NEAR(AboutZ(s->center.Get()), 40, 1e-3f) << "kept with a direction";
  RunTo(0.5f, 0.1f);
  EXPECT_NEAR(AngleGap(AboutZ(s->center1.Get()), 115), 0, 1e-2f);
  EXPECT_EQ(s->anchor->Parent(), s->center1.Get());
  // An arm needs 2 s for its way out and back. The 0.15 s beyond leave room for the frame that
  // notices the return and passes the target on; 4.3 s does the same for the second arm.
  RunTo(2.15f, 0.1f);
  EXPECT_EQ(s->anchor->Parent(), s->center2.Get()) << "the first arm has come back";
  EXPECT_TRUE(s->step2);
  EXPECT_NEAR(glm::dot(s->anchor->Up(), glm::vec3(0, 1, 0)), 1, 1e-4f) << "kept upright";
  RunTo(4.3f, 0.1f);
  EXPECT_EQ(s->anchor->Parent(), s->center1.Get());
  EXPECT_TRUE(s->GetTargetLayerObject().empty());

  // Without a direction the frame takes a random whole angle once.
  Node* other = Tree({"Frame/Arm1", "Frame/Arm2", "Anchor"});
  auto* r = other->AddComponent<CarrierSTypeStatic>();
  r->center = At(other, "Frame");
  r->center1 = At(other, "Frame/Arm1");
  r->anchor = At(other, "Anchor");
  bool turned = false;
  // A random angle of 0 looks like no turn at all, so mounting is tried up to four times until an
  // angle shows.
  for (int i = 0; i < 4 && !turned; ++i) {
    r->SetTarget(NewNode("Target"));
    float angle = AboutZ(r->center.Get());
    EXPECT_NEAR(angle, std::round(angle), 1e-2f);
    turned = std::fabs(angle) > 0.5f;
  }
  EXPECT_TRUE(turned);
}

TEST_F(CarrierTurningTest, CardRunsRoundItsSquareAndOnIntoTheNextLap) {
  CarrierPoker* poker =
      Poker({"0", "1", "2", "3"}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1);
  EXPECT_EQ(poker->anchor->LocalPosition(), glm::vec3(0)) << "on point 0 when mounted";
  struct Case {
    float t;
    glm::vec3 at;
  };
  // The card walks the points backwards: from 0 it goes up to 3, across to 2, down to 1 and back
  // to 0. Four sides of 1 m at 1 m a second make a lap of 4 s.
  for (Case c : {Case{0.5f, {0, 0.5f, 0}},
                 {1.5f, {0.5f, 1, 0}},
                 {2.5f, {1, 0.5f, 0}},
                 {3.5f, {0.5f, 0, 0}},
                 {4, {0, 0, 0}},
                 {4.5f, {0, 0.5f, 0}}}) {
    RunTo(c.t, 0.05f);
    EXPECT_NEAR(glm::distance(poker->anchor->LocalPosition(), c.at), 0, 1e-4f) << "t " << c.t;
  }
  EXPECT_FLOAT_EQ(poker->m_fARoundTotalTime, 4);
  EXPECT_TRUE(poker->CanShoot());
  EXPECT_EQ(Describe(*poker).back(), Entry(6, "0_0_0_1,1_0_0_1,1_1_0_1,0_1_0_1"));
}

TEST_F(CarrierTurningTest, CardTimeOnALapsEndStaysOnThePath) {
  CarrierPoker* poker = Poker({"0", "1", "2"}, {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}}, 1.3f);
  // Cal places the card for a given time, so laps far ahead can be tried without running frames.
  poker->Cal(0.5f);
  float lap = poker->m_fARoundTotalTime;
  // Lap ends and the times a rounding step either side of them: at this speed, from lap 19 on, some
  // wrap to a time past the sum of the segments, and the walk must still end on point 0.
  for (int n = 1; n <= 40; ++n) {
    // The sides of 3, 5 and 4 m make a lap of 12 / 1.3, about 9.23 s. By lap 40 the time is near
    // 369 s, where a rounding step is about 3e-5 s, far less than 1e-3 m of travel.
    float end = lap * static_cast<float>(n);
    for (float t : {std::nextafter(end, 0.0f), end, std::nextafter(end, 1e9f)}) {
      poker->Cal(t);
      glm::vec3 at = poker->anchor->LocalPosition();
      ASSERT_LE(glm::distance(at, glm::vec3(0)), 1e-3f) << "lap " << n << " t " << t;
    }
  }
}

TEST_F(CarrierTurningTest, CardOrdersItsPointsByNumberAndMakesItsSpeedPositive) {
  CarrierPoker* poker = Poker({"2", "10", "1"}, {{2, 0, 0}, {10, 0, 0}, {1, 0, 0}}, -2);
  ASSERT_EQ(poker->pointList.size(), 3u);
  // Sorted as text, "10" would come before "2".
  EXPECT_EQ(poker->pointList[0].pos.x, 1);
  EXPECT_EQ(poker->pointList[1].pos.x, 2);
  EXPECT_EQ(poker->pointList[2].pos.x, 10);
  // A point's speed is one over the length of the side it leaves. Point 1 leaves for point 10,
  // since the walk runs backwards, and that is 9 m.
  EXPECT_FLOAT_EQ(poker->pointList[0].speed, 1.0f / 9);
  EXPECT_EQ(poker->movSpeed, 2);
  RunTo(1);
  EXPECT_NEAR(poker->anchor->LocalPosition().x, 3, 1e-4f) << "2 m a second toward point 10";

  CarrierPoker* still = Poker({"0", "1"}, {{0, 0, 0}, {0, 2, 0}}, 0);
  RunTo(2);
  // A speed of 0 must leave a plain zero here; a NaN from a division would fail this comparison.
  EXPECT_EQ(still->anchor->LocalPosition(), glm::vec3(0));
}

}  // namespace
}  // namespace brisvane
