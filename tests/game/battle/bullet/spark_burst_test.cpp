/*
 * Builds spark bursts from bare nodes and steps them on the fixture's clock, checking first how a
 * burst shares out its values and then the path of a single spark. The manager's StartSpark deals
 * out angles, delays and durations; the flight test sets those fields by hand and starts the spark
 * itself, so that its end point can be computed. The last test is about a carrier instead, and how
 * it sets its anchor on numbered points.
 */
#include "game/battle/bullet/spark_burst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/paths.h"
#include "engine/render/assets/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/battle_classes.h"
#include "game/battle/carriers/carrier_poker.h"
#include "game/config/config_test_util.h"

namespace brisvane {
namespace {

class SparkBurstTest : public testing::SceneTest {
 protected:
  // A burst root at `at` with `count` sparks, each with a renderer and its own material.
  SparkMgr* Burst(int count, glm::vec3 at = {0, 5, 0}) {
    Node* root = NewNode("Sparks");
    root->SetPosition(at);
    SparkMgr* burst = root->AddComponent<SparkMgr>();
    for (int i = 0; i < count; ++i) {
      Node* spark = NewNode("Spark", root);
      spark->AddComponent<MeshRenderer>()->SetMaterial(std::make_shared<Material>("Unlit"));
      spark->AddComponent<SparkMove>();
    }
    // The manager was added while the root had no sparks yet, so a frame passes before callers
    // read sparkList.
    Frames(1);
    return burst;
  }
};

TEST_F(SparkBurstTest, TwentyFourSparksTakeEveryAngleOnceAndWaitTheirDelays) {
  SparkMgr* burst = Burst(24);
  ASSERT_EQ(burst->sparkList.size(), 24u);
  burst->StartSpark();
  // A set drops duplicates, so 24 sparks can only match the 24 angles from -22 to 24 if no angle
  // is dealt twice.
  std::set<int> angles;
  for (const Ref<SparkMove>& spark : burst->sparkList) {
    angles.insert(static_cast<int>(spark->zAngle));
    EXPECT_GE(spark->delay, 0.0199f);
    EXPECT_LE(spark->delay, 0.1101f);
    EXPECT_GE(spark->duration, 0.1999f);
    EXPECT_LE(spark->duration, 0.4701f);
    EXPECT_FALSE(spark->Flying()) << "each waits for its delay";
  }
  std::set<int> every;
  for (int a = -22; a <= 24; a += 2) every.insert(a);
  EXPECT_EQ(angles, every);
  // 0.12 s is also before the first spark can go out, at a delay of 0.02 plus a duration of 0.2.
  Frames(4, 0.03f);  // past the longest delay
  for (const Ref<SparkMove>& spark : burst->sparkList) EXPECT_TRUE(spark->Flying());
}

TEST_F(SparkBurstTest, ASparkFliesItsArcForItsDurationAndGoesOut) {
  for (float zAngle : {0.0f, 24.0f}) {
    SCOPED_TRACE(zAngle);
    SparkMgr* burst = Burst(1);
    SparkMove& spark = *burst->sparkList[0];
    spark.duration = 0.2f;
    spark.delay = 0;
    spark.zAngle = zAngle;
    spark.StartSpark();
    Frames(1, 0.001f);  // the launch
    ASSERT_TRUE(spark.Flying());
    Frames(10, 0.01f);
    const Material& material = *spark.GetNode().GetComponent<MeshRenderer>()->GetMaterial();
    EXPECT_FLOAT_EQ(material.GetFloat("_YRange"), 2) << "in full after half the flight";
    Frames(11, 0.01f);
    EXPECT_FALSE(spark.Flying());
    EXPECT_FALSE(spark.GetNode().GetComponent<MeshRenderer>()->Enabled());
    // Launched along the root's down turned by zAngle, at a whole speed of 10 to 19 m/s, and
    // pulled down by gravity for 0.2 s.
    const glm::vec3 moved = spark.GetNode().Position() - glm::vec3(0, 5, 0);
    const float a = glm::radians(zAngle);
    // Gravity's share of the drop is half of 9.8 times 0.2 squared, 0.196 m; adding it back leaves
    // the straight launch path. At 10 m/s and 24 degrees that path is 2 m long, 0.813 across and
    // 1.827 down. The frames add up to 0.21 s, so a spark not held to its 0.2 s would miss this.
    const float launched = std::hypot(moved.x, moved.y + 0.196f);
    const float speed = launched / 0.2f;
    EXPECT_NEAR(speed, std::round(speed), 1e-3f);
    EXPECT_TRUE(speed > 9.5f && speed < 19.5f) << speed;
    EXPECT_NEAR(moved.x, std::sin(a) * launched, 1e-3f);
    EXPECT_NEAR(moved.y + 0.196f, -std::cos(a) * launched, 1e-3f);
    EXPECT_NEAR(moved.z, 0, 1e-5f);
  }
}

TEST_F(SparkBurstTest, TheTestCarrierRestsOnItsFirstPoint) {
  Classes::RegisterEngine();
  RegisterBattleClasses();
  Paths::SetContentRoot(brisvane::testing::ContentFolder());
  Node* root = NewNode("Carrier");
  Node* points = NewNode("Points", root);
  // Made in the order 2, 0, 1, 3, so taking the points in child order would put (-1, 0, 0) at
  // index 1 and fail below.
  for (auto [name, at] : {std::pair{"2", glm::vec3(1, 1, 0)},
                          {"0", glm::vec3(-1, 0, 0)},
                          {"1", glm::vec3(1, 0, 0)},
                          {"3", glm::vec3(-1, 1, 0)}}) {
    NewNode(name, points)->SetLocalPosition(at);
  }
  Node* anchor = NewNode("Anchor", root);
  anchor->SetLocalPosition({5, 5, 5});
  CarrierTest* walk = root->AddComponent<CarrierTest>();
  walk->anchor = anchor;
  walk->pointContainer = points;
  Frames(90);
  ASSERT_EQ(walk->pointList.size(), 4u);
  EXPECT_EQ(walk->pointList[1].pos, glm::vec3(1, 0, 0)) << "points in the order of their numbers";
  EXPECT_EQ(anchor->LocalPosition(), glm::vec3(-1, 0, 0));
  // The test makes no such node, so it has to come from the carrier.
  EXPECT_TRUE(root->Find("PokerStand")) << "the card's footing";
}

}  // namespace
}  // namespace brisvane
