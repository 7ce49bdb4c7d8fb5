/*
 * Turns the local tick count into seconds, milliseconds and day numbers, and formats durations and
 * dates. UpdateTimeGapMills stores the distance to the server's clock, which the _Server readers
 * add to local time. Until it has run both gaps are zero, so those readers return plain local
 * time.
 */
#include "game/frame/time/time_util.h"

#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"

namespace brisvane {

namespace {
// The gap is an atomic, read by the transport's thread, so it is put back by hand.
[[maybe_unused]] const bool gapReset =
    (SingletonRegistry::OnEveryDrop([] { TimeUtil::TIMEGAPMILLS = 0; }), true);
}  // namespace
namespace {

// 24 x 3600 seconds of 10,000,000 ticks, each tick being 100 ns.
constexpr int64_t kTicksPerDay = 864000000000;

// Day numbers by whole-tick division, so that the day turns exactly at midnight.
int64_t DayOf(int64_t ticks) { return ticks / kTicksPerDay - (ticks % kTicksPerDay < 0 ? 1 : 0); }

}  // namespace

int64_t TimeUtil::CurrentTimeSeconds() { return Time::LocalTicks() / 10000000; }
int64_t TimeUtil::CurrentTimeMills() { return Time::LocalTicks() / 10000; }
int64_t TimeUtil::CurrentTimeMills_Server() { return CurrentTimeMills() + TIMEGAPMILLS; }
int64_t TimeUtil::CurrentTimeSeconds_Server() { return CurrentTimeSeconds() + TIMEGAPSECONDS; }
float TimeUtil::GameTimeSeconds() { return static_cast<float>(Time::RealTime()); }
float TimeUtil::GameTimeMills() { return static_cast<float>(Time::RealTime() * 1000.0); }

void TimeUtil::UpdateTimeGapMills(int64_t serverTimeMills) {
  isServerTimeValid = true;
  // The argument must count from the same origin as CurrentTimeMills, or the difference in origin
  // ends up in the gap.
  TIMEGAPMILLS = serverTimeMills - CurrentTimeMills();
  // Taken from whole seconds on both sides, not from the millisecond gap. Server 11000 ms against
  // local 10900 ms gives a gap of 100 ms, yet 11 - 10 = 1 second.
  TIMEGAPSECONDS = serverTimeMills / 1000 - CurrentTimeSeconds();
  Log::Info(" **** startTime={} endTime={} locgap={} netgap={}", startTime, endTime,
            endTime - startTime, TIMEGAPMILLS.load());
}

// Compares day numbers, not the distance between the times: ticks 863999999999 and 864000000000
// are one tick apart but fall on days 0 and 1.
bool TimeUtil::CheckNewDay(int64_t curTicks, int64_t lastTicks) {
  return DayOf(curTicks) != DayOf(lastTicks);
}

int64_t TimeUtil::TodayZero() { return DayOf(Time::LocalTicks()); }

std::string TimeUtil::GetTimeString_hms(double seconds) {
  // The fraction is dropped before splitting: 3725 s gives 3725 / 3600 = 1, 125 / 60 = 2 and a
  // rest of 5, so "01:02:05".
  int32_t s = SaturateToInt(seconds);
  return Format("{0:00}:{1:00}:{2:00}", s / 3600, s % 3600 / 60, s % 60);
}

std::string TimeUtil::GetTimeString_ms(float seconds) {
  int32_t s = SaturateToInt(seconds) % 3600;
  return Format("{0:00}:{1:00}", s / 60, s % 60);
}

std::string TimeUtil::GetTimeString_sm(float seconds) {
  // To the nearest millisecond, carried into the seconds: 0.7f is 0.69999998 s, shown "00:700".
  int64_t ms = SaturateToInt64(RoundHalfEven(static_cast<double>(seconds) * 1000.0));
  // Seconds are not wrapped into minutes: 75.5 s is 75500 ms and shows as "75:500".
  return Format("{0:00}:{1:000}", ms / 1000, ms % 1000);
}

std::string TimeUtil::GetTimeString_dhm(double seconds, std::string_view format) {
  int32_t s = SaturateToInt(seconds);
  int32_t rest = s % 86400;
  // A caller's pattern receives days as {0}, hours as {1} and minutes as {2}. 90060 s gives 1 day
  // and a rest of 3660 s, hence 1 hour and 1 minute.
  return Format(format.empty() ? "{0:0}D:{1:00}H:{2:00}M" : format, s / 86400, rest / 3600,
                rest % 3600 / 60);
}

// Despite the name, the count is cut down, not rounded: 7199999 ms is still "1 hour" and 59999 ms
// is "0 minutes". The singular covers exactly the range whose count is 1.
std::string TimeUtil::GetTimeString_Round(int64_t milliseconds) {
  int32_t v = SaturateToInt(static_cast<double>(milliseconds));
  if (v >= 3600000) {
    bool one = milliseconds >= 3600000 && milliseconds < 7200000;
    return std::to_string(v / 3600000) + (one ? " hour" : " hours");
  }
  bool one = milliseconds >= 60000 && milliseconds < 120000;
  return std::to_string(v / 60000) + (one ? " minute" : " minutes");
}

std::chrono::sys_seconds TimeUtil::GetTimeDate_ymdhms(int64_t seconds) {
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::string TimeUtil::GetTimeString_ymdhms(int64_t seconds) {
  using namespace std::chrono;
  sys_seconds when = GetTimeDate_ymdhms(seconds);
  // floor goes down even before 1970, so the time of day is never negative: -1 becomes 23:59:59 on
  // 12/31/1969.
  sys_days day = floor<days>(when);
  year_month_day date(day);
  hh_mm_ss time(when - day);
  return Format("{0:00}:{1:00}:{2:00} {3:00}/{4:00}/{5}", time.hours().count(),
                time.minutes().count(), time.seconds().count(), unsigned(date.month()),
                unsigned(date.day()), int(date.year()));
}

}  // namespace brisvane
