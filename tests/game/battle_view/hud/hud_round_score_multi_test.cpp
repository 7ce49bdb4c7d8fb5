/*
 * Drives the two-shooter score pop-up with scores, streaks, sides and shoot-off distances, and
 * covers the round table and a star bar used beside it. The fixture builds a node tree by name,
 * initialises the pop-up once the tree is complete and counts its hide callbacks for the timing
 * test. A score goes in through SetInfo, which updates the shooter's streak, the texts and the
 * fly-to target; ShowRoundScore then plays the pop-up while frames are stepped. Shooter and side
 * are state held by the pop-up, so they are set before the score they apply to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/scores/round_score_multi.h"
#include "game/battle_view/scores/round_table.h"
#include "game/battle_view/scores/set_star_slider.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/single/single_fixture.h"
#include "game/ui/bubble_cell_base.h"

namespace brisvane {
namespace {

using Quality = RoundScore::ShootQuality;

TEST(RoundScoreMultiDistanceTest, ShootOffDistancesKeepThreeDecimalsWithHalvesToEven) {
  struct Case {
    float distance, shown;
  };
  // 0.0625 is 62.5 thousandths and goes down to the even 62, while 0.0635 is 63.5 and goes up to
  // the even 64.
  for (const Case& c : std::vector<Case>{
           {0.12345f, 0.123f}, {0.0625f, 0.062f}, {2.0025f, 2.002f}, {0.0635f, 0.064f}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_FLOAT_EQ(RoundScoreMulti::RoundDistance(c.distance), c.shown);
  }
}

// The battle's pop-up under a panel whose parent holds both fly-to anchors.
class HudRoundScoreMultiTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    RegisterBattleViewClasses();
    // The pop-up is handed no references to its parts, so it depends on these node names and on
    // this nesting, and on Init running after the last of them is in place.
    Node* root = NewNode("UIPlayGame");
    Node* left = NewNode("FlytoPosition", NewNode("Anchor_TopL", root));
    // The left target adds up to -300 + 40 = -260 across. The right anchor stays at the origin,
    // which gives -40. The fly-to test relies on both sums.
    left->Parent()->SetLocalPosition({-300, 0, 0});
    left->SetLocalPosition({40, -100, 0});
    NewNode("FlytoPosition", NewNode("Anchor_TopR", root))->SetLocalPosition({-40, -100, 0});
    Node* node = NewNode("RoundScore", NewNode("Panel", root));
    Node* score = NewNode("Score", node);
    score->AddComponent<BubbleCellPosition>();
    score->AddComponent<BubbleCellScale>();
    score->AddComponent<TweenScale>()->SetEnabled(false);
    label = NewNode("LabScore", score)->AddComponent<UILabel>();
    distance = NewNode("LabScoreDis", score)->AddComponent<UILabel>();
    miss = NewNode("Miss", score)->AddComponent<UISprite>();
    Node* info = NewNode("UI_PlayInfo", NewNode("ScorePraise", node));
    praise = NewNode("InfoPraise", NewNode("InfoPraiseBg", info))->AddComponent<UILabel>();
    line = NewNode("ShotInfo", NewNode("ScoreShot", node))->AddComponent<UILabel>();
    popup = node->AddComponent<RoundScoreMulti>();
    popup->Init();
    popup->OnHideUp = [this] { ++hidden; };
  }
  // Turns seconds into whole frames at 30 a second. The added half rounds to the nearest frame, so
  // 0.7 s gives 21 frames even if the float product lands just below 21.
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }

  RoundScoreMulti* popup = nullptr;
  UILabel *label = nullptr, *distance = nullptr, *line = nullptr, *praise = nullptr;
  UISprite* miss = nullptr;
  // Raised by OnHideUp, so it counts how often the pop-up has gone rather than telling whether it
  // is hidden now.
  int hidden = 0;
};

TEST_F(HudRoundScoreMultiTest, EachShootersStreakPicksItsPraiseOrShotLine) {
  EXPECT_FALSE(popup->GetNode().Find("ScorePraise")->ActiveSelf());
  struct Shot {
    bool self;
    int32_t score;
    Quality quality;
    std::string praise;  // the banner's text key, empty when it is off
  };
  // The two shooters are interleaved to prove that their streaks are separate: the opponent's 10
  // right after ours is Good, not Great, and its later 9 ends its own streak while ours goes on
  // from Perfect to Wonderful.
  const std::vector<Shot> shots = {
      {true, 10, Quality::Good, ""},
      {false, 10, Quality::Good, ""},
      {true, 12, Quality::Great, "Info_Praise_Great"},
      {true, 10, Quality::Perfect, "Info_Praise_Perfect"},
      {false, 9, Quality::Ordinary, ""},
      {true, 10, Quality::Wonderful, "Info_Praise_Wonderful"},
      {true, 10, Quality::Wonderful, "Info_Praise_Wonderful"},
      {true, 9, Quality::Ordinary, ""},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(::testing::Message() << shot.self << " " << shot.score);
    popup->SetIsSelf(shot.self);
    popup->SetInfo(shot.score);
    EXPECT_EQ(shot.self ? popup->Self_Shoot_Quality : popup->Oppo_Shoot_Quality, shot.quality);
    EXPECT_EQ(praise->Enabled(), !shot.praise.empty());
    if (!shot.praise.empty()) EXPECT_EQ(praise->Key(), shot.praise);
    EXPECT_EQ(label->Text(), std::to_string(shot.score));
  }
  // Both streaks opened with a 10, and the 12 came as a second hit, so the bullseye key is still
  // there at the end.
  EXPECT_EQ(line->Key(), "Info_Match_ShotBullseye")
      << "only the streak's first hit writes the line";

  // A miss shows the mark and no number.
  popup->SetInfo(-1);
  EXPECT_TRUE(miss->Enabled());
  EXPECT_FALSE(label->Enabled());
  // The same widgets serve the next shot, so a hit after a miss has to switch the mark off and the
  // number back on.
  popup->SetInfo(4);
  EXPECT_FALSE(miss->Enabled());
  EXPECT_TRUE(label->Enabled());
}

TEST_F(HudRoundScoreMultiTest, TheScoreFliesToTheShootersSideAndAShootOffShowsItsDistance) {
  auto* motion = popup->GetNode().Find("Score")->GetComponent<BubbleCellPosition>().Get();
  popup->SetPlayerPosition(State::PlayerPosition::Left);
  popup->SetInfo(7);
  EXPECT_EQ(motion->go, glm::vec3(-260, 540, 0));
  popup->SetPlayerPosition(State::PlayerPosition::Right);
  popup->SetInfo(7);
  EXPECT_EQ(motion->go, glm::vec3(-40, 540, 0));
  // Center brings no target of its own, so the one set for Right stays.
  popup->SetPlayerPosition(State::PlayerPosition::Center);
  popup->SetInfo(7);
  EXPECT_EQ(motion->go, glm::vec3(-40, 540, 0));

  // The distance takes the number's place: the score label is off although a score of 8 comes with
  // the call.
  popup->SetExtraShootDis(0.0625f, 8);
  EXPECT_EQ(popup->ROUND_SCORE_TYPE, RoundScore::RoundScoreType::Distanse);
  EXPECT_EQ(distance->Text(), "0.062");
  EXPECT_TRUE(distance->Enabled());
  EXPECT_FALSE(label->Enabled());
  EXPECT_FALSE(miss->Enabled());
}

TEST_F(HudRoundScoreMultiTest, AShowWhileShowingIsDroppedAndTheNextWaitsForThePraise) {
  popup->SetInfo(10);
  popup->SetInfo(10);  // Great: the praise holds the pop-up 0.6 s longer
  popup->ShowRoundScore();
  EXPECT_TRUE(popup->GetNode().Find("ScorePraise")->ActiveSelf());
  Wait(0.5f);
  // If this call restarted the pop-up half a second in, the hide would come at about 1.6 s and the
  // check at 1.2 s would count none.
  popup->ShowRoundScore();  // dropped
  Wait(0.7f);
  EXPECT_EQ(hidden, 1) << "hidden once, 1 s and the hide's 0.1 s after the show";
  // The callback comes at about 1.1 s, but the pop-up stays busy for the praise's extra 0.6 s, so
  // isShowing clears between the checks at 1.2 s and 1.9 s.
  EXPECT_TRUE(popup->isShowing);
  Wait(0.7f);
  EXPECT_FALSE(popup->isShowing);
  // Had the dropped show been queued instead, its hide would turn up in these two seconds.
  Wait(2.0f);
  EXPECT_EQ(hidden, 1);
}

TEST_F(HudRoundScoreMultiTest, TheRoundTableFillsFiveRowsAndClosesByScale) {
  Node* node = NewNode("RoundTable");
  node->SetActive(false);
  Node* table = NewNode("ScoreTable", node);
  std::vector<UILabel*> rows;
  for (const char* name : {"1", "2", "3", "4", "5"}) {
    rows.push_back(NewNode(name, table)->AddComponent<UILabel>());
    // A leftover text in each row lets the check after activation prove that opening the table
    // clears it.
    rows.back()->SetText("x");
  }
  auto* round = node->AddComponent<RoundTable>();
  node->SetActive(true);
  for (UILabel* row : rows) EXPECT_EQ(row->Text(), "");
  // Six scores meet five rows: the sixth, 8, is not written anywhere. The miss, -1, is written as
  // 0 and reads the same as a real 0.
  for (int32_t score : {9, -1, 12, 10, 0, 8}) round->SetScore(score);
  std::vector<std::string> texts;
  for (UILabel* row : rows) texts.emplace_back(row->Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"9", "0", "12", "10", "0"}));
  round->SetRoundTableState(false);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(table->LocalScale().x, 0.0f);
}

TEST_F(HudRoundScoreMultiTest, TheOlderStarBarPlacesEachStarAtItsShareOfGold) {
  GameData::Instance().InteractData().SetCurrentStageId(7);  // bronze 10, silver 20, gold 30
  Node* node = NewNode("StarSlider");
  node->SetActive(false);
  node->AddComponent<UISprite>()->SetDimensions(300, 20);
  node->AddComponent<UISlider>();
  Node* bronze = NewNode("BronzeStar", node);
  // Placing the star replaces x alone: 10 / 30 of the 300 wide bar gives 100, while y 7 and z 1
  // are kept.
  bronze->SetLocalPosition({5, 7, 1});
  auto* number = NewNode("NumLabel", bronze)->AddComponent<UILabel>();
  Node* silver = NewNode("SilverStar", node);
  Node* gold = NewNode("GoldenStar", node);
  node->AddComponent<SetStarSlider>();
  node->SetActive(true);
  EXPECT_EQ(bronze->LocalPosition(), glm::vec3(100, 7, 1));
  EXPECT_FLOAT_EQ(silver->LocalPosition().x, 200);
  EXPECT_FLOAT_EQ(gold->LocalPosition().x, 300);
  EXPECT_EQ(number->Text(), "10");
}

}  // namespace
}  // namespace brisvane
