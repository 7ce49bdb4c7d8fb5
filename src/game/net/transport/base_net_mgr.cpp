/*
 * Passes connection calls to the socket manager and hands what it receives to the registered
 * callbacks on the thread that calls HandleMessage. The callbacks are plain pointers that this
 * class does not own, so each must stay alive until it is unregistered, replaced or dropped by
 * Dispose.
 */
#include "game/net/transport/base_net_mgr.h"

#include <algorithm>

namespace brisvane {

BaseNetMgr::BaseNetMgr() : m_NetSocketMgr(std::make_unique<NetSocketMgr>(*this)) {}

BaseNetMgr::~BaseNetMgr() = default;

bool BaseNetMgr::Connect(std::string_view server, int32_t port, ProtocolType type) {
  return m_NetSocketMgr->Connect(server, port, type);
}

void BaseNetMgr::Close() { m_NetSocketMgr->Close(); }

void BaseNetMgr::Dispose() {
  Close();
  m_MsgCallbacks.clear();
  m_MsgCallback = nullptr;
}

void BaseNetMgr::HandleMessage() {
  // The connect's outcome goes first, so its handlers run before any message is handed on in this
  // call.
  m_NetSocketMgr->DeliverConnectResult();
  while (std::optional<NetMessage> message = m_NetSocketMgr->OnMessage()) {
    // By index, as the list stands at each step: a callback may register or remove others.
    for (size_t i = 0; i < m_MsgCallbacks.size(); ++i) {
      INetMessageCallback* callback = m_MsgCallbacks[i];
      if (callback->Accept(message->msgCode)) callback->HandleMessage(*message);
    }
    // Read after the list has run, so a scene callback replaced by a listed one already gets this
    // same message.
    if (m_MsgCallback != nullptr && m_MsgCallback->Accept(message->msgCode)) {
      m_MsgCallback->HandleMessage(*message);
    }
  }
}

// Null and repeats are not added, yet the argument is returned in each case, so the result does
// not tell whether it was added.
INetMessageCallback* BaseNetMgr::RegisterMsgCallBack(INetMessageCallback* callback) {
  if (callback != nullptr && std::ranges::find(m_MsgCallbacks, callback) == m_MsgCallbacks.end()) {
    m_MsgCallbacks.push_back(callback);
  }
  return callback;
}

void BaseNetMgr::UnRegisterMsgCallBack(INetMessageCallback* callback) {
  std::erase(m_MsgCallbacks, callback);
}

INetMessageCallback* BaseNetMgr::SetMsgCallback(INetMessageCallback* callback) {
  m_MsgCallback = callback;
  return callback;
}

void BaseNetMgr::SetConnectFinish(std::function<void()> callback) {
  m_NetSocketMgr->SetConnectFinish(std::move(callback));
}

}  // namespace brisvane
