// Routines and timed calls: when they run, nesting, and how they end.
#include <gmock/gmock.h>

#include "engine/scene/routine.h"
#include "engine/scene/routine_runner.h"
#include "scene_fixture.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the tests a silent owner for their routines, so the journal holds only what the routines
// and timed calls note. Take() drops the creation lines noted before quiet was set.
class RoutineTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    owner = NewProbe("Owner");
    owner->quiet = true;
    Take();
  }
  Probe* owner = nullptr;
};

// Notes when its frame is freed.
struct FrameGuard {
  const char* name;
  // As a local of a coroutine it is destroyed with the coroutine's frame, so the line appears even
  // when the routine is dropped at a wait and never reaches its end.
  ~FrameGuard() { Note(std::string(name) + " freed"); }
};

Routine Inner(int n) {
  Note("inner " + std::to_string(n) + " starts");
  co_await NextFrame();
  Note("inner " + std::to_string(n) + " ends");
}

Routine Outer() {
  Note("outer starts");
  co_await Inner(1);
  co_await Inner(2);
  Note("outer ends");
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndNestsInline) {
  // No frame has run when the journal is read next, so StartRoutine itself runs the body, through
  // the nested call, to the first wait.
  RoutineRef routine = owner->StartRoutine(Outer());
  EXPECT_THAT(Take(), ElementsAre("outer starts", "inner 1 starts"));
  EXPECT_TRUE(routine && routine->Running());
  Frames();
  // Resuming inner 1 ends it, returns to the outer routine and starts inner 2, all in one frame:
  // nesting itself costs no frame, only the two waits do.
  EXPECT_THAT(Take(), ElementsAre("inner 1 ends", "inner 2 starts"));
  Frames();
  EXPECT_THAT(Take(), ElementsAre("inner 2 ends", "outer ends"));
  EXPECT_FALSE(routine);  // freed once it has ended
}

// The coroutine keeps a copy of the pointer, not of the text, so a label must outlive the routine;
// the callers pass string literals.
Routine Waits(float seconds, const char* label) {
  co_await Seconds(seconds);
  Note(label);
}

TEST_F(RoutineTest, TimeWaitsCountGameTimeAndZeroMeansTheNextFrame) {
  owner->StartRoutine(Waits(0, "zero"));
  owner->StartRoutine(Waits(0.1f, "tenth"));
  Frames();
  EXPECT_THAT(Take(), ElementsAre("zero"));
  Frames(1);
  EXPECT_THAT(Take(), IsEmpty());
  Frames(1);  // 3 frames of 1/30 s reach 0.1 s
  EXPECT_THAT(Take(), ElementsAre("tenth"));

  Time::SetScale(0);
  // Ten frames at scale 0 add no game time. At scale 1 the first frame reaches 0.033 s and the
  // second 0.067 s, past the 0.05 s asked for.
  owner->StartRoutine(Waits(0.05f, "scaled"));
  Frames(10);
  EXPECT_THAT(Take(), IsEmpty());
  Time::SetScale(1);
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("scaled"));
}

// Both parameters are taken by value so that they live in the coroutine's frame across the waits.
Routine WaitsFor(RoutineRef other, std::function<bool()> test) {
  co_await Finished{other};
  Note("other finished");
  co_await Until{std::move(test)};
  Note("test passed");
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndForATest) {
  RoutineRef inner = owner->StartRoutine(Waits(0, "waited"));
  bool open = false;
  owner->StartRoutine(WaitsFor(inner, [&open] { return open; }));
  Frames();
  // The waiting routine goes on in the same frame in which the other one ends.
  EXPECT_THAT(Take(), ElementsAre("waited", "other finished"));
  Frames(3);
  open = true;
  // Setting the flag resumes nothing by itself; the test is looked at again in the next frame.
  EXPECT_THAT(Take(), IsEmpty());
  Frames();
  EXPECT_THAT(Take(), ElementsAre("test passed"));
}

Routine DeactivatesItsOwnNode(Probe* self) {
  FrameGuard guard{"deactivating routine"};
  co_await NextFrame();
  // Deactivating the node ends its routines, but this one is running: it carries on to its next
  // wait and is freed there, so the last Note is not reached.
  self->GetNode().SetActive(false);
  Note("still running until the next wait");
  co_await NextFrame();
  Note("never");
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnNode) {
  owner->StartRoutine(DeactivatesItsOwnNode(owner));
  Frames(3);
  EXPECT_THAT(Take(),
              ElementsAre("still running until the next wait", "deactivating routine freed"));
  EXPECT_EQ(RoutineRunner::RoutineCount(), 0u);
  owner->GetNode().SetActive(true);
  Frames(2);
  EXPECT_THAT(Take(), IsEmpty());  // reactivation does not bring it back
}

Routine DestroysItsOwnNode(Probe* self, bool now) {
  FrameGuard guard{"destroying routine"};
  co_await NextFrame();
  if (now) {
    DestroyNow(&self->GetNode());
  } else {
    Destroy(&self->GetNode());
  }
  Note("after destroy: value " + std::to_string(self->value));  // the memory is still there
  co_await NextFrame();
  Note("never");
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnNodeLaterOrAtOnce) {
  // Both ways of destroying must leave the same journal; with DestroyNow the handles are already
  // dead while the routine still runs on.
  for (bool now : {false, true}) {
    Probe* probe = NewProbe(now ? "Now" : "Later");
    probe->quiet = true;
    Take();
    probe->StartRoutine(DestroysItsOwnNode(probe, now));
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("after destroy: value 7", "destroying routine freed"));
    EXPECT_EQ(RoutineRunner::RoutineCount(), 0u);
  }
}

TEST_F(RoutineTest, StoppingMarksAndFreesLater) {
  RoutineRef routine = owner->StartRoutine(Waits(0, "never"));
  owner->StopRoutine(routine);
  // Stopping ends the routine at once, but the handle stays true until the next frame frees it.
  EXPECT_TRUE(routine);
  EXPECT_FALSE(routine->Running());
  Frames();
  EXPECT_FALSE(routine);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(RoutineTest, AnInactiveNodeRefusesNewRoutines) {
  owner->GetNode().SetActive(false);
  EXPECT_FALSE(owner->StartRoutine(Waits(0, "never")));
  EXPECT_EQ(errors.size(), 1u);
}

Routine ThrowsInside() {
  co_await NextFrame();
  throw std::runtime_error("inner trouble");
}

Routine CatchesNothing() {
  // The exception passes through this wait into the outer routine, which does not catch it, so
  // both end and a single error is logged.
  co_await ThrowsInside();
  Note("never");
}

TEST_F(RoutineTest, AThrowEndsOnlyThatRoutineAndIsLoggedWithThePath) {
  owner->StartRoutine(CatchesNothing());
  owner->StartRoutine(Waits(0.05f, "other goes on"));
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("other goes on"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("Owner"));
  EXPECT_THAT(errors[0], ::testing::HasSubstr("inner trouble"));
}

Routine EndOfFrameTwice() {
  co_await EndOfFrame();
  Note("end of frame 1");
  co_await EndOfFrame();
  Note("end of frame 2");
}

TEST_F(RoutineTest, EndOfFrameAfterEndOfFrameWaitsForTheNextFrame) {
  owner->afterFrame = [](Probe& self) {
    // Cleared first, so that the second frame does not start another routine.
    self.afterFrame = nullptr;
    self.StartRoutine(EndOfFrameTwice());
  };
  Frames();
  // The routine starts in the after-frame hook, so its first wait ends within that same frame. The
  // second must not, or both lines would come at once.
  EXPECT_THAT(Take(), ElementsAre("end of frame 1"));
  Frames();
  EXPECT_THAT(Take(), ElementsAre("end of frame 2"));
}

TEST_F(RoutineTest, TimedCallsRepeatCancelAndOutliveDeactivation) {
  int once = 0, repeated = 0;
  owner->After(0.1f, [&once] { ++once; });
  // A first delay of 0 and an interval of one frame length make it fire in each of the three
  // frames below.
  TimedCallRef repeat = owner->After(
      0, [&repeated] { ++repeated; }, 1.0f / 30);
  TimedCallRef cancelled = owner->After(0, [] { Note("never"); });
  cancelled->Cancel();
  // Would end the owner's routines, but timed calls keep counting.
  owner->GetNode().SetActive(false);
  Frames(3);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 3);
  repeat->Cancel();
  Frames(2);
  EXPECT_EQ(repeated, 3);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(RoutineRunner::TimedCallCount(), 0u);
}

TEST_F(RoutineTest, TimedCallsAndRoutinesDieWithTheirOwner) {
  Probe* doomed = NewProbe("Doomed");
  doomed->quiet = true;
  Take();
  TimedCallRef call = doomed->After(0.5f, [] { Note("never"); });
  RoutineRef routine = doomed->StartRoutine(Waits(0.5f, "never"));
  Destroy(&doomed->GetNode());
  Frames();
  EXPECT_FALSE(call);
  EXPECT_FALSE(routine);
  // One second passes, well beyond the 0.5 s at which both would have fired.
  Frames(30);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(RoutineTest, ASubMillisecondRepeatFiresOnceAFrame) {
  int fired = 0;
  // The interval fits about 333 times into a frame of 1/30 s, yet missed repeats are not made up:
  // four frames give four calls.
  owner->After(
      0, [&fired] { ++fired; }, 0.0001f);
  Frames(4);
  EXPECT_EQ(fired, 4);
}

}  // namespace
}  // namespace brisvane::testing
