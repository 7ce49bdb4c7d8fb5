/*
 * Keeps waiting timers in a queue ordered by due time, with a parallel list of ids and keys for
 * looking them up. Starting a timer enables the per-frame update, which fires what is due, then
 * moves deferred timers into the queue, and switches itself off when the queue is empty. The Timer
 * handle only carries an id and passes its calls to the shared scheduler.
 */
#include "game/frame/time/timer_scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

// Game time as the scheduler counts it: single precision, then milliseconds truncated.
int64_t Milliseconds(float seconds) {
  return static_cast<int64_t>(static_cast<double>(seconds) * 1000.0);
}

float GameSeconds() { return static_cast<float>(Time::GameTime()); }

}  // namespace

// Ids are handed out from 1, so 0 can stand for no timer.
const Timer Timer::Invalid{0};

TimerScheduler& TimerScheduler::Instance() {
  if (!instance_) {
    if (Ref<TimerScheduler> found = Scenes::FindObjectOfType<TimerScheduler>()) {
      instance_ = found;
    } else {
      // The new component registers itself in OnCreated; that must happen within this call, since
      // the return below dereferences instance_.
      Scenes::Current().CreateNode("TimerScheduler")->AddComponent<TimerScheduler>();
    }
  }
  return *instance_;
}

void TimerScheduler::OnCreated() {
  // A second scheduler removes its whole node and leaves the registered one untouched.
  if (instance_ && instance_.Get() != this) {
    DestroyNow(&GetNode());
    return;
  }
  instance_ = this;
  Scenes::KeepAcrossLoads(&GetNode());
  deferredTimers.reserve(10);
  activeTimers.reserve(20);
  nextTimerId = 1;
  SetEnabled(false);  // until a timer waits
}

void TimerScheduler::OnDestroyed() {
  // A discarded duplicate is destroyed too, and it must not clear the registration of the real
  // one.
  if (instance_.Get() == this) instance_ = nullptr;
}

int64_t TimerScheduler::Now() { return Milliseconds(GameSeconds()); }
int64_t TimerScheduler::GetKeyTime(float seconds) { return Milliseconds(seconds); }
bool TimerScheduler::HasKeyTimePassed(int64_t key) { return Now() >= key; }

int32_t TimerScheduler::StartTimer(float seconds, Callback callback, bool loop, bool deferred) {
  return AddTimer({std::move(callback), seconds, loop, NextTimerId()}, deferred);
}

int32_t TimerScheduler::AddTimer(TimerData timer, bool deferred) {
  int32_t id = timer.Id;
  if (deferred) {
    deferredTimers.push_back(std::move(timer));
  } else {
    // The delay is added in seconds before the conversion: at 2.0 s a delay of 0.5 s gives key
    // 2500.
    int64_t key = Milliseconds(GameSeconds() + timer.Duration);
    timers.Push(key, std::move(timer));
    // The key is remembered because StopTimer needs it to find the entry in the queue. Queue and
    // list must change together.
    activeTimers.push_back({id, key});
  }
  SetEnabled(true);
  return id;
}

void TimerScheduler::StopTimer(int32_t id) {
  if (id == 0) return;
  auto active = std::find_if(activeTimers.begin(), activeTimers.end(),
                             [id](const TimerIdPair& p) { return p.Id == id; });
  if (active != activeTimers.end()) {
    // Copied first, since erase invalidates the iterator.
    int64_t key = active->KeyTime;
    activeTimers.erase(active);
    timers.RemoveAtPriority(key, [id](const TimerData& t) { return t.Id == id; });
    return;
  }
  auto deferred = std::find_if(deferredTimers.begin(), deferredTimers.end(),
                               [id](const TimerData& t) { return t.Id == id; });
  if (deferred != deferredTimers.end()) deferredTimers.erase(deferred);
}

bool TimerScheduler::IsTimerActive(int32_t id) const {
  return std::any_of(activeTimers.begin(), activeTimers.end(),
                     [id](const TimerIdPair& p) { return p.Id == id; }) ||
         std::any_of(deferredTimers.begin(), deferredTimers.end(),
                     [id](const TimerData& t) { return t.Id == id; });
}

void TimerScheduler::OnFrame() {
  int64_t now = Now();
  while (timers.Count() > 0 && timers.Top().first <= now) {
    // A copy, because Pop removes the entry while its callback is still to run.
    TimerData timer = timers.Top().second;
    auto active = std::find_if(activeTimers.begin(), activeTimers.end(),
                               [&timer](const TimerIdPair& p) { return p.Id == timer.Id; });
    if (active != activeTimers.end()) activeTimers.erase(active);
    timers.Pop();
    // The repeat is queued before the callback runs, so a callback can stop its own loop by id.
    // Its delay counts from this firing, not from the missed due time. At 5000 ms a repeat of 0 s
    // gets max(5000, 5001) = 5001.
    if (timer.Loop) {
      // A repeat under a millisecond would be due again in this pass, for ever: it waits for the
      // next millisecond instead.
      int64_t key = std::max(Milliseconds(GameSeconds() + timer.Duration), now + 1);
      timers.Push(key, timer);
      activeTimers.push_back({timer.Id, key});
    }
    if (timer.Callback) timer.Callback();  // a throw ends the pass; the loop logs it
  }
  // Runs after the firing loop, so a deferred timer cannot fire in this pass, and its delay starts
  // counting here. The list is emptied before AddTimer is called.
  std::vector<TimerData> deferred = std::move(deferredTimers);
  deferredTimers.clear();
  for (TimerData& timer : deferred) AddTimer(std::move(timer), false);
  if (timers.Count() == 0) SetEnabled(false);
}

Timer Timer::Start(float seconds, TimerScheduler::Callback callback, bool loop) {
  return Timer(TimerScheduler::Instance().StartTimer(seconds, std::move(callback), loop, false));
}

Timer Timer::StartNextFrame(TimerScheduler::Callback callback) {
  return Timer(TimerScheduler::Instance().StartTimer(0, std::move(callback), false, true));
}

void Timer::Stop() {
  TimerScheduler::Instance().StopTimer(Id);
  // Clears this handle only; a copy keeps the old id, which the scheduler ignores once that timer
  // is gone.
  Id = 0;
}

// The zero test comes first, so asking an empty handle does not create a scheduler.
bool Timer::IsActive() const { return Id != 0 && TimerScheduler::Instance().IsTimerActive(Id); }

}  // namespace brisvane
