#pragma once
// A consumer of received messages: the request builder (for its time-outs) and the two
// dispatchers. Every call comes on the main thread.

#include <cstdint>

namespace brisvane {

class NetMessage;
class WaittingResponseMessage;

class INetMessageCallback {
 public:
  virtual ~INetMessageCallback() = default;
  // Whether it wants messages of this id.
  virtual bool Accept(int32_t msgCode) = 0;
  virtual void HandleMessage(const NetMessage& responseMsg) = 0;
  // A tracked request went unanswered past its limit. The message may be sent again at once, or
  // kept (it is owned by shared pointers) and sent again later.
  virtual void OnTimeOut(WaittingResponseMessage& msg) = 0;
};

}  // namespace brisvane
