#include <gtest/gtest.h>

#include "engine/render/assets/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/range_fixture.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/target_round_data_store.h"
#include "game/config/assets/assets_file_data_mgr.h"

namespace brisvane {
namespace {

class TargetTest : public testing::RangeTest {
 protected:
  // A target built as the targets manager builds it, standing at 40 m, 1.5 m up.
  TargetBase* Build(const std::string& name, int id) {
    Ref<Node> root = AssetsFileDataMgr::LoadPfb("Target_" + name);
    EXPECT_TRUE(root);
    root->SetPosition({0, 1.5f, 40});
    Ref<TargetBase> target = root->GetComponent<TargetBase>();
    target->SetID(id);
    return target.Get();
  }
  static constexpr glm::vec3 kCentre{0, 1.5f, 40};
};

struct RingCase {
  float x;  // metres right of the face's centre
  int number, index;
  float distance;
};

TEST_F(TargetTest, RingsAreMeasuredFromTheMarkersAndABoundaryScoresOutward) {
  TargetBase* paper = Build("Paper", 1);
  ASSERT_EQ(paper->RoundObjList().size(), 1u);
  EXPECT_EQ(paper->RoundObjList()[0]->Name(), "Rings");
  EXPECT_EQ(paper->Properties()->TargetInfoList()[0].radius,
            (std::vector<float>{0.1f, 0.2f, 0.3f}));
  TargetBase* wide = Build("Wide", 2);
  for (RingCase c : {RingCase{0.05f, 10, 0, 0.05f},
                     {0.1f, 9, 1, 0.1f},        // on the boundary: the outer ring
                     {0.0999996f, 9, 1, 0.1f},  // rounded to six decimals first
                     {0.0999994f, 10, 0, 0.099999f},
                     {0.2999f, 8, 2, 0.2999f},
                     {0.35f, -1, -1, -1}}) {
    int index = 7;
    float distance = 7;
    EXPECT_EQ(paper->CalculateRingVal(kCentre + glm::vec3(c.x, 0, -0.01f), index, distance),
              c.number)
        << c.x;
    EXPECT_EQ(index, c.index) << c.x;
    EXPECT_FLOAT_EQ(distance, c.distance) << c.x;
  }
  int index;
  float distance;
  // An extra score beyond the last boundary takes the band outside it.
  EXPECT_EQ(wide->CalculateRingVal(kCentre + glm::vec3(0, -0.35f, 0), index, distance), 5);
  EXPECT_EQ(index, 3);
}

TEST_F(TargetTest, TheHighestRingOverAllFacesWins) {
  TargetBase* two = Build("Two", 3);
  ASSERT_EQ(two->RoundObjList().size(), 2u);
  int index;
  float distance;
  // 0.06 m from the bull's centre (its second ring, 7) and 0.44 m from the rings (nothing).
  EXPECT_EQ(two->CalculateRingVal(kCentre + glm::vec3(0.44f, 0, 0), index, distance), 7);
  EXPECT_EQ(index, 1);
  EXPECT_FLOAT_EQ(distance, 0.06f);
  // 0.25 m from both centres: 8 on the rings beats nothing on the bull.
  EXPECT_EQ(two->CalculateRingVal(kCentre + glm::vec3(0.25f, 0, 0), index, distance), 8);
  // Both faces score 10 here and there; the first face keeps an equal score.
  EXPECT_EQ(two->CalculateRingVal(kCentre + glm::vec3(0.04f, 0, 0), index, distance), 10);
  EXPECT_FLOAT_EQ(distance, 0.04f);
}

TEST_F(TargetTest, AMissingRingSetLeavesOneFaceFewerAndTheListsPaired) {
  testing::LogCapture log;
  TargetBase* broken = Build("Broken", 4);
  EXPECT_TRUE(log.Has("RoundCfg Dict no contain key 39"));
  ASSERT_EQ(broken->RoundObjList().size(), 1u);
  ASSERT_EQ(broken->Properties()->TargetInfoList().size(), 1u);
  int index;
  float distance;
  EXPECT_EQ(broken->CalculateRingVal(kCentre, index, distance), 10);
}

TEST_F(TargetTest, ATargetWithoutFacesScoresNothing) {
  Ref<Node> root = AssetsFileDataMgr::LoadPfb("Target_Paper");
  Ref<TargetBase> target = root->GetComponent<TargetBase>();
  testing::LogCapture log;
  target->SetID(99);
  EXPECT_TRUE(log.Has("TargetCfg Id 99 Non-Existent"));
  int index;
  float distance;
  EXPECT_EQ(target->CalculateRingVal(root->Position(), index, distance), -1);
  EXPECT_EQ(index, -1);
  float nearest = 0;
  EXPECT_EQ(target->GetNearestRound(glm::vec3(1), nearest), glm::vec3(0));
  EXPECT_EQ(nearest, -1);
}

TEST_F(TargetTest, TheNearestFaceIsTheStrictlyCloserOne) {
  TargetBase* two = Build("Two", 3);
  float nearest;
  glm::vec3 offset = two->GetNearestRound(kCentre + glm::vec3(0.4f, 0.1f, 0), nearest);
  EXPECT_NEAR(offset.x, 0.1f, 1e-5f);
  EXPECT_NEAR(offset.y, -0.1f, 1e-5f);
  EXPECT_NEAR(nearest, glm::length(glm::vec3(0.1f, -0.1f, -0.001f)), 1e-5f);
}

TEST_F(TargetTest, AFlashPulsesSixTimesInTwoSlots) {
  TargetBase* two = Build("Two", 3);
  Node* rings = two->RoundObjList()[0].Get();
  Node* bull = two->RoundObjList()[1].Get();
  Material& material = *rings->GetComponent<MeshRenderer>()->GetMaterial();
  two->FlashingRingNumber(2, rings);
  two->FlashingRingNumber(2, rings);  // already flashing: kept, not restarted
  EXPECT_TRUE(two->IsFlashing(0));
  EXPECT_FALSE(two->IsFlashing(1));
  EXPECT_FLOAT_EQ(material.GetFloat("_RingNumber1"), 2.1f);
  two->FlashingRingNumber(0, bull);
  EXPECT_TRUE(two->IsFlashing(1));
  two->FlashingRingNumber(1, rings);                               // both slots busy: dropped
  two->FlashingRingNumber(1, two->GetNode().Find("Frame").Get());  // no face: dropped
  Frames(3, 0.05f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Range1"), 0.6f);
  // Six pulses, each up and down over ten frames of 0.05 s.
  Frames(56, 0.05f);
  EXPECT_TRUE(two->IsFlashing(0));
  Frames(1, 0.05f);
  EXPECT_FALSE(two->IsFlashing(0));
  EXPECT_EQ(material.GetFloat("_Range1"), 0);
  two->FlashingRingNumber(1, rings);
  EXPECT_TRUE(two->IsFlashing(0)) << "a free slot takes the next flash";
}

TEST_F(TargetTest, TheServersToolWritesEveryTargetsRings) {
  testing::LogCapture log;  // the broken target's missing ring set
  auto* store = NewNode("Store")->AddComponent<TargetRoundDataStore>();
  // Radii are world distances: the bull stands 0.5 m aside, where 0.55 - 0.5 is 0.05000001.
  EXPECT_EQ(store->TableText(),
            "TargetsDataCfg,,,,[sp]\r\n"
            "4,,,,[sp]\r\n"
            "m_Count,m_Id,m_Name,m_Data,[sp]\r\n"
            "1,1,Paper,0_0_0#10_9_8#0_1_2#0.1_0.2_0.3,[sp]\r\n"
            "2,2,Wide,0_0_0#10_9_8_5#0_1_2_3#0.1_0.2_0.3,[sp]\r\n"
            "3,3,Two,0_0_0#10_9_8#0_1_2#0.1_0.2_0.3|0.5_0_0#10_7#0_1#0.05000001_0.15,[sp]\r\n"
            "4,4,Broken,0_0_0#10_9_8#0_1_2#0.1_0.2_0.3,[sp]\r\n");
}

}  // namespace
}  // namespace brisvane
