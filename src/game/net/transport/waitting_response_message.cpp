/*
 * Tracks sent requests until they are answered or late. Send packs and queues a request, and
 * OnManaged enters it in the manager's map under its transaction id. OnResponse takes it out; the
 * manager's Update lets the remaining ones compare their age with their limit and drops those that
 * have ended.
 */
#include "game/net/transport/waitting_response_message.h"

#include "engine/core/clock.h"
#include "game/net/transport/net_message_callback.h"
#include "game/net/transport/net_socket_mgr.h"

namespace brisvane {

WaittingResponseMessage::WaittingResponseMessage(INetMessageCallback& callBack,
                                                 WaittingResponseMessageMgr& mgr,
                                                 NetSocketMgr& netSocketMgr,
                                                 std::shared_ptr<RequestMessage> message)
    : callBack(callBack), mgr(mgr), netSocketMgr(netSocketMgr), message(std::move(message)) {}

void WaittingResponseMessage::Send() {
  message->PackWithLength();
  // A request that cannot be sent is still tracked, so that its callback hears of it in time.
  netSocketMgr.Send(message);
  OnManaged();
}

void WaittingResponseMessage::OnManaged() {
  if (!message->IsHandleTimeOut()) return;
  lastSendRealTime = static_cast<float>(Time::RealTime());
  // Milliseconds to seconds: a request time-out of 10000 plus 5000 for the round trip gives 15.
  timeOut = static_cast<float>(message->timeOut + DEFAULT_NET_COST) / 1000.0f;
  managed = true;
  mgr.AddMsg(shared_from_this());
}

void WaittingResponseMessage::OnCancelManaged() {
  if (message->IsHandleTimeOut()) managed = false;
}

void WaittingResponseMessage::Update() {
  if (!managed || !message->IsHandleTimeOut()) return;
  if (Time::RealTime() - static_cast<double>(lastSendRealTime) > static_cast<double>(timeOut)) {
    OnTimeOut();
  }
}

void WaittingResponseMessage::OnTimeOut() {
  // Cleared before the callback, so that a resend from inside it can set the flag again and the
  // request stays in the map.
  if (message->IsHandleTimeOut()) managed = false;
  callBack.OnTimeOut(*this);
}

void WaittingResponseMessageMgr::ClearAll() {
  manageMsgs.clear();
  nomanageMsgs.clear();
}

void WaittingResponseMessageMgr::AddMsg(std::shared_ptr<WaittingResponseMessage> msg) {
  // After a resend the id is usually still there; try_emplace then leaves the entry as it is.
  manageMsgs.try_emplace(msg->TranscationId(), std::move(msg));
}

void WaittingResponseMessageMgr::RemoveMsg(const WaittingResponseMessage& msg) {
  auto found = manageMsgs.find(msg.TranscationId());
  // Another message kept under the same id is left alone.
  if (found != manageMsgs.end() && found->second.get() == &msg) manageMsgs.erase(found);
}

void WaittingResponseMessageMgr::OnResponse(int64_t transaction_id) {
  manageMsgs.erase(transaction_id);
}

void WaittingResponseMessageMgr::Update() {
  nomanageMsgs.clear();
  // Callbacks may add or erase entries, so the walk goes over copied ids.
  manageMsgsKeys.clear();
  for (const auto& [id, msg] : manageMsgs) manageMsgsKeys.push_back(id);
  for (int64_t id : manageMsgsKeys) {
    auto found = manageMsgs.find(id);
    if (found == manageMsgs.end()) continue;  // answered or dropped by an earlier callback
    // This copy keeps the message alive if its callback erases the map entry.
    std::shared_ptr<WaittingResponseMessage> msg = found->second;
    msg->Update();
    if (!msg->Managed()) nomanageMsgs.push_back(std::move(msg));
  }
  for (const auto& msg : nomanageMsgs) RemoveMsg(*msg);
  nomanageMsgs.clear();
}

}  // namespace brisvane
