#pragma once
// Rates the link to the game server in five levels from heartbeat round trips. A check timer marks
// when a heartbeat goes out (and asks the front object to send it); an unreachable timer runs out
// when no answer came in time and counts a miss. An answer restarts both and rates the link by
// half its round trip; misses rate it BAD, and enough of them WORST. Both timers run on real time.
// Main thread only; its owner calls Update once a frame.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "game/frame/time/simple_timer.h"

namespace brisvane {

class NetMgr;

BRISVANE_ENUM(NetQualityState, NONE = 0, WORST = 1, BAD = 2, GOOD = 3, BEST = 4)
BRISVANE_ENUM(DisConnectReason, NONE = 0, SERVER_UNREACHABLE = 1, BAD_NET = 2)

class NetQualityMgrByHeartbeat : public Object {
 public:
  // The front object is asked to send each heartbeat and whether it talks to the local test
  // server.
  explicit NetQualityMgrByHeartbeat(NetMgr* netMgr);

  void Init();
  void InitTimer();
  // Takes the limits and intervals from the shared network settings.
  void SetTimerInterval();
  void OnHeartbeatCheck();
  void OnUnReachableCheck();
  // The heartbeat answer, with the request time it echoes (local clock, ms).
  void OnReceiveHeartbeat(int64_t startTime);
  void Handle();
  void ResetCheck();
  void Update();

  float M_Delay() const { return m_fRealDelay; }  // ms
  NetQualityState M_NetQualityState() const { return m_NetQualityState; }
  DisConnectReason M_DisConnectReson() const { return m_DisConnectReson; }

 private:
  int32_t m_MaxUnreachableTimes = 3;
  float m_CheckInterval = 2.0f;                            // s
  float m_fNetDelay = std::numeric_limits<float>::max();   // ms, from the last answer
  float m_fRealDelay = std::numeric_limits<float>::max();  // ms, the current estimate
  NetQualityState m_NetQualityState = NetQualityState::BAD;
  NetMgr* m_NetMgr;
  std::unique_ptr<SimpleTimer> m_HeartbeatCheckTimer;
  std::unique_ptr<SimpleTimer> m_UnReachableCheckTimer;
  int64_t m_SendHeartbeatTime = 0;     // local clock, ms
  int64_t m_ReceiveHeartbeatTime = 0;  // local clock, ms
  int32_t m_UnreachableTimes = 0;      // misses since the last answer
  DisConnectReason m_DisConnectReson = DisConnectReason::NONE;
};

}  // namespace brisvane
