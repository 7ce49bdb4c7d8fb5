#pragma once
// How fresh one kind of server data is: when it was last asked for and answered, and after how
// long an answer expires or an unanswered request counts as failed. Managers ask the server only
// when the state is neither SUCCESS nor RUNNING, and mark the request first.

#include <cstdint>

#include "engine/core/enum_names.h"

namespace brisvane {

BRISVANE_ENUM(NetDataState, NONE = -1, SUCCESS = 0, FAILED = 1, RUNNING = 2, EXPIRED = 3)

class NetDataStateEvent {
 public:
  // Limits in ms on the server clock; below 1 means never.
  NetDataStateEvent(int64_t interval_RefreshTime, int64_t wait_RefreshTime)
      : m_Interval_RefreshTime(interval_RefreshTime), m_Wait_RefreshTime(wait_RefreshTime) {}

  void Handle_Request();
  void Handle_Response();
  void SetNetDataState(NetDataState netDataState) { m_NetDataState = netDataState; }
  // The state with time applied; an expired answer or a request waited on too long is stored so.
  NetDataState Real_NetDataState();

  NetDataState m_NetDataState = NetDataState::NONE;
  int64_t m_Interval_RefreshTime;
  int64_t m_Wait_RefreshTime;
  int64_t m_Current_RequestTime = -1;
  int64_t m_Current_ResponseTime = -1;
};

}  // namespace brisvane
