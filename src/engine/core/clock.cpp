/*
 * Keeps all game clocks in one static Clocks object. BeginFrame adds to game and unscaled time,
 * the fixed-step calls add to fixed time and switch what GameTime and DeltaTime report, and real
 * time is read from the TimeSource on demand. Nothing here locks, so frame calls and readers of
 * the summed times belong on one thread.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/log.h"

namespace brisvane {
namespace {

// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr float kFixedDelta = 0.02f;

class SystemClocks : public TimeSource {
 public:
  // The steady clock does not jump when the system time is changed.
  double RealSeconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  int64_t LocalTicks() override {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
            now.time_since_epoch());
    // The offset is in seconds: one hour east of UTC adds 3600 * 10000000 ticks.
    return kUnixEpochTicks + ticks.count() + int64_t{local.tm_gmtoff} * 10000000;
  }
};

struct Clocks {
  // Must stay ahead of realStart, whose initialiser reads it.
  std::unique_ptr<TimeSource> source = SystemTimeSource();
  double realStart = source->RealSeconds();
  double gameTime = 0, unscaledTime = 0, fixedTime = 0;
  float delta = 0, unscaledDelta = 0, scale = 1;
  int64_t frames = 0;
  bool inFixedStep = false;
};

Clocks& Now() {
  static Clocks clocks;
  return clocks;
}

}  // namespace

std::unique_ptr<TimeSource> SystemTimeSource() { return std::make_unique<SystemClocks>(); }

// Inside a fixed step, game time and delta are those of the step.
double Time::GameTime() { return Now().inFixedStep ? Now().fixedTime : Now().gameTime; }
float Time::DeltaTime() { return Now().inFixedStep ? kFixedDelta : Now().delta; }
float Time::FixedDeltaTime() { return kFixedDelta; }
double Time::UnscaledTime() { return Now().unscaledTime; }
float Time::UnscaledDeltaTime() { return Now().unscaledDelta; }
float Time::Scale() { return Now().scale; }

void Time::SetScale(float scale) {
  // Written as a negation so that NaN is caught as well.
  if (!(scale >= 0)) {
    Log::Warning("time scale {} is below 0; using 0", scale);
    scale = 0;
  }
  Now().scale = scale;
}

double Time::RealTime() { return Now().source->RealSeconds() - Now().realStart; }
int64_t Time::LocalTicks() { return Now().source->LocalTicks(); }
int64_t Time::FrameCount() { return Now().frames; }

void Time::Reset() { Now() = Clocks{}; }

void Time::SetSource(std::unique_ptr<TimeSource> source) {
  Now().source = source ? std::move(source) : SystemTimeSource();
  // Sources need not share a zero point, so the start is taken anew.
  Now().realStart = Now().source->RealSeconds();
}

TimeSource& Time::Source() { return *Now().source; }

void Time::BeginFrame(float unscaledDelta) {
  Clocks& c = Now();
  ++c.frames;
  c.unscaledDelta = unscaledDelta;
  c.unscaledTime += unscaledDelta;
  // At scale 0.5 a 0.02 s frame adds 0.01 s of game time. A scale set later in the frame counts
  // from the next one.
  c.delta = unscaledDelta * c.scale;
  c.gameTime += c.delta;
}

void Time::BeginFixedStep() {
  // Time moves before the step runs, so the first step sees 0.02, not 0.
  Now().fixedTime += kFixedDelta;
  Now().inFixedStep = true;
}

void Time::EndFixedStep() { Now().inFixedStep = false; }

}  // namespace brisvane
