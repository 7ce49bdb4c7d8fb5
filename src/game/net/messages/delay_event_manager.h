#pragma once
// The network holder's delayed events, drawn from the shared pool of DelayEvent and returned to
// it once they have fired. The holder makes one and never feeds or advances it in this build.

#include <functional>
#include <memory>
#include <vector>

#include "game/frame/time/delay_event.h"

namespace brisvane {

class DelayEventManager {
 public:
  void AddDelayEvent(std::shared_ptr<DelayEvent> delayEvent);
  void AddDelayEvent(std::function<void()> callback, float delayTime);
  // Advances every event in order; those that fire go back to the pool.
  void Update();
  // Returns every event to the pool.
  void Init();

  const std::vector<std::shared_ptr<DelayEvent>>& delayEvents() const { return delayEvents_; }

 private:
  std::vector<std::shared_ptr<DelayEvent>> delayEvents_;
};

}  // namespace brisvane
