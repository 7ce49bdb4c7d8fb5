/*
 * Derives a state from two time stamps and two limits. No timer runs: expiry and failure take
 * effect only when Real_NetDataState is called, so reading m_NetDataState directly can give an
 * outdated value.
 */
#include "game/net/net_data_state_event.h"

#include "game/frame/time/time_util.h"

namespace brisvane {

void NetDataStateEvent::Handle_Request() {
  m_NetDataState = NetDataState::RUNNING;
  m_Current_RequestTime = TimeUtil::CurrentTimeMills_Server();
}

void NetDataStateEvent::Handle_Response() {
  m_NetDataState = NetDataState::SUCCESS;
  m_Current_ResponseTime = TimeUtil::CurrentTimeMills_Server();
}

NetDataState NetDataStateEvent::Real_NetDataState() {
  int64_t now = TimeUtil::CurrentTimeMills_Server();
  if (m_NetDataState == NetDataState::SUCCESS) {
    if (m_Interval_RefreshTime < 1) return NetDataState::SUCCESS;
    // Strictly greater: with a limit of 60000, an answer stamped 1000 is still fresh at 61000 and
    // expires at 61001.
    if (now - m_Current_ResponseTime > m_Interval_RefreshTime) {
      m_NetDataState = NetDataState::EXPIRED;
      return m_NetDataState;
    }
  }
  if (m_NetDataState == NetDataState::RUNNING) {
    if (m_Wait_RefreshTime < 1) return NetDataState::RUNNING;
    // A late answer still turns FAILED into SUCCESS, since Handle_Response does not look at the
    // old state.
    if (now - m_Current_RequestTime > m_Wait_RefreshTime) m_NetDataState = NetDataState::FAILED;
  }
  return m_NetDataState;
}

}  // namespace brisvane
