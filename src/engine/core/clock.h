#pragma once
// The clocks the game reads: game time (scaled by the time scale), unscaled time, real time since
// start, and the local wall clock. The frame loop advances the first two; real time and the wall
// clock come from a TimeSource, which the host takes from the system and tests and the driver fake.

#include <atomic>
#include <cstdint>
#include <memory>

namespace brisvane {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds since some fixed moment; only differences are used.
  virtual double RealSeconds() = 0;
  // The local wall clock: ticks of 100 ns since 0001-01-01 00:00 local time.
  virtual int64_t LocalTicks() = 0;
};

// Reads the system clocks.
std::unique_ptr<TimeSource> SystemTimeSource();

// Moves only when told: real time by Advance, the wall clock with it from a given start. Other
// threads may read it while one thread advances it (the transport's threads stamp requests).
class FakeTimeSource : public TimeSource {
 public:
  explicit FakeTimeSource(int64_t startTicks) : ticks_(startTicks) {}
  double RealSeconds() override { return seconds_; }
  int64_t LocalTicks() override { return ticks_; }
  void Advance(double seconds) {
    seconds_ = seconds_ + seconds;
    ticks_ += static_cast<int64_t>(seconds * 1e7);
  }

 private:
  std::atomic<double> seconds_ = 0;
  std::atomic<int64_t> ticks_;
};

class Time {
 public:
  // Game time: frame time times the scale, summed since start.
  static double GameTime();
  static float DeltaTime();
  static float FixedDeltaTime();
  // The same without the scale.
  static double UnscaledTime();
  static float UnscaledDeltaTime();
  static float Scale();
  static void SetScale(float scale);
  // Real seconds since the game started, as the time source says.
  static double RealTime();
  static int64_t LocalTicks();
  static int64_t FrameCount();

  // Puts every clock back as it stood at start: no time and no frames gone, the scale 1, the
  // system's time source.
  static void Reset();
  // Replaces the time source; real time counts from this moment.
  static void SetSource(std::unique_ptr<TimeSource> source);
  static TimeSource& Source();
  // Called by the frame loop at the start of each frame with the unscaled frame time.
  static void BeginFrame(float unscaledDelta);
  // Called by the frame loop around each fixed step.
  static void BeginFixedStep();
  static void EndFixedStep();
};

}  // namespace brisvane
