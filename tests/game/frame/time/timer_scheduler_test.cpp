// The timer scheduler on game time, and the heap it keeps its timers in.
#include <gmock/gmock.h>

#include "engine/scene/scene_fixture.h"
#include "game/frame/time/timer_scheduler.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Equal keys have no push-order guarantee: a, b and c, all pushed with key 5, come out as b, c, a
// once d and e have passed through the heap.
TEST(PriorityQueueTest, EqualKeysComeOutInTheHeapsOrderNotThePushOrder) {
  PriorityQueue<int, char> queue;
  for (char c : {'a', 'b', 'c'}) queue.Push(5, c);
  queue.Push(3, 'd');
  queue.Push(9, 'e');
  std::string order;
  while (queue.Count() > 0) order += queue.Pop().second;
  EXPECT_EQ(order, "dbcae");
  // An empty queue throws from both calls, so a drain loop has to test Count() first.
  EXPECT_THROW(queue.Pop(), std::out_of_range);
  EXPECT_THROW(queue.Top(), std::out_of_range);
}

TEST(PriorityQueueTest, RemovalKeepsTheSmallestKeyOnTop) {
  PriorityQueue<int, int> queue;
  for (int key : {8, 3, 7, 1, 9, 4, 6, 2, 5}) queue.Push(key, key * 10);
  EXPECT_TRUE(queue.Contains(40));
  EXPECT_TRUE(queue.Remove(40));
  EXPECT_FALSE(queue.Remove(40));
  EXPECT_TRUE(queue.RemoveAtPriority(1));
  // Key 7 holds only the value 70, which the predicate rejects, so nothing is removed.
  EXPECT_FALSE(queue.RemoveAtPriority(7, [](int v) { return v != 70; }));
  std::vector<int> keys, values;
  for (int v : queue.Values()) values.push_back(v);
  // Nine pushes less the values 40 and 10 leave seven; only the size is checked here, as the drain
  // below checks the order.
  EXPECT_EQ(values.size(), 7u);
  while (queue.Count() > 0) keys.push_back(queue.Pop().first);
  EXPECT_THAT(keys, ElementsAre(2, 3, 5, 6, 7, 8, 9));
  // The extra parentheses keep the macro from splitting its argument at the template's comma.
  EXPECT_THROW((PriorityQueue<int, int>(nullptr)), std::invalid_argument);
}

class TimerSchedulerTest : public SceneTest {
 protected:
  static constexpr float kStep = 0.25f;  // exact in binary, so game time is too
  // Stops at the first frame at or past the given time. It would never return at time scale 0,
  // where game time stands still.
  void Until(double gameTime) {
    while (Time::GameTime() < gameTime) Frames(1, kStep);
  }
  std::vector<double> fired;
  // The callback holds this fixture, so it must not run after the test ends.
  TimerScheduler::Callback Record() {
    return [this] { fired.push_back(Time::GameTime()); };
  }
};

TEST_F(TimerSchedulerTest, AOneShotFiresOnceInTheFirstFrameAtItsDueTime) {
  Until(5.0);
  Timer timer = Timer::Start(10, Record());
  EXPECT_TRUE(timer.IsActive());
  Until(20.0);
  EXPECT_THAT(fired, ElementsAre(15.0));
  EXPECT_FALSE(timer.IsActive());
  EXPECT_FALSE(TimerScheduler::Instance().Enabled());  // nothing waits: no per-frame update
  EXPECT_EQ(TimerScheduler::Instance().GetNode().Name(), "TimerScheduler");
  EXPECT_EQ(Scenes::AllRoots().back(), &TimerScheduler::Instance().GetNode());  // kept
}

// The stop comes at 0.5 s of the 1 s delay; the eight frames after it run to 2.5 s, well past the
// due time.
TEST_F(TimerSchedulerTest, AStoppedTimerNeverFires) {
  Timer timer = Timer::Start(1, Record());
  Frames(2, kStep);
  timer.Stop();
  EXPECT_EQ(timer.Id, 0);
  EXPECT_FALSE(timer.IsActive());
  Frames(8, kStep);
  EXPECT_THAT(fired, IsEmpty());
}

TEST_F(TimerSchedulerTest, TimersDueTogetherFireInOnePassInTheHeapsOrder) {
  std::string order;
  for (char c : {'a', 'b', 'c'}) Timer::Start(0.5f, [&order, c] { order += c; });
  Frames(2, kStep);
  EXPECT_EQ(order, "cab");
}

TEST_F(TimerSchedulerTest, StoppingADeepTimerKeepsTheOthersInKeyOrder) {
  std::string order;
  std::vector<Timer> timers;
  for (int i = 0; i < 8; ++i) {
    // Delays fall from 2 s for timer 0 to 0.25 s for timer 7, so each new timer has the smallest
    // key yet and the digits come out descending, without the stopped 3.
    timers.push_back(Timer::Start(0.25f * (8 - i), [&order, i] { order += char('0' + i); }));
  }
  timers[3].Stop();
  Frames(10, kStep);
  EXPECT_EQ(order, "7654210");
}

TEST_F(TimerSchedulerTest, ARepeatingTimerFollowsScaledTime) {
  Timer timer = Timer::Start(1, Record(), true);
  Until(3.0);
  EXPECT_THAT(fired, ElementsAre(1.0, 2.0, 3.0));
  Time::SetScale(0);
  // Counts frames instead of calling Until, since these would be 5 s at normal scale but add no
  // game time now.
  Frames(20, kStep);
  EXPECT_EQ(fired.size(), 3u);
  Time::SetScale(1);
  timer.Stop();
  Frames(8, kStep);
  EXPECT_EQ(fired.size(), 3u);
}

// A 0.25 s frame spans 2500 of these periods, yet the callback runs once in each of the three
// frames.
TEST_F(TimerSchedulerTest, ARepeatUnderAMillisecondFiresOnceAPass) {
  int calls = 0;
  Timer::Start(
      0.0001f,
      [&calls] {
        if (++calls > 100) throw std::runtime_error("fired again within one pass");
      },
      true);
  Frames(3, kStep);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TimerSchedulerTest, KeysGoPastThe32BitMilliseconds) {
  // 2.5e6 s is 2.5e9 ms, above the signed 32-bit limit of 2147483647.
  Frames(1, 2.5e6f);  // about 29 days of game time
  Timer::Start(1, Record());
  Frames(3, kStep);
  EXPECT_THAT(fired, IsEmpty());
  Frames(2, kStep);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerSchedulerTest, NextFrameSkipsTheNextPass) {
  TimerScheduler::Instance();
  Frames(1, kStep);
  Probe* caller = NewProbe("Caller");
  caller->quiet = true;
  int frame = 0;
  std::vector<int> firedIn;
  caller->frame = [&](Probe& self) {
    ++frame;
    // The callback reads the counter when it runs, so a recorded 4 means two more caller frames
    // have passed since the request at 2.
    if (frame == 2) Timer::StartNextFrame([&] { firedIn.push_back(frame); });
    self.quiet = true;
  };
  Frames(5, kStep);
  EXPECT_THAT(firedIn, ElementsAre(4));
}

TEST_F(TimerSchedulerTest, ASecondSchedulerDestroysItself) {
  // The first instance must exist before the component is added, or there would be nothing for the
  // second to yield to.
  TimerScheduler& first = TimerScheduler::Instance();
  Node* other = NewNode("Other");
  Ref<TimerScheduler> second = other->AddComponent<TimerScheduler>();
  EXPECT_FALSE(second);
  EXPECT_EQ(&TimerScheduler::Instance(), &first);
}

}  // namespace
}  // namespace brisvane::testing
