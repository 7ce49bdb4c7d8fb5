/*
 * Runs two timers and turns what they report into one quality level. The check timer stamps the
 * send time and asks for a heartbeat, the unreachable timer adds a miss, and an answer clears the
 * misses. The last two end in Handle, which picks the level from the miss count first and the
 * delay second.
 */
#include "game/net/messages/net_quality_mgr_by_heartbeat.h"

#include "engine/core/log.h"
#include "game/frame/time/time_util.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/transport/config.h"

namespace brisvane {

NetQualityMgrByHeartbeat::NetQualityMgrByHeartbeat(NetMgr* netMgr) : m_NetMgr(netMgr) {
  InitTimer();
}

void NetQualityMgrByHeartbeat::Init() {
  m_NetQualityState = NetQualityState::BAD;
  InitTimer();
}

void NetQualityMgrByHeartbeat::InitTimer() {
  // Each call builds new timer objects, so both handlers must be bound again. The miss timer
  // starts one second longer, 3 s against 2 s by default, so a prompt answer can restart it before
  // a miss counts.
  m_HeartbeatCheckTimer = std::make_unique<SimpleTimer>(m_CheckInterval, true);
  m_UnReachableCheckTimer = std::make_unique<SimpleTimer>(m_CheckInterval + 1, true);
  m_HeartbeatCheckTimer->OnTime.Add(this, &NetQualityMgrByHeartbeat::OnHeartbeatCheck);
  m_UnReachableCheckTimer->OnTime.Add(this, &NetQualityMgrByHeartbeat::OnUnReachableCheck);
  m_HeartbeatCheckTimer->Init();
  m_UnReachableCheckTimer->Init();
  m_HeartbeatCheckTimer->Restart(false);
  m_UnReachableCheckTimer->Restart(false);
}

void NetQualityMgrByHeartbeat::SetTimerInterval() {
  const Config& config = Config::Instance();
  m_MaxUnreachableTimes = config.HeartMaxUnreachableTimes();
  m_CheckInterval = config.HeartCheckInterval();
  if (m_NetMgr != nullptr && m_NetMgr->IsInLocalServer()) {
    Log::Info("local server simulate");
    m_HeartbeatCheckTimer->SetTimerInterval(3);
    m_UnReachableCheckTimer->SetTimerInterval(8);
    return;
  }
  m_HeartbeatCheckTimer->SetTimerInterval(m_CheckInterval);
  m_UnReachableCheckTimer->SetTimerInterval(config.HeartUnReachableCheckInterval());
}

void NetQualityMgrByHeartbeat::OnHeartbeatCheck() {
  m_SendHeartbeatTime = TimeUtil::CurrentTimeMills();
  if (m_NetMgr != nullptr) m_NetMgr->HeartbeatRequest();
}

void NetQualityMgrByHeartbeat::OnUnReachableCheck() {
  ++m_UnreachableTimes;
  int64_t now = TimeUtil::CurrentTimeMills();
  m_ReceiveHeartbeatTime = now;
  // No answer means no round trip, so half the time since the last send is used: sent at 1000, now
  // 4000, gives 1500.
  m_fRealDelay = static_cast<float>((now - m_SendHeartbeatTime) / 2);
  Handle();
}

void NetQualityMgrByHeartbeat::OnReceiveHeartbeat(int64_t startTime) {
  m_UnReachableCheckTimer->Restart(false);
  int64_t delay = (TimeUtil::CurrentTimeMills() - startTime) / 2;
  m_fNetDelay = m_fRealDelay = static_cast<float>(delay);
  // Cleared before Handle, which looks at misses before delay; an old miss would hold the level at
  // BAD.
  m_UnreachableTimes = 0;
  m_HeartbeatCheckTimer->Restart(false);
  Handle();
}

void NetQualityMgrByHeartbeat::Handle() {
  // With a limit of 3, misses one and two give BAD and the third WORST. Without misses, exactly
  // 1000 ms is still GOOD and exactly 300 ms BEST.
  if (m_UnreachableTimes >= m_MaxUnreachableTimes) {
    m_NetQualityState = NetQualityState::WORST;
    m_DisConnectReson = DisConnectReason::SERVER_UNREACHABLE;
  } else if (m_UnreachableTimes >= 1) {
    // However short the wait since the last check, a miss never rates better than the first.
    m_NetQualityState = NetQualityState::BAD;
  } else if (m_fRealDelay > 1000) {
    m_NetQualityState = NetQualityState::BAD;
  } else if (m_fRealDelay > 300) {
    m_NetQualityState = NetQualityState::GOOD;
  } else {
    m_NetQualityState = NetQualityState::BEST;
  }
}

void NetQualityMgrByHeartbeat::ResetCheck() {
  m_UnreachableTimes = 0;
  m_SendHeartbeatTime = m_ReceiveHeartbeatTime = TimeUtil::CurrentTimeMills();
  m_HeartbeatCheckTimer->Restart(false);
  m_UnReachableCheckTimer->Restart(false);
  m_NetQualityState = NetQualityState::BAD;
}

void NetQualityMgrByHeartbeat::Update() {
  m_HeartbeatCheckTimer->Update();
  m_UnReachableCheckTimer->Update();
}

}  // namespace brisvane
