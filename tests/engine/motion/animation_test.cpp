/*
 * Plays short clips on a body node with an arm below it, and checks the poses, events, wrap modes
 * and fades that result; the curves behind the poses are tested by themselves at the end. The
 * tests step time by hand with Advance, so they choose which events and clip ends fall within a
 * step. Events reach the Recorder on the body by name, and its text shows their order. The
 * expected numbers mostly follow from the Swing clip, which in one second turns the arm 90 degrees
 * and moves it 2 along x.
 */
#include "engine/motion/animation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

// Hears clip events and writes down their arguments.
class Recorder : public Component {
 public:
  // Clip events name their target by this string, so it must match the function name in the clips.
  static void Describe(Class<Recorder>& c) { c.Action("Pull", &Recorder::Pull); }
  void Pull(std::string argument) { heard += argument; }
  std::string heard;
};

AnimationClipPtr Swing() {
  auto clip = std::make_shared<AnimationClip>("Swing");
  // No wrap mode is chosen here, so the clip plays once and ends unless a test changes its state.
  clip->length = 1;
  // The three curves drive x, y and z: this track turns about z from 0 to 90 degrees, the next
  // moves x from 0 to 2 with y held at 1.
  ClipTrack turn{"Arm", TrackProperty::Rotation, KeyCurve::Constant(0), KeyCurve::Constant(0),
                 KeyCurve::Linear(0, 0, 1, 90)};
  ClipTrack reach{"Arm", TrackProperty::Position, KeyCurve::Linear(0, 0, 1, 2),
                  KeyCurve::Constant(1), KeyCurve::Constant(0)};
  clip->tracks = {turn, reach};
  clip->AddEvent({0.25f, "Pull", "a"});
  clip->AddEvent({0.75f, "Pull", "b"});
  return clip;
}

class Clips : public ::testing::Test {
 protected:
  // Runs before the first fixture object is built, whose initialisers already add a Recorder.
  static void SetUpTestSuite() { Classes::Register<Recorder>("Recorder"); }
  // Members are initialised in the order of their declaration, so body has to stay above the
  // components added to it.
  Node* body = Scenes::Current().CreateNode("Body");
  Node* arm = nullptr;
  Recorder* recorder = body->AddComponent<Recorder>();
  Animation* animation = body->AddComponent<Animation>();
  AnimationClipPtr swing = Swing();
  void SetUp() override {
    arm = Scenes::Current().CreateNode("Arm");
    arm->SetParent(body);
    animation->AddClip(swing, "Swing");
  }
  void TearDown() override { DestroyNow(body); }
  void Run(float seconds, float step) {
    // The small margin absorbs rounding: 25 steps of 0.1 may add up to slightly less than 2.5, and
    // without it a 26th step would run.
    for (float t = 0; t < seconds - 1e-4f; t += step) animation->Advance(step);
  }
};

TEST_F(Clips, OncePosesFiresEventsInOrderAndEnds) {
  ASSERT_TRUE(animation->Play("Swing"));
  // Half of the clip: 45 of 90 degrees, x = 1 of 2, and only the event at 0.25 passed.
  animation->Advance(0.5f);
  EXPECT_EQ(recorder->heard, "a");
  EXPECT_NEAR(arm->LocalEulerAngles().z, 45, 1e-3);
  EXPECT_NEAR(arm->LocalPosition().x, 1, 1e-5);
  EXPECT_NEAR(animation->State("Swing")->NormalizedTime(), 0.5f, 1e-6);
  // Reaches 1.1, beyond the end: the event at 0.75 still fires and the pose stops at 90 degrees.
  animation->Advance(0.6f);
  EXPECT_EQ(recorder->heard, "ab");
  EXPECT_FALSE(animation->IsPlaying("Swing"));
  EXPECT_NEAR(arm->LocalEulerAngles().z, 90, 1e-3) << "ends on its last pose";
}

TEST_F(Clips, NegativeSpeedRunsBackFiringEventsBackwards) {
  ASSERT_TRUE(animation->Play("Swing"));
  animation->Advance(0.9f);
  AnimationState& state = *animation->State("Swing");
  state.speed = -1;
  ASSERT_TRUE(animation->Play("Swing")) << "playing a clip that plays does not rewind it";
  EXPECT_NEAR(state.time, 0.9f, 1e-6);
  // The way forward to 0.9 has already written "ab", which would hide the order of the way back.
  recorder->heard.clear();
  // Back from 0.9 to 0.4, past the event at 0.75; x is 2 * 0.4 = 0.8.
  animation->Advance(0.5f);
  EXPECT_EQ(recorder->heard, "b");
  EXPECT_NEAR(arm->LocalPosition().x, 0.8f, 1e-5);
  // Goes past 0, which is the end for a clip that runs backwards, after firing the event at 0.25.
  animation->Advance(0.5f);
  EXPECT_EQ(recorder->heard, "ba");
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(Clips, LoopingFiresOncePerPassWhateverTheStep) {
  // In 2.5 seconds there are two full passes, "abab", and half of a third, which adds "a". The
  // first step size covers all of it in one Advance, the others in 25 and 50.
  for (float step : {2.5f, 0.1f, 0.05f}) {
    animation->State("Swing")->wrapMode = WrapMode::Loop;
    // Play does not rewind a clip that is still playing, so the run before has to be stopped
    // first.
    animation->Stop();
    ASSERT_TRUE(animation->Play("Swing"));
    recorder->heard.clear();
    Run(2.5f, step);
    EXPECT_EQ(recorder->heard, "ababa") << "step " << step;
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_NEAR(arm->LocalPosition().x, 1, 1e-3) << "half way round the third pass";
  }
}

TEST_F(Clips, EventsAddedAtRunTimeStayOnThisPlayersCopy) {
  // This node has no arm for the tracks to move, yet its events must still fire.
  Node* other = Scenes::Current().CreateNode("Other");
  auto* otherRecorder = other->AddComponent<Recorder>();
  auto* otherAnimation = other->AddComponent<Animation>();
  otherAnimation->AddClip(swing, "Swing");
  // Adding an event gives this player its own copy of the clip; "c" at 0.5 falls between the other
  // two, hence "acb".
  animation->AddEvent("Swing", {0.5f, "Pull", "c"});
  EXPECT_EQ(swing->Events().size(), 2u) << "the shared clip is untouched";
  animation->Play("Swing");
  otherAnimation->Play("Swing");
  animation->Advance(1);
  otherAnimation->Advance(1);
  EXPECT_EQ(recorder->heard, "acb");
  EXPECT_EQ(otherRecorder->heard, "ab");
  // The node is not below body, so TearDown would leave it behind.
  DestroyNow(other);
}

TEST_F(Clips, CrossFadeBlendsThenLeavesOnlyTheNewClip) {
  auto rest = std::make_shared<AnimationClip>("Rest");
  rest->length = 1;
  rest->wrapMode = WrapMode::Loop;
  rest->tracks = {{"Arm", TrackProperty::Position, KeyCurve::Constant(4), KeyCurve::Constant(1),
                   KeyCurve::Constant(0)}};
  animation->AddClip(rest, "Rest");
  // Swing must still hold its last pose when the fade begins; played once, it would have ended by
  // then.
  animation->State("Swing")->wrapMode = WrapMode::ClampForever;
  animation->Play("Swing");
  animation->Advance(1);  // held at x = 2
  ASSERT_TRUE(animation->CrossFade("Rest", 0.5f));
  // Half of the fade: 0.5 * 2 + 0.5 * 4 = 3.
  animation->Advance(0.25f);
  EXPECT_NEAR(arm->LocalPosition().x, 3, 1e-4) << "half of each";
  // At 0.55 the fade of 0.5 is over. Swing must have been stopped by it, as a clamped clip does
  // not end by itself.
  animation->Advance(0.3f);
  EXPECT_NEAR(arm->LocalPosition().x, 4, 1e-4);
  EXPECT_FALSE(animation->IsPlaying("Swing"));
  EXPECT_TRUE(animation->IsPlaying("Rest"));
}

TEST_F(Clips, MissingClipsAndBadFilesAreReportedAndTheGameGoesOn) {
  // The count runs on over the whole process, so only its growth is compared: one for Play and one
  // for Load.
  const int missing = Log::MissingCount();
  EXPECT_FALSE(animation->Play("Nope"));
  EXPECT_FALSE(AnimationClip::Load("NoSuchClip"));
  EXPECT_EQ(Log::MissingCount(), missing + 2);
  // Load returns null for a clip it cannot find, while Parse throws for text it cannot use.
  EXPECT_THROW(AnimationClip::Parse("<Clip><Track keys='0: 1 2'/></Clip>", "Bad"),
               std::runtime_error);
  auto parsed = AnimationClip::Parse(
      "<Clip length='2' wrap='Loop'><Track path='Arm' property='Scale' keys='0: 1 1 1, 2: 3 3 3'/>"
      "<Event time='1' function='Pull' argument='z'/></Clip>",
      "Grow");
  EXPECT_EQ(parsed->wrapMode, WrapMode::Loop);
  animation->AddClip(parsed, "Grow");
  animation->Play("Grow");
  // Half of the two seconds, so the scale is 2, midway from 1 to 3. The event lies exactly at the
  // end of this step and must fire.
  animation->Advance(1);
  EXPECT_EQ(recorder->heard, "z");
  EXPECT_NEAR(arm->LocalScale().x, 2, 0.01);
}

TEST(KeyCurves, HermitePiecesAndFlatEnds) {
  // Rises by 10 a second from time 1: at 2.5 the value is 10 + 1.5 * 10 = 25. Outside the keys the
  // nearest end value holds.
  const KeyCurve ramp = KeyCurve::Linear(1, 10, 3, 30);
  struct Case {
    float time, value;
  } cases[] = {{0, 10}, {1, 10}, {2, 20}, {2.5f, 25}, {3, 30}, {9, 30}};
  for (const Case& c : cases) EXPECT_NEAR(ramp.Evaluate(c.time), c.value, 1e-4) << c.time;
  // Flat slopes ease in and out: the middle is the mean and a quarter is below the line.
  const KeyCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6);
  // With flat slopes the piece is 3t^2 - 2t^3: 0.1875 - 0.03125 = 0.15625 at a quarter.
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6);
  // A curve without keys evaluates to 0.
  EXPECT_EQ(KeyCurve().Evaluate(3), 0);
}

}  // namespace
}  // namespace brisvane
