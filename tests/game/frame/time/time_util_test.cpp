/*
 * Checks the time helpers: day changes, the server clock, game time and the text forms of
 * durations and dates. The tests replace the global time source with a fake one set to a chosen
 * tick, so that results do not depend on when they run. The source, the time scale and the server
 * gap are shared state that lasts beyond a single call.
 */
#include "game/frame/time/time_util.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace brisvane {
namespace {

// Ticks of a local date and time, counted by the calendar.
int64_t Ticks(int y, unsigned m, unsigned d, int hour = 0, int minute = 0, int second = 0) {
  using namespace std::chrono;
  // A tick is 100 nanoseconds, so a second has 10,000,000, counted from 1 January of year 1. The
  // calendar types used here know no time zone, so every day has 24 hours.
  int64_t days = (sys_days(year{y} / m / d) - sys_days(year{1} / 1 / 1)).count();
  return ((days * 24 + hour) * 60 + minute) * 60 * 10000000LL + second * 10000000LL;
}

// Hands a new fake source to Time, which owns it from then on. The clock stands still until the
// next call.
void SetNow(int64_t ticks) { Time::SetSource(std::make_unique<FakeTimeSource>(ticks)); }

TEST(TimeUtil, TheDayTurnsAtLocalMidnight) {
  EXPECT_TRUE(TimeUtil::CheckNewDay(Ticks(2026, 12, 29, 0, 0, 1), Ticks(2026, 12, 28, 23, 59, 59)));
  // The two moments are a single tick apart on either side of midnight, the closest pair that
  // still counts as a new day.
  EXPECT_TRUE(TimeUtil::CheckNewDay(Ticks(2026, 12, 29), Ticks(2026, 12, 29) - 1));
  EXPECT_FALSE(TimeUtil::CheckNewDay(Ticks(2026, 12, 29, 0, 13), Ticks(2026, 12, 29, 0, 11)));
  EXPECT_FALSE(TimeUtil::CheckNewDay(Ticks(2026, 12, 29, 23, 59, 59), Ticks(2026, 12, 29)));
  // Callers pass seconds turned into ticks.
  int64_t seconds = Ticks(2030, 3, 1) / 10000000;
  // Going through whole seconds must not blur the border: seconds - 1 is 23:59:59 of the day
  // before.
  EXPECT_TRUE(TimeUtil::CheckNewDay(TimeUtil::GetTicksBySeconds(seconds),
                                    TimeUtil::GetTicksBySeconds(seconds - 1)));

  SetNow(Ticks(2026, 12, 28));
  int64_t today = TimeUtil::TodayZero();
  SetNow(Ticks(2026, 12, 28, 23, 59, 59));
  EXPECT_EQ(TimeUtil::TodayZero(), today);
  SetNow(Ticks(2026, 12, 29));
  // TodayZero counts days and not ticks, so midnight raises it by exactly 1.
  EXPECT_EQ(TimeUtil::TodayZero(), today + 1);
}

TEST(TimeUtil, TheServerClockIsTheLocalClockPlusTheGap) {
  // 1234567 ticks are 123.4567 milliseconds. The millisecond clock keeps 123 of them and the
  // second clock drops the rest.
  SetNow(Ticks(2026, 12, 28, 18, 0, 0) + 1234567);
  EXPECT_EQ(TimeUtil::CurrentTimeSeconds(), Ticks(2026, 12, 28, 18) / 10000000);
  EXPECT_EQ(TimeUtil::CurrentTimeMills(), Ticks(2026, 12, 28, 18) / 10000 + 123);
  // Before the first gap update the server clock equals the local one.
  EXPECT_EQ(TimeUtil::CurrentTimeMills_Server(), TimeUtil::CurrentTimeMills());
  EXPECT_EQ(TimeUtil::CurrentTimeSeconds_Server(), TimeUtil::CurrentTimeSeconds());

  std::vector<std::string> lines;
  Log::Sink previous =
      Log::SetSink([&](LogChannel, std::string_view line) { lines.emplace_back(line); });
  TimeUtil::UpdateTimeGapMills(TimeUtil::CurrentTimeMills() + 5500);
  Log::SetSink(previous);
  EXPECT_TRUE(TimeUtil::isServerTimeValid);
  EXPECT_EQ(TimeUtil::CurrentTimeMills_Server() - TimeUtil::CurrentTimeMills(), 5500);
  // The gap in seconds is cut, not rounded: 5500 milliseconds give 5.
  EXPECT_EQ(TimeUtil::TIMEGAPSECONDS, 5);
  EXPECT_EQ(lines, std::vector<std::string>{" **** startTime=0 endTime=0 locgap=0 netgap=5500"});
}

TEST(TimeUtil, GameTimeIsRealTimeSinceStart) {
  auto fake = std::make_unique<FakeTimeSource>(0);
  // Ownership moves to Time on the next line, so the reference is taken first to keep control of
  // the clock.
  FakeTimeSource& clock = *fake;
  Time::SetSource(std::move(fake));
  // With a scale of 0.1, scaled time would read 0.25 after this advance; 2.5 shows that the scale
  // is ignored.
  Time::SetScale(0.1f);
  clock.Advance(2.5);
  EXPECT_FLOAT_EQ(TimeUtil::GameTimeSeconds(), 2.5f);
  EXPECT_FLOAT_EQ(TimeUtil::GameTimeMills(), 2500.0f);
  // The scale is global, so it is put back for later tests.
  Time::SetScale(1);
}

TEST(TimeUtil, WritesDurations) {
  struct Case {
    std::string actual, expected;
  };
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; hours may pass two digits, and the ms form
  // leaves them out. 1.9996 rounds to 2000 milliseconds, which must carry into the seconds. 90061
  // is a day, an hour, a minute and a second, the last of which is dropped. The Round form takes
  // milliseconds and cuts down, so 3599999 is still 59 minutes.
  for (const Case& c : std::vector<Case>{
           {TimeUtil::GetTimeString_hms(3725), "01:02:05"},
           {TimeUtil::GetTimeString_hms(360000), "100:00:00"},
           {TimeUtil::GetTimeString_ms(3725), "02:05"},
           {TimeUtil::GetTimeString_ms(59.9f), "00:59"},
           {TimeUtil::GetTimeString_sm(12.345f), "12:345"},
           {TimeUtil::GetTimeString_sm(0.7f), "00:700"},
           {TimeUtil::GetTimeString_sm(3.0f), "03:000"},
           {TimeUtil::GetTimeString_sm(1.9996f), "02:000"},
           {TimeUtil::GetTimeString_dhm(90061), "1D:01H:01M"},
           {TimeUtil::GetTimeString_dhm(90061, "{0}d {1}h {2}m"), "1d 1h 1m"},
           {TimeUtil::GetTimeString_Round(3599999), "59 minutes"},
           {TimeUtil::GetTimeString_Round(3600000), "1 hour"},
           {TimeUtil::GetTimeString_Round(7199999), "1 hour"},
           {TimeUtil::GetTimeString_Round(7200000), "2 hours"},
           {TimeUtil::GetTimeString_Round(60000), "1 minute"},
           {TimeUtil::GetTimeString_Round(120000), "2 minutes"},
           {TimeUtil::GetTimeString_Round(59999), "0 minutes"},
       }) {
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(TimeUtil, WritesDatesWithoutATimeZone) {
  EXPECT_EQ(TimeUtil::GetTimeString_ymdhms(0), "00:00:00 01/01/1970");
  EXPECT_EQ(TimeUtil::GetTimeString_ymdhms(1700000000), "22:13:20 11/14/2023");
  // The base is midnight on 29 February 2000, a leap day because 2000 divides by 400, and 3599
  // seconds stop just short of one o'clock.
  EXPECT_EQ(TimeUtil::GetTimeString_ymdhms(951782400 + 3599), "00:59:59 02/29/2000");
  EXPECT_EQ(TimeUtil::GetTimeDate_ymdhms(86400).time_since_epoch(), std::chrono::days(1));
}

}  // namespace
}  // namespace brisvane
