#include "game/frame/time/delay_event.h"

#include "engine/core/clock.h"

namespace brisvane {

DelayEvent::DelayEvent() { InitPools(); }

DelayEvent::DelayEvent(float delay) : delayTime(delay) {}

DelayEvent& DelayEvent::Instance() {
  static DelayEvent* g_Instance = new DelayEvent();  // lives as long as the process
  return *g_Instance;
}

void DelayEvent::InitPools() {
  pools = std::make_unique<ObjectPool<DelayEvent>>(10, 5);
  pools->NewObject = &DelayEvent::NewDelayEvent;
  pools->Init();
}

std::shared_ptr<DelayEvent> DelayEvent::NewDelayEvent() { return std::make_shared<DelayEvent>(0); }

bool DelayEvent::Update() {
  float step = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  if (time < delayTime) {  // the test comes first, so it fires one update late
    time += step;
    return false;
  }
  if (OnDelay) OnDelay();
  return true;
}

void DelayEvent::IReset() {
  time = 0;
  delayTime = 0;
  ignoreTimeScale = true;
}

}  // namespace brisvane
