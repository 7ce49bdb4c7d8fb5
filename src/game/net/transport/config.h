#pragma once
// The shared network settings: the heartbeat's limits and intervals and the transport threads'
// idle poll. The login response may replace them; a value that is not above 0 keeps the old one.
// The poll is read by the transport's threads, so it is atomic.

#include <atomic>
#include <cstdint>

namespace brisvane {

class Config {
 public:
  static Config& Instance();

  int32_t HeartMaxUnreachableTimes() const { return m_iHeartMaxUnreachableTime; }
  void HeartMaxUnreachableTimes(int32_t value);
  float HeartCheckInterval() const { return m_fHeartCheckInterval; }
  void HeartCheckInterval(float value);
  int32_t TcpThreadSleepTime() const { return m_iTcpThreadSleepTime.load(); }
  void TcpThreadSleepTime(int32_t value);
  float HeartUnReachableCheckInterval() const { return m_fHeartUnReachableCheckInterval; }
  void HeartUnReachableCheckInterval(float value);

  void InitData(int32_t heartMaxUnreachableTimes, float heartCheckInterval, int32_t tcpSleepTime,
                float heartUnReachableCheckInterval);

 private:
  int32_t m_iHeartMaxUnreachableTime = 3;          // misses that rate the link WORST
  float m_fHeartCheckInterval = 2.0f;              // s
  std::atomic<int32_t> m_iTcpThreadSleepTime{20};  // ms
  float m_fHeartUnReachableCheckInterval = 3.0f;   // s
};

}  // namespace brisvane
