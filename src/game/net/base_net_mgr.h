#pragma once
// The owner-side base of the socket transport: the socket manager, the registered message
// callbacks and the scene callback. The front object NetMgr derives from it. Nothing connects in
// this build, so the transport's socket manager is never made and disposing finds nothing open.

#include <vector>

namespace brisvane {

// A consumer of received messages: the request builder and the two dispatchers.
class INetMessageCallback;

class BaseNetMgr {
 public:
  virtual ~BaseNetMgr() = default;

  virtual void ConnectSuccess() {}
  virtual void ConnectFailed() {}
  virtual void Update() {}

  // Closes the connection and forgets every registered callback.
  void Dispose();

 protected:
  // TODO(NetSocketMgr): m_NetSocketMgr, the socket, its two queues and threads, made with the base.
  std::vector<INetMessageCallback*> m_MsgCallbacks;  // registration order, no repeats
  INetMessageCallback* m_MsgCallback = nullptr;      // the scene callback
};

}  // namespace brisvane
