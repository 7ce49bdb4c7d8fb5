#pragma once
// Request tracking. A WaittingResponseMessage sends a request and remembers when, on real time;
// the manager keeps the tracked ones by transaction id, looks at them once a frame and tells a
// late one's callback, which may send it again. An answer, or a time-out that is not followed by
// a resend, ends the tracking. A request with a time-out of 0 or less is never tracked. Everything
// here runs on the main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/net/transport/net_message.h"

namespace brisvane {

class INetMessageCallback;
class NetSocketMgr;
class WaittingResponseMessageMgr;

// Made with std::make_shared: the manager and the callback share it.
class WaittingResponseMessage : public std::enable_shared_from_this<WaittingResponseMessage> {
 public:
  // Added to every request's own time-out: the time the round trip may take.
  static constexpr int32_t DEFAULT_NET_COST = 5000;  // ms

  WaittingResponseMessage(INetMessageCallback& callBack, WaittingResponseMessageMgr& mgr,
                          NetSocketMgr& netSocketMgr, std::shared_ptr<RequestMessage> message);

  // Packs the request (refreshing its transaction time), queues it and starts tracking it.
  void Send();
  // The same; the frame keeps its transaction id.
  void ReSend() { Send(); }
  void OnManaged();
  void OnCancelManaged();
  // Tells the callback once the time since the last send passes the limit.
  void Update();
  void OnTimeOut();

  int64_t TranscationId() const { return message->transactionId; }
  bool Managed() const { return managed; }
  const RequestMessage& Message() const { return *message; }

 private:
  INetMessageCallback& callBack;
  WaittingResponseMessageMgr& mgr;
  NetSocketMgr& netSocketMgr;
  std::shared_ptr<RequestMessage> message;
  float lastSendRealTime = 0;  // s of real time since start-up
  float timeOut = 0;           // s
  bool managed = false;
};

class WaittingResponseMessageMgr {
 public:
  void Init() { ClearAll(); }
  void ClearAll();
  bool CheckValid() const { return true; }  // the collections are members, never missing

  // Keeps the message unless its transaction id is already kept.
  void AddMsg(std::shared_ptr<WaittingResponseMessage> msg);
  void RemoveMsg(const WaittingResponseMessage& msg);
  // The answer to a transaction arrived.
  void OnResponse(int64_t transaction_id);
  // Once a frame: tells each late message's callback, then forgets those no longer tracked.
  void Update();

  size_t Count() const { return manageMsgs.size(); }
  bool Contains(int64_t transaction_id) const { return manageMsgs.contains(transaction_id); }

 private:
  std::map<int64_t, std::shared_ptr<WaittingResponseMessage>> manageMsgs;
  std::vector<std::shared_ptr<WaittingResponseMessage>> nomanageMsgs;
  std::vector<int64_t> manageMsgsKeys;
};

}  // namespace brisvane
