#pragma once
// The owner-side base of the socket transport: the socket manager, the registered message
// callbacks and the scene callback. The front object NetMgr derives from it. Its owner drains it
// once a frame on the main thread (Update), which hands on each received message and the outcome
// of each connect.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/net/transport/net_message_callback.h"
#include "game/net/transport/net_socket_mgr.h"

namespace brisvane {

class BaseNetMgr {
 public:
  BaseNetMgr();
  virtual ~BaseNetMgr();
  BaseNetMgr(const BaseNetMgr&) = delete;
  BaseNetMgr& operator=(const BaseNetMgr&) = delete;

  // Called on the main thread, from Update, once for each connect that ends.
  virtual void ConnectSuccess() {}
  virtual void ConnectFailed() {}
  virtual void Update() { HandleMessage(); }

  // Starts a connection; true when it was started or one is already under way.
  bool Connect(std::string_view server, int32_t port, ProtocolType type);
  // Stops and joins the transport's threads and closes the socket; state NONE.
  void Close();
  // Closes the connection and forgets every registered callback.
  void Dispose();
  // The connect's outcome, then every received message: to each listed callback that accepts
  // its id, in order, and then to the scene callback.
  void HandleMessage();

  INetMessageCallback* RegisterMsgCallBack(INetMessageCallback* callback);
  void UnRegisterMsgCallBack(INetMessageCallback* callback);
  // Replaces the scene callback; none is allowed.
  INetMessageCallback* SetMsgCallback(INetMessageCallback* callback);

  bool _IsConnected() const { return m_NetSocketMgr->Connected(); }
  void SetConnectFinish(std::function<void()> callback);

  NetSocketMgr& SocketMgr() { return *m_NetSocketMgr; }

 protected:
  std::unique_ptr<NetSocketMgr> m_NetSocketMgr;
  std::vector<INetMessageCallback*> m_MsgCallbacks;  // registration order, no repeats
  INetMessageCallback* m_MsgCallback = nullptr;      // the scene callback
};

}  // namespace brisvane
