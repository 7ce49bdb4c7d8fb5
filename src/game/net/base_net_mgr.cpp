#include "game/net/base_net_mgr.h"

namespace brisvane {

void BaseNetMgr::Dispose() {
  // TODO(NetSocketMgr): tell both threads to stop, close the stream and the socket and set the
  // connection state back to NONE.
  m_MsgCallbacks.clear();
  m_MsgCallback = nullptr;
}

}  // namespace brisvane
