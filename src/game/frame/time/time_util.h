#pragma once
// The game's clock: the local wall clock in seconds and milliseconds since year 1, corrected by
// the gap to the server's clock once a server time arrives; the unscaled time since start; the
// calendar-day test; and the texts of durations and dates.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/frame/base/singleton_registry.h"

namespace brisvane {

class TimeUtil {
 public:
  static inline RunValue<bool> UseServeTime{false};
  static inline double Tick2DataTime = 1.0 / 864000000000.0;  // days per tick of 100 ns
  static inline double Seconds2Tick = 10000000.0;
  static inline double Tick2Seconds = 1.0 / 10000000.0;
  static inline double Mills2Tick = 10000.0;
  static inline double Tick2Mills = 1.0 / 10000.0;
  static inline RunValue<bool> isServerTimeValid{false};
  static inline RunValue<int64_t> startTime{0};  // ms, local time of the last login request
  static inline RunValue<int64_t> endTime{0};    // ms
  // Server clock minus local clock; the transport's send thread reads it as it stamps requests.
  static inline std::atomic<int64_t> TIMEGAPMILLS = 0;
  static inline RunValue<int64_t> TIMEGAPSECONDS{0};  // the same in seconds
  static inline RunValue<int64_t> TIMEGAMEMILLS{0};
  static inline RunValue<int64_t> TIMEGAMESECONDS{0};

  // Since 0001-01-01 00:00 local time.
  static int64_t CurrentTimeSeconds();
  static int64_t CurrentTimeMills();
  static int64_t CurrentTimeMills_Server();
  static int64_t CurrentTimeSeconds_Server();
  // Real time since the game started, whatever the time scale.
  static float GameTimeSeconds();
  static float GameTimeMills();

  static void UpdateTimeGapMills(int64_t serverTimeMills);

  // Whether two times in ticks fall on different local days; the day turns at midnight.
  static bool CheckNewDay(int64_t curTicks, int64_t lastTicks);
  // The local day number since year 1.
  static int64_t TodayZero();
  static int64_t GetTicksBySeconds(int64_t seconds) { return seconds * 10000000; }
  static int64_t Get48Hour_Mills() { return 172800000; }
  static int64_t GetWeek_Mills() { return 604800000; }

  // "01:02:05"; hours have no upper limit.
  static std::string GetTimeString_hms(double seconds);
  // "02:05": whole hours are dropped.
  static std::string GetTimeString_ms(float seconds);
  // "12:345": seconds and milliseconds.
  static std::string GetTimeString_sm(float seconds);
  // "1D:01H:01M" unless another pattern of days, hours and minutes is given.
  static std::string GetTimeString_dhm(double seconds, std::string_view format = "");
  // "1 hour", "2 hours", "1 minute", "0 minutes".
  static std::string GetTimeString_Round(int64_t milliseconds);
  // "hh:mm:ss MM/dd/yyyy" of seconds since 1970-01-01 00:00, with no time-zone shift.
  static std::string GetTimeString_ymdhms(int64_t seconds);
  static std::chrono::sys_seconds GetTimeDate_ymdhms(int64_t seconds);
};

}  // namespace brisvane
