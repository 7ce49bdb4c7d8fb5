#pragma once
// The transport: one TCP connection to the game server, a send thread that writes queued request
// frames and a receive thread that reads response and push frames for the main thread to take.
// A connect runs on a worker thread of its own, through a name lookup first when the server is
// not a literal IPv4 address; its outcome reaches the owner on the main thread, when the owner
// drains the transport. Closing cancels a connect under way and joins every thread it started.
// The transport speaks plain TCP: nothing on the wire is encrypted.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/net/transport/net_message.h"
#include "game/net/transport/transport_threads.h"

namespace brisvane {

class BaseNetMgr;
class TcpSocket;

BRISVANE_ENUM(ConnectState, NONE = -1, CONNECTEDSUCESS = 0, CONNECTEDFAILED = 1, CONNNECTING = 2)

enum class ProtocolType { Tcp };

class NetSocketMgr {
 public:
  explicit NetSocketMgr(BaseNetMgr& baseNetMgr);
  ~NetSocketMgr();  // disposes
  NetSocketMgr(const NetSocketMgr&) = delete;
  NetSocketMgr& operator=(const NetSocketMgr&) = delete;

  // Starts a connect; true when one was started or is already under way. The server is a literal
  // IPv4 address or a host name, whose addresses are looked up once and kept.
  bool Connect(std::string_view server, int32_t port, ProtocolType type);
  bool ReConnect();

  // Whether the connection is up: false before it is made, and once the stream has ended or a
  // write has failed.
  bool Connected() const;
  bool IsConnectedSuccess() const;
  ConnectState State() const { return m_ConnectState; }

  // Queues a request for the send thread, connected or not. A body too long for a frame is
  // refused and logged.
  bool Send(std::shared_ptr<RequestMessage> message);
  // The first received message not yet taken.
  std::optional<NetMessage> OnMessage();
  // Main thread: tells the owner how the latest connect ended, once; a superseded one is ignored.
  void DeliverConnectResult();
  // Waits until a message or a connect's outcome waits to be taken, or the link is down, or the
  // deadline passes; false at the deadline. For callers with nothing else to do meanwhile.
  bool WaitForIncoming(std::chrono::steady_clock::time_point deadline);

  size_t SendQueueCount();
  // For callers that run a peer beside the game (tests): waits until the send queue is empty or
  // the link is down, and gives the bytes written on this connection; none at the deadline.
  std::optional<uint64_t> WaitSendDrained(std::chrono::steady_clock::time_point deadline);
  // Waits until the receive thread has handled that many bytes of this connection's stream, or
  // the link is down; false at the deadline.
  bool WaitSettled(uint64_t bytes, std::chrono::steady_clock::time_point deadline);
  // Whether a connection's threads run and nothing has ended it.
  bool Linked() const { return linked_; }
  // Connections made so far.
  uint64_t Links() const { return links_; }
  // Waits until no connect is under way; false at the deadline.
  bool WaitConnectOutcome(std::chrono::steady_clock::time_point deadline);

  // Cancels a connect under way, stops and joins the threads, closes the socket; state NONE.
  void Close();
  void CloseThread();
  void CloseSocket();
  // Close, and both queues emptied.
  void Dispose();

  void SetConnectFinish(std::function<void()> callback) {
    delegate_OnConnectFinish = std::move(callback);
  }

 private:
  struct Attempt;
  struct HostEntry {
    std::string name;
    std::vector<std::string> addresses;
  };

  bool _Connect();
  void StopAttempt();
  std::string SelectAddress(const HostEntry& entry);
  // The worker: looks the name up when no address is given, then waits for the connect.
  void RunAttempt(uint64_t id, std::shared_ptr<Attempt> attempt, std::string name,
                  std::string address, int32_t port);
  // Under locker: whether the worker's attempt is still the one the owner wants.
  bool Current(uint64_t id) const {
    return id == attemptId_ && m_ConnectState == ConnectState::CONNNECTING;
  }
  void Finish(uint64_t id, bool success, const std::string& error);
  // Wakes WaitForIncoming; with a result, keeps it for DeliverConnectResult.
  void Notify(std::optional<Inbox::ConnectResult> result = std::nullopt);
  void OnLinkLost();

  std::string m_Server;
  int32_t m_Port = 5678;
  std::mutex locker;  // serialises starting a connect with a worker's completion of one
  BaseNetMgr& m_BaseNetMgr;
  ProtocolType m_ProtocolType = ProtocolType::Tcp;
  std::unique_ptr<TcpSocket> m_Socket;
  SendQueue m_SendMessages;
  Inbox m_ReceiveMessages;
  std::unique_ptr<SendThread> m_SendThread;
  std::unique_ptr<ReceiveThread> m_ReceiveThread;
  std::function<void()> delegate_OnConnectFinish;  // kept for the owner; never called
  std::atomic<ConnectState> m_ConnectState{ConnectState::NONE};
  std::optional<HostEntry> m_HostEntry;

  std::atomic<bool> linked_{false};
  std::atomic<uint64_t> links_{0};
  uint64_t attemptId_ = 0;  // written by the main thread under locker
  std::shared_ptr<Attempt> attempt_;
  std::thread worker_;
};

}  // namespace brisvane
