/*
 * Checks tweens started from code through Tweens, the easing curves, and the tweener components
 * that carry their own start and end. The tests run whole frames of a thirtieth of a second, so 15
 * frames are half a second, and compare the values reached. Note writes down what happens and Take
 * returns and empties those notes, which is how the order of completions is seen. A tween from
 * code reads its start value at its first step, and it ends without completing when its target
 * dies.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tween_widgets.h"
#include "engine/motion/tweener.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_fixture.h"
#include "engine/widgets/ui_label.h"

namespace brisvane::testing {
namespace {

using Tweening = SceneTest;

// Runs beside a tween that ends in the same frame, to show which of the two comes first.
Routine WaitThenNote(float seconds) {
  co_await Seconds(seconds);
  Note("wait over");
}

TEST_F(Tweening, StartsFromTheValueAtItsFirstStepAndCompletesBeforeAnEqualWait) {
  Probe* owner = NewProbe("Owner");
  owner->quiet = true;
  float value = 0;
  Tweens::Float(
      owner, [&] { return value; }, [&](float v) { value = v; }, 10, 1)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear)
      .OnComplete(owner, [] { Note("complete"); });
  // Empties the notes made so far, so the later checks see only what follows.
  Take();
  Frames(3);
  value = 4;   // changed before the delay ends: the tween starts here
  Frames(12);  // 0.5 s
  EXPECT_FLOAT_EQ(value, 4);
  // Half of the way from 4 to 10 is 7; a start read when the tween was made would have given 5.
  Frames(15);
  EXPECT_NEAR(value, 7, 1e-4);
  // The tween has 15 frames left and so does this wait: nothing may happen in the first 14, and
  // the last must complete the tween before the wait ends.
  owner->StartRoutine(WaitThenNote(0.5f));
  Frames(14);
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_THAT(Take(), ::testing::ElementsAre("complete", "wait over"));
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, TheLaterTweenWritesLastAndTweensDieWithTheirTarget) {
  Probe* owner = NewProbe("Owner");
  owner->quiet = true;
  Take();
  Node* node = NewNode("Moved");
  Tweens::MoveLocal(*node, {10, 0, 0}, 1).SetEase(Ease::Linear);
  Tweens::MoveLocal(*node, {-10, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(15);
  // The second started where the first had put the node at its first step, a frame in.
  const float start = 10.0f / 30;
  // The second tween runs from 1/3 to -10, so half way it is at 1/3 - 10.33 * 0.5, about -4.83.
  // The first tween writes in the same frames, but earlier, and is overwritten.
  EXPECT_NEAR(node->LocalPosition().x, start + (-10 - start) * 0.5f, 1e-4);
  Tweens::Scale(*node, glm::vec3(2), 1).OnComplete(owner, [] { Note("complete"); });
  Destroy(node);
  // Longer than the tween would have lasted, so a completion that still came would be noted.
  Frames(40);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // A completion whose owner died is dropped; killing with completion jumps to the end.
  Node* other = NewNode("Other");
  Probe* gone = NewProbe("Gone");
  Tweens::Scale(*other, glm::vec3(3), 1).OnComplete(gone, [] { Note("gone complete"); });
  Tweens::MoveLocal(*other, {0, 5, 0}, 1).OnComplete(owner, [] { Note("killed complete"); });
  Destroy(&gone->GetNode());
  Frames(1);
  Take();
  // Both tweens count, though one has lost the owner of its completion: a tween lives as long as
  // its target. Both values jump to their ends, but only the living owner's completion is called.
  EXPECT_EQ(Tweens::Kill(other, true), 2);
  EXPECT_EQ(other->LocalScale(), glm::vec3(3));
  EXPECT_EQ(other->LocalPosition(), glm::vec3(0, 5, 0));
  EXPECT_THAT(Take(), ::testing::ElementsAre("killed complete"));
}

TEST_F(Tweening, RotationsTurnTheShortestWayAndEndOnTheAngles) {
  // From 350 degrees of yaw to 0, and from 10 to 340 with a pitch: ten and thirty degrees of turn.
  struct Case {
    glm::vec3 from, to, halfway;
  };
  // From 10 to 340 the short way is 30 degrees back, not 330 forward, so half way is 10 - 15 = -5,
  // the same as 355.
  for (const Case& c :
       {Case{{0, 350, 0}, {0, 0, 0}, {0, 355, 0}}, Case{{20, 10, 0}, {20, 340, 0}, {20, 355, 0}}}) {
    Node* node = NewNode("Turned");
    node->SetLocalEulerAngles(c.from);
    Tweens::Rotate(*node, c.to, 1).SetEase(Ease::Linear);
    Frames(15);  // half the turn: the first step reads the start and takes a frame of it
    // Directions are compared, not angles, because one rotation can be written with different
    // angles, such as -5 and 355.
    const glm::vec3 forward = node->LocalRotation() * glm::vec3(0, 0, 1);
    const glm::vec3 expected = EulerToQuat(c.halfway) * glm::vec3(0, 0, 1);
    EXPECT_LT(glm::distance(forward, expected), 1e-3f) << c.to.y;
    Frames(30);
    EXPECT_LT(glm::distance(node->LocalRotation() * glm::vec3(0, 0, 1),
                            EulerToQuat(c.to) * glm::vec3(0, 0, 1)),
              1e-5f);
    Destroy(node);
  }
}

TEST_F(Tweening, NumbersStepByOneAndEndExactlyPastSinglePrecision) {
  Probe* owner = NewProbe("Owner");
  owner->quiet = true;
  // 16,777,216 is 2^24, beyond which single precision cannot hold every whole number: 16,777,217
  // would already be lost.
  const int64_t from = 16'777'216, to = 16'777'301;
  std::vector<int64_t> shown;
  Tweens::Number(owner, from, to, 1, [&](int64_t v) { shown.push_back(v); }).SetEase(Ease::Linear);
  // One frame more than the second it lasts, so the last value must be the exact end.
  Frames(31);
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.front(), from + 5);
  EXPECT_EQ(shown.back(), to);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // The range is 85 wide, so half way is about 42 above the start, well inside both limits.
  EXPECT_GT(shown[15], from + 30);  // halfway is about halfway
  EXPECT_LT(shown[15], to - 30);
}

TEST_F(Tweening, TypedTextShowsCharactersAndKeepsCodesWhole) {
  Probe* owner = NewProbe("Owner");
  owner->quiet = true;
  std::vector<std::string> texts;
  Tweens::Typing(owner, "[ffb62e]Go[-]好!", 0.4f, [&](const std::string& t) {
    texts.push_back(t);
  }).SetEase(Ease::Linear);
  // Four visible characters in 0.4 s take three frames each. There are 13 frames but five texts,
  // so the callback runs only when the text changes. The colour codes take no time and are never
  // split, and the three bytes of 好 count as one character.
  Frames(13);
  EXPECT_THAT(texts, ::testing::ElementsAre("[ffb62e]", "[ffb62e]G", "[ffb62e]Go[-]",
                                            "[ffb62e]Go[-]好", "[ffb62e]Go[-]好!"));
}

TEST_F(Tweening, WidgetShortcutsWriteTheirWidgetsAndDieWithThem) {
  Node* node = NewNode("Label");
  auto* label = node->AddComponent<UILabel>();
  // The end value is far beyond 32 bits and must still come out digit for digit.
  Tweens::Number(*label, -5, 1'000'000'000'000, 0.5f);
  Tweens::Fade(*label, 0, 0.5f).SetEase(Ease::Linear);
  Frames(8);
  // Eight of fifteen frames have passed, which leaves 1 - 8/15, about 0.47; the tolerance allows
  // for that.
  EXPECT_NEAR(label->Alpha(), 0.5f, 0.04f);
  Frames(8);
  EXPECT_EQ(label->Text(), "1000000000000");
  EXPECT_EQ(label->Alpha(), 0);
  Tweens::Typing(*label, "Hi", 1);
  Destroy(node);
  Frames(40);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Eases, EndsAreFixedAndCurvesHaveTheirShape) {
  // Goes through the whole enumeration, so an ease added later is checked too. Progress beyond 1
  // must stay at the end value.
  for (Ease ease : EnumValues<Ease>()) {
    EXPECT_EQ(Evaluate(ease, 0), 0) << EnumName(ease);
    EXPECT_EQ(Evaluate(ease, 1), 1) << EnumName(ease);
    EXPECT_EQ(Evaluate(ease, 2), 1) << EnumName(ease);
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);  // the default
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutSine, 0.5f), std::sin(3.14159265f / 4));
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);  // overshoots
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
  // The bounce first touches its end value at this point, long before its time is up.
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-5);
}

class Tweeners : public SceneTest {
 protected:
  // Also sets the node that X reads, so it has to be called first. With the default duration the
  // node moves 30 in 30 frames, one unit a frame.
  TweenPosition* NewTween(float duration = 1) {
    node = NewNode("Moved");
    auto* tween = node->AddComponent<TweenPosition>();
    tween->from = {0, 0, 0};
    tween->to = {30, 0, 0};
    tween->duration = duration;
    return tween;
  }
  float X() const { return node->LocalPosition().x; }
  Node* node = nullptr;
};

TEST_F(Tweeners, RunOnRealTimeAndStopAtTheirEnd) {
  TweenPosition* tween = NewTween();
  Object owner;
  int finished = 0;
  tween->finished.Add(&owner, [&](UITweener*) { ++finished; });
  Time::SetScale(0);  // the game is paused; widgets still move
  // The first frame only starts the tween, so each count below has one frame more than the
  // distance covered.
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 0);
  Frames(15);
  EXPECT_NEAR(X(), 15, 1e-3);
  Frames(15);
  EXPECT_FLOAT_EQ(X(), 30);
  EXPECT_FALSE(tween->Enabled());
  // The tweener has switched itself off, so further frames must not report the end again.
  Frames(5);
  EXPECT_EQ(finished, 1);
  // Reverse runs from the end back to the start.
  tween->PlayReverse();
  // One frame to start and 15 to move: 30 - 15 = 15.
  Frames(16);
  EXPECT_NEAR(X(), 15, 1e-3);
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(), 30);  // the beginning of a reverse play
  tween->PlayForward();
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(Tweeners, DelaysLoopsAndPingPong) {
  TweenPosition* tween = NewTween();
  tween->delay = 0.5f;
  tween->style = TweenStyle::PingPong;
  Frames(16);  // the first step, then the delay
  EXPECT_NEAR(X(), 0, 1e-3);
  // A full pass to the far end, after which the direction turns by itself and the tween stays
  // enabled.
  Frames(30);
  EXPECT_NEAR(X(), 30, 1e-3);
  Frames(15);
  EXPECT_NEAR(X(), 15, 1e-3);  // on its way back
  EXPECT_TRUE(tween->Enabled());
  tween->style = TweenStyle::Loop;
  // The tween was on its way back; without a new direction and a reset, the loop would go on from
  // there.
  tween->PlayForward();
  tween->ResetToBeginning();
  tween->delay = 0;
  Frames(1 + 36);  // 1.2 s: round once, then a fifth again
  EXPECT_NEAR(X(), 6, 1e-3);
}

}  // namespace
}  // namespace brisvane::testing
