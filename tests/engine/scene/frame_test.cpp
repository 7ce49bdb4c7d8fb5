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

// The node is passed as a Ref by value: a coroutine keeps its parameters in its own frame, so the
// handle lasts across each co_await and can still be tested after the node has gone.
Routine NoteSteps(Ref<Node> doomed) {
  Note("routine: first run");
  co_await NextFrame();
  Note("routine: next frame");
  co_await EndOfFrame();
  Note("routine: end of frame");
  // Both are requests. The log of the second frame shows them carried out after this last note:
  // first B is torn down, then the scene change is tried.
  Destroy(doomed.Get());
  Scenes::Load("NoSuchScene");
}

TEST_F(FrameTest, StepsRunInTheirOrder) {
  Probe* a = NewProbe("A");
  a->noteFixedSteps = true;
  // No scene has the name the routine asks for, so the error logged for it marks the moment of the
  // scene change among the other notes.
  Log::SetSink([](LogChannel channel, std::string_view) {
    if (channel == LogChannel::Error) Note("scene change: error logged");
  });
  Loop::AddSystem(FrameStep::Input, a, [] { Note("input"); });
  Loop::AddSystem(FrameStep::Tweens, a, [] { Note("tweens"); });
  Loop::AddSystem(FrameStep::Clips, a, [] { Note("clips"); });
  Loop::AddSystem(FrameStep::Draw, a, [] { Note("draw"); });
  // A's first OnFrame makes B, starts the routine and sets a timed call, all in the middle of a
  // frame, so the log shows which steps of that frame each of them still joins.
  a->frame = [this](Probe& self) {
    self.frame = nullptr;
    Probe* b = NewProbe("B");
    b->noteFixedSteps = true;
    self.StartRoutine(NoteSteps(b->NodeRef()));
    self.After(0, [] { Note("timed call"); });
  };
  EXPECT_THAT(Take(), ElementsAre("A.OnCreated", "A.OnEnabled"));

  Frame();
  // B is created and enabled at once but started only after the clips, so in this frame it gets
  // OnAfterFrame and neither OnFixedStep nor OnFrame. The routine runs up to its first co_await
  // inside StartRoutine, and the call with a delay of 0 waits for the next frame.
  EXPECT_THAT(Take(),
              ElementsAre("input", "A.OnStarted", "A.OnFixedStep", "A.OnFrame", "B.OnCreated",
                          "B.OnEnabled", "routine: first run", "tweens", "clips", "B.OnStarted",
                          "A.OnAfterFrame", "B.OnAfterFrame", "draw"));
  Frame();
  // The routine waiting for the next frame resumes after the tweens, ahead of the timed call; the
  // one waiting for the end of the frame resumes after the draw.
  EXPECT_THAT(Take(),
              ElementsAre("input", "A.OnFixedStep", "B.OnFixedStep", "A.OnFrame", "B.OnFrame",
                          "tweens", "routine: next frame", "timed call", "clips", "A.OnAfterFrame",
                          "B.OnAfterFrame", "draw", "routine: end of frame", "B.OnDisabled",
                          "B.OnDestroyed", "scene change: error logged"));
  Frame();
  // B's hooks and the finished routine have gone, and the failed load left A running.
  EXPECT_THAT(Take(), ElementsAre("input", "A.OnFixedStep", "A.OnFrame", "tweens", "clips",
                                  "A.OnAfterFrame", "draw"));
}

// A change made in a hook, and which components run OnFrame: in the rest of that frame, whose
// hook works on the list it began with, and in the next. The roots A, B and C each carry a probe;
// A's OnFrame makes the change.
struct RunningCase {
  const char* change;
  // setUp runs before the first frame and may be empty; make is the change itself, called from A's
  // OnFrame.
  std::function<void(Probe& a, Probe& b, Probe& c)> setUp, make;
  // Node names in the order their probes ran; a node with two probes is named twice.
  std::vector<std::string> sameFrame, nextFrame;
};

class RunningListTest : public FrameTest, public ::testing::WithParamInterface<RunningCase> {
 protected:
  // The nodes whose probes ran OnFrame in one frame, in order.
  std::vector<std::string> FrameRan() {
    // Take hands over the notes since the last Take, so each call sees just its own frame if the
    // log was emptied before. "B.OnFrame" gives "B"; notes of other hooks are passed over.
    Frame();
    std::vector<std::string> ran;
    for (const std::string& line : Take()) {
      if (line.ends_with(".OnFrame")) ran.push_back(line.substr(0, line.find('.')));
    }
    return ran;
  }
};

Node& N(Probe& p) { return p.GetNode(); }
void AddProbe(std::string name, Node& parent) {
  Node* node = Scenes::Current().CreateNode(std::move(name));
  node->SetParent(&parent, false);
  node->AddComponent<Probe>();
}

// What is switched off or destroyed at once drops out of the running hook, while Destroy lets it
// run for the rest of the frame. What is switched on, added or moved waits for the next frame. The
// order then follows the tree, parents before children: D, a child of B, runs between B and C.
// Roots kept across loads come after the scene's own, so keeping A gives B, C, A.
const RunningCase kRunningCases[] = {
    {"activating a node",
     [](Probe&, Probe&, Probe& c) { N(c).SetActive(false); },
     [](Probe&, Probe&, Probe& c) { N(c).SetActive(true); },
     {"A", "B"},
     {"A", "B", "C"}},
    {"deactivating a node",
     {},
     [](Probe&, Probe& b, Probe&) { N(b).SetActive(false); },
     {"A", "C"},
     {"A", "C"}},
    {"enabling a component",
     [](Probe&, Probe& b, Probe&) { b.SetEnabled(false); },
     [](Probe&, Probe& b, Probe&) { b.SetEnabled(true); },
     {"A", "C"},
     {"A", "B", "C"}},
    {"disabling a component",
     {},
     [](Probe&, Probe& b, Probe&) { b.SetEnabled(false); },
     {"A", "C"},
     {"A", "C"}},
    {"adding a child",
     {},
     [](Probe&, Probe& b, Probe&) { AddProbe("D", N(b)); },
     {"A", "B", "C"},
     {"A", "B", "D", "C"}},
    {"adding a component",
     {},
     [](Probe& a, Probe&, Probe&) { N(a).AddComponent<Probe>(); },
     {"A", "B", "C"},
     {"A", "A", "B", "C"}},
    {"reordering siblings",
     {},
     [](Probe&, Probe&, Probe& c) { N(c).SetAsFirstSibling(); },
     {"A", "B", "C"},
     {"C", "A", "B"}},
    {"moving a node under another",
     {},
     [](Probe& a, Probe&, Probe& c) { N(c).SetParent(&N(a)); },
     {"A", "B", "C"},
     {"A", "C", "B"}},
    {"keeping a root across loads",
     {},
     [](Probe& a, Probe&, Probe&) { Scenes::KeepAcrossLoads(&N(a)); },
     {"A", "B", "C"},
     {"B", "C", "A"}},
    {"destroying a node",
     {},
     [](Probe&, Probe& b, Probe&) { Destroy(&N(b)); },
     {"A", "B", "C"},
     {"A", "C"}},
    {"destroying a node at once",
     {},
     [](Probe&, Probe& b, Probe&) { DestroyNow(&N(b)); },
     {"A", "C"},
     {"A", "C"}},
    {"destroying a component",
     {},
     [](Probe&, Probe& b, Probe&) { Destroy(&b); },
     {"A", "B", "C"},
     {"A", "C"}},
};

TEST_P(RunningListTest, AChangeInAHookShowsInTheNextHook) {
  const RunningCase& row = GetParam();
  Probe* a = NewProbe("A");
  Probe* b = NewProbe("B");
  Probe* c = NewProbe("C");
  if (row.setUp) row.setUp(*a, *b, *c);
  // This frame gets the three probes started before anything is measured, and Take throws its
  // notes away so that they don't count in the first FrameRan.
  Frame();
  Take();
  // The hook runs in both measured frames; done, which lives in the lambda and so needs mutable,
  // holds the change to the first.
  a->frame = [&row, a, b, c, done = false](Probe&) mutable {
    if (!std::exchange(done, true)) row.make(*a, *b, *c);
  };
  EXPECT_EQ(FrameRan(), row.sameFrame) << row.change;
  EXPECT_EQ(FrameRan(), row.nextFrame) << row.change;
}

INSTANTIATE_TEST_SUITE_P(Changes, RunningListTest, ::testing::ValuesIn(kRunningCases));

TEST_F(FrameTest, DrawingCanBeTurnedOff) {
  Probe* a = NewProbe("A");
  Loop::AddSystem(FrameStep::Draw, a, [] { Note("draw"); });
  // Set after the probe was made, so its creation and enabling are in the log but its frame hooks
  // are not. Of the two frames only the second draws.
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
  // Destroy takes effect at the end of a frame, so the system runs once before the request and
  // once in the frame after it, and the third frame is silent.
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
  // One frame three steps long gives three. At scale 0 no time builds up, so five frames add none.
  // At half scale four frames make 4 * 0.5 = 2 steps, which brings the total to 5.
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
  // Compared with the count before, since it need not start at zero.
  int before = Loop::CaughtCount();
  // Bad Child throws in both frames and its hook stays in use, giving two catches and two logged
  // errors. Good comes after it in the tree and still runs each time.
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
  // An inactive node hears neither focus nor quit, so Off keeps its focused flag. At the end it
  // gets OnDestroyed without OnDisabled, having been disabled here already.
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
  // Each stage goes through all the nodes before the next begins: quit, then disabling, then
  // destroying. A component can therefore still reach the others while it handles the quit.
  EXPECT_THAT(Take(), ElementsAre("A.OnApplicationQuit", "Kept.OnApplicationQuit", "A.OnDisabled",
                                  "Kept.OnDisabled", "A.OnDestroyed", "Off.OnDestroyed",
                                  "Kept.OnDestroyed"));
  EXPECT_TRUE(Scenes::AllRoots().empty());
}

}  // namespace
}  // namespace brisvane::testing
