/*
 * Holds the one shared set of network settings and guards each change to it. Every write goes
 * through a setter that ignores values not above 0, including the reset to defaults between runs.
 */
#include "game/net/transport/config.h"

#include "game/frame/base/singleton_registry.h"

namespace brisvane {

Config& Config::Instance() {
  static Config m_oInstance;
  // The transport's threads may hold it, so a new run of the game puts the defaults back in place.
  [[maybe_unused]] static const bool resets =
      (SingletonRegistry::OnEveryDrop([] {
         // A fresh Config carries the header's initial values; copying them in keeps the shared
         // object at the same address for threads that hold it.
         const Config defaults;
         m_oInstance.InitData(defaults.m_iHeartMaxUnreachableTime, defaults.m_fHeartCheckInterval,
                              defaults.m_iTcpThreadSleepTime,
                              defaults.m_fHeartUnReachableCheckInterval);
       }),
       true);
  return m_oInstance;
}

void Config::HeartMaxUnreachableTimes(int32_t value) {
  if (value > 0) m_iHeartMaxUnreachableTime = value;
}
void Config::HeartCheckInterval(float value) {
  if (value > 0) m_fHeartCheckInterval = value;
}
void Config::TcpThreadSleepTime(int32_t value) {
  if (value > 0) m_iTcpThreadSleepTime = value;
}
void Config::HeartUnReachableCheckInterval(float value) {
  if (value > 0) m_fHeartUnReachableCheckInterval = value;
}

// Each value is judged alone: on the defaults, InitData(5, 0, 50, -1) gives 5 misses, 2 s, 50 ms
// and 3 s.
void Config::InitData(int32_t heartMaxUnreachableTimes, float heartCheckInterval,
                      int32_t tcpSleepTime, float heartUnReachableCheckInterval) {
  HeartMaxUnreachableTimes(heartMaxUnreachableTimes);
  HeartCheckInterval(heartCheckInterval);
  TcpThreadSleepTime(tcpSleepTime);
  HeartUnReachableCheckInterval(heartUnReachableCheckInterval);
}

}  // namespace brisvane
