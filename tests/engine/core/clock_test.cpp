/*
 * Drives the static Time clock with a hand-moved source to check scaled and unscaled time, fixed
 * steps within a frame, and real time beside the wall clock. Time is process-wide state that
 * outlives a test, so game time and frame counts are compared with readings taken earlier in the
 * same test, not with absolute totals.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace brisvane {
namespace {

// The reference is taken before the move, since fake is null afterwards. Time owns the object from
// then on, so don't use the reference once another source is set.
FakeTimeSource& UseFakeClock(int64_t ticks = 0) {
  auto fake = std::make_unique<FakeTimeSource>(ticks);
  FakeTimeSource& clock = *fake;
  Time::SetSource(std::move(fake));
  return clock;
}

TEST(Clock, GameTimeIsScaledAndUnscaledTimeIsNot) {
  FakeTimeSource& clock = UseFakeClock(5);
  clock.Advance(1.0);
  Time::SetSource(std::make_unique<FakeTimeSource>(5));  // real time counts from here
  EXPECT_EQ(Time::RealTime(), 0.0);

  Time::SetScale(1);
  int64_t frames = Time::FrameCount();
  double game = Time::GameTime(), unscaled = Time::UnscaledTime();
  // This frame adds 0.5 at scale 1 and the next adds 0.5 * 0.25 = 0.125, so game time grows by
  // 0.625 while unscaled time grows by 1.0.
  Time::BeginFrame(0.5f);
  Time::SetScale(0.25f);
  Time::BeginFrame(0.5f);
  EXPECT_EQ(Time::FrameCount(), frames + 2);
  EXPECT_DOUBLE_EQ(Time::GameTime() - game, 0.5 + 0.125);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
  EXPECT_DOUBLE_EQ(Time::UnscaledTime() - unscaled, 1.0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);

  // A negative scale is held at 0, so the next frame leaves game time at 0.625.
  Time::SetScale(-1);
  EXPECT_EQ(Time::Scale(), 0.0f);
  Time::BeginFrame(0.5f);
  EXPECT_DOUBLE_EQ(Time::GameTime() - game, 0.625);
  // The scale would otherwise stay at 0 for later tests.
  Time::SetScale(1);
}

TEST(Clock, AFixedStepSeesTheFixedDeltaAndItsOwnTime) {
  UseFakeClock();
  Time::SetScale(1);
  Time::BeginFrame(0.05f);
  double frameTime = Time::GameTime();
  Time::BeginFixedStep();
  double stepTime = Time::GameTime();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
  Time::EndFixedStep();
  Time::BeginFixedStep();
  // The expected value is the float widened to double; the double 0.02 differs from it by more
  // than EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(Time::GameTime() - stepTime, double{0.02f});
  Time::EndFixedStep();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  EXPECT_DOUBLE_EQ(Time::GameTime(), frameTime);
}

TEST(Clock, TheFakeSourceMovesRealTimeAndTheWallClockTogether) {
  FakeTimeSource& clock = UseFakeClock(1000);
  clock.Advance(2.5);
  EXPECT_DOUBLE_EQ(Time::RealTime(), 2.5);
  // A second is 10,000,000 ticks, so 2.5 seconds add 25,000,000.
  EXPECT_EQ(Time::LocalTicks(), 1000 + 25000000);
}

// Local ticks from the broken-down local time, by the calendar rather than by offsets.
int64_t ExpectedLocalTicks() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  auto date = year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
  int64_t days = (sys_days(date) - sys_days(year{1} / 1 / 1)).count();
  int64_t seconds = days * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return seconds * 10000000;
}

TEST(Clock, TheSystemWallClockCountsLocalTimeFromYearOne) {
  auto system = SystemTimeSource();
  // The expected value has whole seconds only and is read slightly later, so the tolerance is two
  // seconds of ticks.
  EXPECT_NEAR(static_cast<double>(system->LocalTicks()), static_cast<double>(ExpectedLocalTicks()),
              2e7);
  double start = system->RealSeconds();
  EXPECT_GE(system->RealSeconds(), start);
}

}  // namespace
}  // namespace brisvane
