// The order of one frame's steps, as the game relies on it.
#include <gmock/gmock.h>

#include "engine/scene/routine.h"
#include "scene_fixture.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;

class FrameTest : public SceneTest {
 protected:
  void Frame() { Frames(1, Time::FixedDeltaTime()); }  // exactly one fixed step a frame
};

Routine NoteSteps(Ref<Node> doomed) {
  Note("routine: first run");
  co_await NextFrame();
  Note("routine: next frame");
  co_await EndOfFrame();
  Note("routine: end of frame");
  Destroy(doomed.Get());
  Scenes::Load("NoSuchScene");
}

TEST_F(FrameTest, StepsRunInTheirOrder) {
  Probe* a = NewProbe("A");
  a->noteFixedSteps = true;
  Log::SetSink([](LogChannel channel, std::string_view) {
    if (channel == LogChannel::Error) Note("scene change: error logged");
  });
  Loop::AddSystem(FrameStep::Input, a, [] { Note("input"); });
  Loop::AddSystem(FrameStep::Tweens, a, [] { Note("tweens"); });
  Loop::AddSystem(FrameStep::Clips, a, [] { Note("clips"); });
  Loop::AddSystem(FrameStep::Draw, a, [] { Note("draw"); });
  a->frame = [this](Probe& self) {
    self.frame = nullptr;
    Probe* b = NewProbe("B");
    b->noteFixedSteps = true;
    self.StartRoutine(NoteSteps(b->NodeRef()));
    self.After(0, [] { Note("timed call"); });
  };
  EXPECT_THAT(Take(), ElementsAre("A.OnCreated", "A.OnEnabled"));

  Frame();
  EXPECT_THAT(Take(),
              ElementsAre("input", "A.OnStarted", "A.OnFixedStep", "A.OnFrame", "B.OnCreated",
                          "B.OnEnabled", "routine: first run", "tweens", "clips", "B.OnStarted",
                          "A.OnAfterFrame", "B.OnAfterFrame", "draw"));
  Frame();
  EXPECT_THAT(Take(),
              ElementsAre("input", "A.OnFixedStep", "B.OnFixedStep", "A.OnFrame", "B.OnFrame",
                          "tweens", "routine: next frame", "timed call", "clips", "A.OnAfterFrame",
                          "B.OnAfterFrame", "draw", "routine: end of frame", "B.OnDisabled",
                          "B.OnDestroyed", "scene change: error logged"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("input", "A.OnFixedStep", "A.OnFrame", "tweens", "clips",
                                  "A.OnAfterFrame", "draw"));
}

TEST_F(FrameTest, DrawingCanBeTurnedOff) {
  Probe* a = NewProbe("A");
  Loop::AddSystem(FrameStep::Draw, a, [] { Note("draw"); });
  a->quiet = true;
  Loop::SetDrawing(false);
  Frame();
  Loop::SetDrawing(true);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("A.OnCreated", "A.OnEnabled", "draw"));
}

TEST_F(FrameTest, SystemsEndWithTheirOwner) {
  Probe* a = NewProbe("A");
  a->quiet = true;
  Take();
  Loop::AddSystem(FrameStep::Tweens, a, [] { Note("tweens"); });
  Frame();
  Destroy(&a->GetNode());
  Frame();  // still there in the frame of the request
  Frame();
  EXPECT_THAT(Take(), ElementsAre("tweens", "tweens"));
}

TEST_F(FrameTest, FixedStepsFollowScaledTime) {
  Probe* a = NewProbe("A");
  int steps = 0;
  a->quiet = true;
  a->fixedStep = [&steps](Probe&) { ++steps; };
  float fixed = Time::FixedDeltaTime();
  Frames(1, fixed * 3);
  EXPECT_EQ(steps, 3);
  Time::SetScale(0);
  Frames(5, fixed);
  EXPECT_EQ(steps, 3);
  Time::SetScale(0.5f);
  Frames(4, fixed);
  EXPECT_EQ(steps, 5);
}

TEST_F(FrameTest, AThrowIsLoggedWithTheNodePathAndTheFrameGoesOn) {
  Node* root = NewNode("Root");
  Probe* bad = NewProbe("Bad Child", root);
  Probe* good = NewProbe("Good", root);
  bad->quiet = good->quiet = true;
  bad->frame = [](Probe&) { throw std::runtime_error("broken"); };
  good->frame = [](Probe&) { Note("good ran"); };
  Take();
  int before = Loop::CaughtCount();
  Frames(2);
  EXPECT_EQ(Loop::CaughtCount(), before + 2);
  EXPECT_THAT(Take(), ElementsAre("good ran", "good ran"));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("Root/Bad Child"));
  EXPECT_THAT(errors[0], ::testing::HasSubstr("broken"));
}

TEST_F(FrameTest, HostReportsReachLiveComponentsAndQuitComesBeforeTearDown) {
  Probe* a = NewProbe("A");
  Probe* off = NewProbe("Off");
  Probe* kept = NewProbe("Kept");
  Scenes::KeepAcrossLoads(&kept->GetNode());
  off->GetNode().SetActive(false);
  Take();
  Loop::SendFocus(false);
  EXPECT_FALSE(a->focused);
  EXPECT_TRUE(off->focused);
  EXPECT_THAT(Take(), ElementsAre("A.OnApplicationFocus(false)", "Kept.OnApplicationFocus(false)"));
  Loop::RequestQuit();
  Loop::Shutdown();
  // The quit that ended this loop does not end the next one at once.
  EXPECT_FALSE(Loop::QuitRequested());
  EXPECT_THAT(Take(), ElementsAre("A.OnApplicationQuit", "Kept.OnApplicationQuit", "A.OnDisabled",
                                  "Kept.OnDisabled", "A.OnDestroyed", "Off.OnDestroyed",
                                  "Kept.OnDestroyed"));
  EXPECT_TRUE(Scenes::AllRoots().empty());
}

}  // namespace
}  // namespace brisvane::testing
