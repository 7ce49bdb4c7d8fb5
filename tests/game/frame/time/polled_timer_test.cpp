// The timers that their owner advances: the interval timer and the pooled delay.
#include <gmock/gmock.h>

#include "engine/scene/scene_fixture.h"
#include "game/frame/time/delay_event.h"
#include "game/frame/time/simple_timer.h"

namespace brisvane::testing {
namespace {

// These timers do not run by themselves: each test moves the fake clock and then calls Update as
// an owner would.
class PolledTimerTest : public SceneTest {
 protected:
  // One frame of the loop, then one update of the timer.
  void Step(SimpleTimer& timer, float seconds) {
    // The frame comes first, because a scaled timer adds the length of the current frame when it
    // is updated.
    Frames(1, seconds);
    timer.Update();
  }
  // The cast holds only while the scene fixture's fake source is installed.
  FakeTimeSource& Clock() { return static_cast<FakeTimeSource&>(Time::Source()); }
};

struct Ticks : Object {
  int count = 0;
  void Tick() { ++count; }
};

TEST_F(PolledTimerTest, FiresWhenTheGatheredTimePassesTheIntervalAndCarriesTheRest) {
  struct Case {
    std::vector<float> frames;
    std::vector<int> countAfterEachUpdate;
  } cases[] = {
      {{0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, {0, 0, 1, 1, 1, 2}},  // 1.2 > 1 fires, keeps 0.2
      {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 1, 1, 2}},           // exactly 1.0 does not fire
      {{2.5f, 0, 0}, {1, 2, 2}},  // once an update, however long: the 1.5 left fires next time
  };
  // In the second case two halves make exactly 1.0, which is not past the interval. The third
  // makes 1.5, fires and keeps 0.5, so the fifth fires again. In the last case 2.5 fires and
  // leaves 1.5, which fires on an empty frame and leaves 0.5.
  for (const Case& c : cases) {
    SimpleTimer timer(1);
    Ticks ticks;
    timer.OnTime.Add(&ticks, &Ticks::Tick);
    timer.Restart(false);
    std::vector<int> counts;
    for (float frame : c.frames) {
      Step(timer, frame);
      counts.push_back(ticks.count);
    }
    EXPECT_EQ(counts, c.countAfterEachUpdate) << "first frame " << c.frames[0];
  }
}

TEST_F(PolledTimerTest, StartsInactiveRestartsImmediatelyAndStopsWithTheTimeScale) {
  SimpleTimer timer(100);
  Ticks ticks;
  timer.OnTime.Add(&ticks, &Ticks::Tick);
  // Without a Restart the timer is inactive, so even twice its interval does nothing.
  Step(timer, 200);
  EXPECT_EQ(ticks.count, 0);
  // True makes the next update fire without waiting for the interval, and the gathered time then
  // starts from zero.
  timer.Restart(true);
  Step(timer, 0.01f);
  EXPECT_EQ(ticks.count, 1);
  EXPECT_EQ(timer.m_Elapse, 0);
  // At scale 0 a frame of 200 seconds adds nothing to a timer that follows scaled time.
  Time::SetScale(0);
  Step(timer, 200);
  EXPECT_EQ(ticks.count, 1);
}

TEST_F(PolledTimerTest, ARealTimeTimerDoesNotCountAPause) {
  // The second argument selects real time, so the clock is moved directly and no frames are
  // needed.
  SimpleTimer timer(1, true);
  Ticks ticks;
  timer.OnTime.Add(&ticks, &Ticks::Tick);
  timer.Restart(false);
  Clock().Advance(0.6);
  timer.Update();
  timer.Pause();
  Clock().Advance(10);
  // An update during the pause must not gather the 10 seconds either. After Resume the count goes
  // on from 0.6 to 0.9, and the last 0.2 makes 1.1, which fires.
  timer.Update();
  timer.Resume();
  Clock().Advance(0.3);
  timer.Update();
  EXPECT_EQ(ticks.count, 0);
  EXPECT_NEAR(timer.m_Elapse, 0.9f, 1e-4f);
  Clock().Advance(0.2);
  timer.Update();
  EXPECT_EQ(ticks.count, 1);
}

TEST_F(PolledTimerTest, ADelayFiresOnTheUpdateAfterItsTimeReachesTheDelay) {
  auto event = DelayEvent::Instance().pools->Obtain();
  int fired = 0;
  event->delayTime = 0.1f;
  event->OnDelay = [&fired] { ++fired; };
  std::vector<bool> results;
  // Three frames of a thirtieth gather the 0.1 seconds, but the delay is compared before the
  // current frame is added, so the fourth update fires. For the same reason a zero delay fires on
  // its first update.
  for (int i = 0; i < 4; ++i) {
    Frames(1, 1.0f / 30);
    results.push_back(event->Update());
  }
  EXPECT_THAT(results, ::testing::ElementsAre(false, false, false, true));
  EXPECT_EQ(fired, 1);

  DelayEvent::Instance().pools->Free(event);

  DelayEvent zero(0);
  EXPECT_TRUE(zero.Update());
}

TEST_F(PolledTimerTest, ADelayFollowsTheClockItIsGiven) {
  DelayEvent real(0.5f), scaled(0.5f);
  scaled.ignoreTimeScale = false;
  Time::SetScale(0);
  // By default a delay ignores the time scale and passes 0.5 within these frames, while the scaled
  // one gathers nothing at scale 0.
  for (int i = 0; i < 3; ++i) {
    Frames(1, 0.25f);
    real.Update();
    scaled.Update();
  }
  EXPECT_TRUE(real.Update());
  EXPECT_FALSE(scaled.Update());
}

TEST_F(PolledTimerTest, TheSharedPoolStartsWithTenAndGrowsByFive) {
  DelayEvent shared;  // what the shared instance is made by
  auto& pool = *shared.pools;
  EXPECT_EQ(pool.FreeSize(), 10);
  std::vector<std::shared_ptr<DelayEvent>> taken;
  for (int i = 0; i < 11; ++i) taken.push_back(pool.Obtain());
  // The eleventh Obtain finds the ten used up and adds five: 15 made less 11 taken leaves 4.
  EXPECT_EQ(pool.FreeSize(), 4);
  EXPECT_EQ(pool.UsedSize(), 11);
  taken[0]->delayTime = 3;
  pool.Free(taken[0]);
  // Freeing the same event twice counts once, giving 5 and not 6. Otherwise one event could be
  // handed to two users.
  pool.Free(taken[0]);
  EXPECT_EQ(pool.FreeSize(), 5);
  EXPECT_EQ(taken[0]->delayTime, 0);  // reset
}

}  // namespace
}  // namespace brisvane::testing
