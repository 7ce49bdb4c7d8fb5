/*
 * Keeps pending events in one vector, whether handed in ready-made or drawn from the shared pool,
 * and frees both kinds to that pool.
 */
#include "game/net/messages/delay_event_manager.h"

#include <utility>

namespace brisvane {

void DelayEventManager::AddDelayEvent(std::shared_ptr<DelayEvent> delayEvent) {
  delayEvents_.push_back(std::move(delayEvent));
}

void DelayEventManager::AddDelayEvent(std::function<void()> callback, float delayTime) {
  std::shared_ptr<DelayEvent> event = DelayEvent::Instance().pools->Obtain();
  event->delayTime = delayTime;
  event->OnDelay = std::move(callback);
  delayEvents_.push_back(std::move(event));
}

void DelayEventManager::Update() {
  for (size_t i = 0; i < delayEvents_.size();) {
    if (delayEvents_[i]->Update()) {
      // Freed while the list still holds it. After the erase the next event sits at i, so the
      // index stays.
      DelayEvent::Instance().pools->Free(delayEvents_[i]);
      delayEvents_.erase(delayEvents_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void DelayEventManager::Init() {
  for (const auto& event : delayEvents_) DelayEvent::Instance().pools->Free(event);
  delayEvents_.clear();
}

}  // namespace brisvane
