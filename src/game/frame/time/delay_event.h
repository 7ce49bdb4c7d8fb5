#pragma once
// A pooled one-shot delay, advanced by its owner's update. The shared instance owns the pool that
// the network layer's delayed events come from. It fires on the update after the one in which
// its time reaches the delay.

#include <functional>
#include <memory>

#include "game/frame/base/object_pool.h"

namespace brisvane {

class DelayEvent : public IPoolable {
 public:
  using Delegate_DelayHandle = std::function<void()>;

  // The shared instance's constructor: it fills the pool.
  DelayEvent();
  explicit DelayEvent(float delayTime);
  static DelayEvent& Instance();

  void InitPools();
  static std::shared_ptr<DelayEvent> NewDelayEvent();
  // Advances the event; true when it has fired.
  bool Update();
  void IReset() override;
  void IDestory() override {}

  bool ignoreTimeScale = true;
  std::unique_ptr<ObjectPool<DelayEvent>> pools;  // only on the shared instance
  Delegate_DelayHandle OnDelay;
  float delayTime = 0;  // seconds

 private:
  float time = 0;  // seconds gathered
};

}  // namespace brisvane
