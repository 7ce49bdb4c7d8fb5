/*
 * Checks the streak rule on its own, then the single-player pop-up together with the stage display
 * that owns the round counter. A shot enters through OnShootScore, the pop-up shows it, and once
 * the pop-up has gone the stage moves to the next round or ends. The streak test of the texts
 * skips the stage and calls SetInfo on the pop-up directly. Display and pop-up point at each
 * other, and both links are set before the display initialises its components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/scores/round_score_single.h"
#include "game/single/single_fixture.h"

namespace brisvane {
namespace {

using Quality = RoundScore::ShootQuality;

TEST(RoundScoreStreakTest, TopRingHitsRaiseTheStreakAndOtherScoresResetIt) {
  struct Case {
    std::vector<int32_t> scores;
    // When true, a 0 leaves the streak where it was, so 10, 0, 10 gives Good, Good, Great. When
    // false, the 0 resets it and the last 10 is Good again.
    bool keepOnMiss;
    // Holds one quality for each score. The loop indexes it without a bounds check, so both lists
    // need the same length.
    std::vector<Quality> qualities;
  };
  // A 12 raises the streak just as a 10 does, and Wonderful is the ceiling: six 12s reach it on
  // the fourth shot and stay there.
  const std::vector<Case> cases = {
      {{10, 12, 10, 10, 9},
       false,
       {Quality::Good, Quality::Great, Quality::Perfect, Quality::Wonderful, Quality::Ordinary}},
      {{10, 0, 10}, true, {Quality::Good, Quality::Good, Quality::Great}},
      {{10, 0, 10}, false, {Quality::Good, Quality::Ordinary, Quality::Good}},
      {{12, 12, 12, 12, 12, 12},
       false,
       {Quality::Good, Quality::Great, Quality::Perfect, Quality::Wonderful, Quality::Wonderful,
        Quality::Wonderful}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.scores));
    Quality quality = Quality::Ordinary;
    for (size_t i = 0; i < c.scores.size(); ++i) {
      // The caller carries the streak: each result is the input for the next shot, starting from
      // Ordinary.
      quality = RoundScore::NextQuality(quality, c.scores[i], c.keepOnMiss);
      EXPECT_EQ(quality, c.qualities[i]) << "shot " << i;
    }
  }
}

// A stage display with its score pop-up: a score part, a shot line, a praise and a missed mark.
class HudRoundScoreTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    RegisterBattleViewClasses();
    OpenStage(7);  // bronze 10, silver 20, gold 30
    popup = NewNode("RoundScore", stage_)->AddComponent<RoundScoreSingle>();
    // This is one half of the two-way link; hud->roundScoreSingle below is the other.
    popup->_UISingleGame = hud;
    popup->ShowupObjScore = Part("Score", scoreText);
    popup->ShowupObjShot = Part("Shot", shotText);
    popup->ShowupObjScorePraise = Part("Praise", praiseText);
    missed = NewNode("Missed", stage_);
    missed->SetLocalScale(glm::vec3(0));
    popup->ShowupObjMissed = missed;
    hud->roundScoreSingle = popup;
    hud->TextRoundNo = NewNode("Round", stage_)->AddComponent<UILabel>();
    hud->InitAllComponents();
  }

  // Builds one pop-up part and hands its label back through text. The scaled node comes first in
  // the list, so index 0 is the one whose scale the tests read. It starts at zero scale, as a part
  // that is not showing.
  std::vector<Ref<Node>> Part(const std::string& name, UILabel*& text) {
    Node* scaled = NewNode(name, stage_);
    scaled->SetLocalScale(glm::vec3(0));
    text = NewNode(name + "Text", scaled)->AddComponent<UILabel>();
    return {scaled, &text->GetNode()};
  }
  std::string Round() { return std::string(hud->TextRoundNo->Text()); }
  // Steps at 60 frames a second, passing the step explicitly, with the count rounded to the
  // nearest frame.
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

  RoundScoreSingle* popup = nullptr;
  Node* missed = nullptr;
  UILabel *scoreText = nullptr, *shotText = nullptr, *praiseText = nullptr;
};

TEST_F(HudRoundScoreTest, EachPopUpMovesTheStageOnOnceAfterItHasGone) {
  hud->OnShootScore(7);
  Wait(0.5f);
  EXPECT_EQ(scoreText->Text(), "7");
  // The score part rests at an uneven scale, 1.3 by 1.2, unlike the missed mark, which rests at 1.
  EXPECT_FLOAT_EQ(popup->ShowupObjScore[0]->LocalScale().x, 1.3f);
  EXPECT_FLOAT_EQ(popup->ShowupObjScore[0]->LocalScale().y, 1.2f);
  // This reaches 1.9 s after the shot and the next wait reaches 2.1 s, so the round has to change
  // between the two.
  Wait(1.4f);
  EXPECT_EQ(Round(), "1/5") << "the stage moves on only once the pop-up has gone";
  Wait(0.2f);
  EXPECT_EQ(Round(), "2/5");
  EXPECT_FLOAT_EQ(popup->ShowupObjScore[0]->LocalScale().x, 0.0f);
  EXPECT_FALSE(popup->ShowupObjScore[0]->ActiveSelf()) << "popped out, the part is put away";

  // A miss shows the missed mark and moves on the same way; the first pop-up calls nothing more.
  hud->OnShootScore(-1);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(missed->LocalScale().x, 1.0f);
  Wait(1.4f);
  EXPECT_EQ(Round(), "2/5");
  Wait(0.2f);
  EXPECT_EQ(Round(), "3/5");
  EXPECT_FLOAT_EQ(missed->LocalScale().x, 0.0f);
  EXPECT_FALSE(missed->ActiveSelf());
  // A callback left over from either pop-up would push the round past 3 during this wait.
  Wait(5.0f);
  EXPECT_EQ(Round(), "3/5");
  EXPECT_FALSE(hud->Ended());
}

TEST_F(HudRoundScoreTest, TheLastShotsPopUpEndsTheStage) {
  for (int shot = 0; shot < 3; ++shot) {
    hud->OnShootScore(10);
    Wait(0.5f);
    // This holds on the third shot too, although it brings the total to 30, the gold score: the
    // end waits for the pop-up to go.
    EXPECT_FALSE(hud->Ended());
    // With the 0.5 s above, each shot gets 2.2 s, enough for its pop-up to finish before the next
    // one.
    Wait(1.7f);
  }
  EXPECT_TRUE(hud->Ended());  // gold on the third shot
  EXPECT_TRUE(ResultShown());
  // Three shots were fired, yet the reward receives 4.
  EXPECT_EQ(reward->Rounds, 4);
}

TEST_F(HudRoundScoreTest, TheShotLineAndThePraiseFollowTheStreak) {
  struct Step {
    int32_t score;
    std::string shot, praise;  // the keys of the texts shown after this shot
    float shotScale, praiseScale;
  };
  // The first hit writes the shot line and no praise. The later 10s raise the praise and leave the
  // line's key from the 12 in place.
  const std::vector<Step> steps = {
      {12, "Info_PlayGame_ShotHead", "", 1, 0},
      {10, "Info_PlayGame_ShotHead", "Info_Praise_Great", 1, 1},
      {10, "Info_PlayGame_ShotHead", "Info_Praise_Perfect", 1, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.score);
    popup->SetInfo(step.score);
    EXPECT_EQ(shotText->Key(), step.shot);
    EXPECT_EQ(praiseText->Key(), step.praise);
    EXPECT_EQ(scoreText->Text(), std::to_string(step.score));
    Wait(0.3f);
    EXPECT_FLOAT_EQ(popup->ShowupObjShot[0]->LocalScale().x, step.shotScale);
    EXPECT_FLOAT_EQ(popup->ShowupObjScorePraise[0]->LocalScale().x, step.praiseScale);
  }
  // A ring below 10 ends the streak and writes no line.
  popup->SetInfo(9);
  EXPECT_EQ(popup->Self_Shoot_Quality, Quality::Ordinary);
  EXPECT_EQ(scoreText->Text(), "9");
  // The old key survives the end of the streak, so the key alone does not tell whether a praise is
  // on screen.
  EXPECT_EQ(praiseText->Key(), "Info_Praise_Perfect");
}

}  // namespace
}  // namespace brisvane
