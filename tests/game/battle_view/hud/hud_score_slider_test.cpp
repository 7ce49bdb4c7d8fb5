/*
 * Checks the score bar that places three stars along its width and sweeps towards a new total when
 * points are added. Init fixes the thresholds and star positions, AddScore starts a one-second
 * sweep, and stepping frames moves the slider and the number and lights the stars that are passed.
 * The tests read the stars through node lists whose order matters: marker, lit image, label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/canvas/canvas_controls.h"
#include "engine/widgets/canvas/canvas_widgets.h"
#include "engine/widgets/ui_label.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/scores/score_slider.h"
#include "game/single/single_fixture.h"

namespace brisvane {
namespace {

// A score bar 300 units wide with three stars, each a marker, a lit image and a threshold label.
class HudScoreSliderTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    RegisterBattleViewClasses();
    Node* node = NewNode("ScoreBar");
    node->AddComponent<CanvasImage>()->SetWidth(300);
    bar = node->AddComponent<ScoreSlider>();
    bar->SliderScoreProgress = NewNode("Slider", node)->AddComponent<CanvasSlider>();
    bar->TextScoreNo = NewNode("Score", node)->AddComponent<UILabel>();
    bar->ObjBronze = Star("Bronze");
    bar->ObjSilver = Star("Silver");
    bar->ObjGold = Star("Gold");
    // The thresholds go in from gold down to bronze: 90, 60, 30. With gold at the full 300 units,
    // bronze lands at 30 / 90 * 300 = 100 and silver at 200.
    bar->Init(90, 60, 30, 0);
  }
  // Needs bar to be set, because the marker is parented to its node. The lit image starts
  // inactive, so finding it active later means that the sweep switched it on.
  std::vector<Ref<Node>> Star(const std::string& name) {
    Node* marker = NewNode(name, &bar->GetNode());
    Node* lit = NewNode(name + "Lit", marker);
    lit->SetActive(false);
    Node* label = NewNode(name + "Label", marker);
    label->AddComponent<UILabel>();
    return {marker, lit, label};
  }
  static bool Lit(const std::vector<Ref<Node>>& star) { return star[1]->ActiveSelf(); }
  static std::string Threshold(const std::vector<Ref<Node>>& star) {
    return star[2]->GetComponent<UILabel>()->Text();
  }

  ScoreSlider* bar = nullptr;
};

TEST_F(HudScoreSliderTest, MarkersSitAtTheirShareOfTheGoldScore) {
  EXPECT_FLOAT_EQ(bar->ObjBronze[0]->LocalPosition().x, 100);
  EXPECT_FLOAT_EQ(bar->ObjSilver[0]->LocalPosition().x, 200);
  EXPECT_FLOAT_EQ(bar->ObjGold[0]->LocalPosition().x, 300);
  EXPECT_EQ(Threshold(bar->ObjBronze), "30");
  EXPECT_EQ(Threshold(bar->ObjGold), "90");
}

TEST_F(HudScoreSliderTest, ASweepLightsEachStarOncePassedAndCountsUp) {
  bar->AddScore(-5);
  // Longer than a full sweep, so a change caused by the negative score would have shown by now.
  Frames(40);
  EXPECT_EQ(bar->totalScore, 0) << "a negative score adds nothing";

  bar->AddScore(40);
  Frames(15);  // half a second of a one-second sweep
  // Halfway through the sweep from 0 to 40 the number is 20, still short of bronze at 30.
  EXPECT_EQ(bar->TextScoreNo->Text(), "20");
  EXPECT_FALSE(Lit(bar->ObjBronze));
  Frames(16);
  EXPECT_EQ(bar->TextScoreNo->Text(), "40");
  EXPECT_TRUE(Lit(bar->ObjBronze));
  EXPECT_FALSE(Lit(bar->ObjSilver));

  // Bronze is switched off by hand to see whether the second sweep, which starts above its
  // threshold, lights it again.
  bar->ObjBronze[1]->SetActive(false);
  bar->AddScore(60);  // past gold: the bar stops there and the label shows the total
  Frames(40);
  EXPECT_TRUE(Lit(bar->ObjSilver));
  EXPECT_TRUE(Lit(bar->ObjGold));
  EXPECT_FALSE(Lit(bar->ObjBronze)) << "a star is lit once";
  // The slider counts in points and stops at gold's 90, while the label goes on to 40 + 60 = 100.
  EXPECT_FLOAT_EQ(bar->SliderScoreProgress->GetValue(), 90);
  EXPECT_EQ(bar->TextScoreNo->Text(), "100");
}

}  // namespace
}  // namespace brisvane
