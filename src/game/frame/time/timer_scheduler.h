#pragma once
// One-shot and repeating timers on game time for code that is not a scene object. The scheduler
// is a component kept across scene loads; its per-frame update runs only while timers wait, and
// fires the due ones in the order of its heap. Keys are whole milliseconds of game time.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/frame/base/priority_queue.h"

namespace brisvane {

class TimerScheduler final : public Component {
 public:
  using Callback = std::function<void()>;

  struct TimerData {
    std::function<void()> Callback;
    float Duration = 0;
    bool Loop = false;
    int32_t Id = 0;
    bool operator==(const TimerData& other) const {
      return Id == other.Id && Duration == other.Duration && Loop == other.Loop;
    }
  };
  struct TimerIdPair {
    int32_t Id = 0;
    int64_t KeyTime = 0;
  };

  // The registered scheduler; else one found in the loaded scenes; else a new "TimerScheduler".
  static TimerScheduler& Instance();

  int32_t StartTimer(float seconds, Callback callback, bool loop, bool deferred);
  int32_t AddTimer(TimerData timer, bool deferred);
  void StopTimer(int32_t id);
  bool IsTimerActive(int32_t id) const;
  int32_t NextTimerId() { return nextTimerId++; }

  static int64_t GetKeyTime(float seconds);
  static bool HasKeyTimePassed(int64_t key);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  static int64_t Now();
  PriorityQueue<int64_t, TimerData> timers;
  std::vector<TimerData> deferredTimers;
  std::vector<TimerIdPair> activeTimers;
  int32_t nextTimerId = 1;
  static inline Ref<TimerScheduler> instance_;
};

// A caller's handle to a scheduled timer.
struct Timer {
  int32_t Id = 0;

  explicit Timer(int32_t id = 0) : Id(id) {}
  static const Timer Invalid;

  static Timer Start(float seconds, TimerScheduler::Callback callback, bool loop = false);
  // Fires in a later pass than the scheduler's next one.
  static Timer StartNextFrame(TimerScheduler::Callback callback);
  void Stop();
  bool IsActive() const;
};

}  // namespace brisvane
