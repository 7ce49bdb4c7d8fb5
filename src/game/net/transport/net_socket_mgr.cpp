/*
 * Takes a connection from its start to its close. _Connect closes whatever stood before and starts
 * a worker, which looks the name up if need be, waits for the socket and hands the outcome to
 * Finish; Finish starts the send and receive threads and leaves a result in the inbox, which
 * DeliverConnectResult passes to the owner. locker guards the attempt and the socket's
 * replacement, while the two queues have locks of their own, which may be taken inside locker but
 * not the other way round. attemptId_ tells a late completion from the current one.
 */
#include "game/net/transport/net_socket_mgr.h"

#include <condition_variable>
#include <exception>
#include <random>

#include "engine/host/tcp_socket.h"
#include "game/frame/dev/debugger_util.h"
#include "game/net/transport/base_net_mgr.h"

namespace brisvane {
namespace {

constexpr std::string_view kTag = "[ *** NetSocketMgr *** ]:";

void LogConnectError(std::string_view failure) {
  DebuggerUtil::LogError(fmt::format("{}**** connect error **** e:{}", kTag, failure));
}

}  // namespace

// One connect, shared with the name lookup, which may outlive it: a lookup cannot be abandoned,
// so it runs on a thread of its own that leaves its answer here and touches nothing else.
struct NetSocketMgr::Attempt {
  std::mutex lock;
  std::condition_variable changed;
  bool cancelled = false;
  bool looked = false;
  // The addresses and the error are final once looked is set, so the worker may read them
  // afterwards without the lock.
  std::vector<std::string> addresses;
  std::string error;

  void Cancel() {
    std::lock_guard guard(lock);
    cancelled = true;
    changed.notify_all();
  }
  bool Cancelled() {
    std::lock_guard guard(lock);
    return cancelled;
  }
};

NetSocketMgr::NetSocketMgr(BaseNetMgr& baseNetMgr) : m_BaseNetMgr(baseNetMgr) {}

NetSocketMgr::~NetSocketMgr() { Dispose(); }

bool NetSocketMgr::Connect(std::string_view server, int32_t port, ProtocolType type) {
  m_Server = server;
  m_Port = port;
  m_ProtocolType = type;
  return _Connect();
}

bool NetSocketMgr::ReConnect() { return _Connect(); }

bool NetSocketMgr::Connected() const { return linked_; }

// A lost link leaves the state at CONNECTEDSUCESS, so the flag has to be asked too.
bool NetSocketMgr::IsConnectedSuccess() const {
  return m_ConnectState == ConnectState::CONNECTEDSUCESS && linked_;
}

bool NetSocketMgr::_Connect() {
  try {
    {
      std::lock_guard guard(locker);
      if (m_ConnectState == ConnectState::CONNNECTING) {
        DebuggerUtil::Log(fmt::format("{}**** connecting....", kTag));
        return true;
      }
    }
    // Called outside locker, because Close takes it itself and joins a worker that may need it to
    // finish.
    Close();
    std::lock_guard guard(locker);
    auto socket = std::make_unique<TcpSocket>();
    std::string address;
    if (TcpSocket::IsIPv4Address(m_Server)) {
      address = m_Server;
    } else if (m_HostEntry && m_HostEntry->name == m_Server) {
      address = SelectAddress(*m_HostEntry);
    }
    // A known address starts connecting here, and an immediate failure shows in the return value
    // alone, with no ConnectResult. An empty address leaves the lookup and the start to the
    // worker.
    if (!address.empty()) {
      std::string error;
      if (!socket->BeginConnect(address, m_Port, error)) {
        LogConnectError(error);
        return false;
      }
      DebuggerUtil::Log(fmt::format("{} start connect ip={}", kTag, address));
    }
    // Socket, attempt and state are in place before the worker starts, since it uses the first two
    // and checks the state before it reports.
    m_Socket = std::move(socket);
    attempt_ = std::make_shared<Attempt>();
    m_ConnectState = ConnectState::CONNNECTING;
    worker_ = std::thread(&NetSocketMgr::RunAttempt, this, ++attemptId_, attempt_, m_Server,
                          address, m_Port);
    return true;
  } catch (const std::exception& e) {
    LogConnectError(e.what());
    m_ConnectState = ConnectState::NONE;
    return false;
  }
}

std::string NetSocketMgr::SelectAddress(const HostEntry& entry) {
  for (size_t i = 0; i < entry.addresses.size(); ++i) {
    DebuggerUtil::Log(fmt::format(" ip{} ={}", i, entry.addresses[i]));
  }
  std::mt19937 random(std::random_device{}());
  // Both bounds are included: three addresses give an index from 0 to 2. The list must not be
  // empty, or size - 1 would wrap; RunAttempt keeps only entries that have an address.
  std::uniform_int_distribution<size_t> pick(0, entry.addresses.size() - 1);
  const std::string& address = entry.addresses[pick(random)];
  DebuggerUtil::Log("select ip=" + address);
  return address;
}

void NetSocketMgr::RunAttempt(uint64_t id, std::shared_ptr<Attempt> attempt, std::string name,
                              std::string address, int32_t port) {
  std::string error;
  if (address.empty()) {
    bool started = true;
    try {
      // Captures by value: the lookup holds its own share of the attempt, so it can end after this
      // object is gone.
      std::thread([attempt, name] {
        std::string failure;
        std::vector<std::string> found = LookUpIPv4(name, failure);
        std::lock_guard guard(attempt->lock);
        attempt->addresses = std::move(found);
        attempt->error = std::move(failure);
        attempt->looked = true;
        attempt->changed.notify_all();
      }).detach();
    } catch (const std::exception& e) {
      DebuggerUtil::LogError(fmt::format("{}**** dns error **** e:{}", kTag, e.what()));
      started = false;
    }
    if (started) {
      std::unique_lock lock(attempt->lock);
      // Cancel wakes this as well, so StopAttempt's join need not wait out a slow lookup.
      attempt->changed.wait(lock, [&] { return attempt->looked || attempt->cancelled; });
      if (attempt->cancelled) return;
      if (attempt->addresses.empty()) LogConnectError(attempt->error);
    }
    // A failed lookup puts no ConnectResult in the inbox: the state goes back to NONE and Notify
    // only wakes the waiters, so DeliverConnectResult has nothing to pass on.
    if (!started || attempt->addresses.empty()) {
      {
        std::lock_guard guard(locker);
        if (!Current(id)) return;
        m_HostEntry.reset();
        m_ConnectState = ConnectState::NONE;  // the owner learns of it by polling
      }
      Notify();
      return;
    }
    {
      std::lock_guard guard(locker);
      if (!Current(id)) return;
      m_HostEntry = HostEntry{name, attempt->addresses};
      address = SelectAddress(*m_HostEntry);
    }
    // Used without locker: CloseSocket joins this worker before it frees the socket.
    if (!m_Socket->BeginConnect(address, port, error)) {
      Finish(id, false, error);
      return;
    }
    DebuggerUtil::Log(fmt::format("{} start connect ip={}", kTag, address));
  }
  bool connected = m_Socket->AwaitConnect(error);
  if (attempt->Cancelled()) return;
  Finish(id, connected, error);
}

void NetSocketMgr::Finish(uint64_t id, bool success, const std::string& error) {
  std::lock_guard guard(locker);
  if (!Current(id)) {
    DebuggerUtil::LogError(fmt::format("{}**** connect callback discard, not connecting!", kTag));
    return;
  }
  if (!success) {
    m_ConnectState = ConnectState::CONNECTEDFAILED;
    DebuggerUtil::LogError(fmt::format("{}**** connect callback error **** e:{}", kTag, error));
    Notify(Inbox::ConnectResult{id, false});
    return;
  }
  linked_ = true;  // before the threads start, so that a link lost at once stays lost
  {
    // The two counts belong to one connection, so they restart before either thread can add to
    // them.
    std::lock_guard sending(m_SendMessages.lock);
    m_SendMessages.written = 0;
  }
  {
    std::lock_guard receiving(m_ReceiveMessages.lock);
    m_ReceiveMessages.settled = 0;
  }
  m_SendThread =
      std::make_unique<SendThread>(m_SendMessages, *m_Socket, linked_, [this] { OnLinkLost(); });
  m_SendThread->Start();
  m_ReceiveThread =
      std::make_unique<ReceiveThread>(m_ReceiveMessages, *m_Socket, [this] { OnLinkLost(); });
  m_ReceiveThread->Start();
  m_ConnectState = ConnectState::CONNECTEDSUCESS;
  ++links_;
  Notify(Inbox::ConnectResult{id, true});
  DebuggerUtil::LogInfo("[ **** NetSocketMgr **** ]:**** connect susccess ****");
}

void NetSocketMgr::Notify(std::optional<Inbox::ConnectResult> result) {
  // Taken even without a result: waiters test linked_ and m_ConnectState, which change outside
  // this lock, and a wake-up sent between a waiter's test and its sleep would be lost. Callers
  // therefore change the state first.
  std::lock_guard guard(m_ReceiveMessages.lock);
  if (result) m_ReceiveMessages.connectResult = result;
  m_ReceiveMessages.changed.notify_all();
}

// Runs on the send or the receive thread and must not take locker: CloseThread holds it while
// joining them.
void NetSocketMgr::OnLinkLost() {
  linked_ = false;
  Notify();
  std::lock_guard guard(m_SendMessages.lock);
  m_SendMessages.filled.notify_all();
}

void NetSocketMgr::DeliverConnectResult() {
  std::optional<Inbox::ConnectResult> result;
  {
    std::lock_guard guard(m_ReceiveMessages.lock);
    result = std::exchange(m_ReceiveMessages.connectResult, std::nullopt);
  }
  if (!result) return;
  {
    std::lock_guard guard(locker);
    if (result->attempt != attemptId_) return;
  }
  // No lock is held here, so the owner can connect or close from within the call.
  if (result->success) {
    m_BaseNetMgr.ConnectSuccess();
  } else {
    m_BaseNetMgr.ConnectFailed();
  }
}

bool NetSocketMgr::Send(std::shared_ptr<RequestMessage> message) {
  if (!message) return false;
  if (!message->FitsInFrame()) {
    DebuggerUtil::LogError(
        fmt::format("{} message {} has a body of {} bytes, more than a frame "
                    "can hold; not sent",
                    kTag, message->msgCode, message->content.size()));
    return false;
  }
  std::lock_guard guard(m_SendMessages.lock);
  m_SendMessages.messages.push_back(std::move(message));
  // Wakes all waiters, since WaitSendDrained sleeps on the same condition and a single wake-up
  // could reach it instead of the send thread.
  m_SendMessages.filled.notify_all();
  return true;
}

std::optional<NetMessage> NetSocketMgr::OnMessage() {
  std::lock_guard guard(m_ReceiveMessages.lock);
  if (m_ReceiveMessages.messages.empty()) return std::nullopt;
  NetMessage message = std::move(m_ReceiveMessages.messages.front());
  m_ReceiveMessages.messages.pop_front();
  return message;
}

bool NetSocketMgr::WaitForIncoming(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(m_ReceiveMessages.lock);
  // While a connect is under way, a missing link does not end the wait.
  return m_ReceiveMessages.changed.wait_until(lock, deadline, [&] {
    return !m_ReceiveMessages.messages.empty() || m_ReceiveMessages.connectResult ||
           (!linked_ && m_ConnectState != ConnectState::CONNNECTING);
  });
}

std::optional<uint64_t> NetSocketMgr::WaitSendDrained(
    std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(m_SendMessages.lock);
  if (!m_SendMessages.filled.wait_until(
          lock, deadline, [&] { return m_SendMessages.messages.empty() || !linked_; })) {
    return std::nullopt;
  }
  // A number also comes back when the link went down with requests still queued, so it does not
  // prove the queue empty.
  return m_SendMessages.written;
}

bool NetSocketMgr::WaitConnectOutcome(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(m_ReceiveMessages.lock);
  return m_ReceiveMessages.changed.wait_until(
      lock, deadline, [&] { return m_ConnectState != ConnectState::CONNNECTING; });
}

bool NetSocketMgr::WaitSettled(uint64_t bytes, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(m_ReceiveMessages.lock);
  return m_ReceiveMessages.changed.wait_until(
      lock, deadline, [&] { return m_ReceiveMessages.settled >= bytes || !linked_; });
}

size_t NetSocketMgr::SendQueueCount() {
  std::lock_guard guard(m_SendMessages.lock);
  return m_SendMessages.messages.size();
}

// Raises the id, so that attempt 3, say, finds 4 in Current and discards its outcome, then cancels
// both waits, the lookup's and the socket's. locker is released before the join because the worker
// takes it to finish.
void NetSocketMgr::StopAttempt() {
  {
    std::lock_guard guard(locker);
    ++attemptId_;  // a completion still on its way is now someone else's
    if (attempt_) attempt_->Cancel();
    if (m_Socket) m_Socket->CancelConnect();
  }
  if (worker_.joinable()) worker_.join();
  std::lock_guard guard(locker);
  attempt_.reset();
}

void NetSocketMgr::CloseThread() {
  std::lock_guard guard(locker);
  // Both threads are told to stop before the shutdown, so that they take the broken stream for a
  // stop and do not report a lost link.
  if (m_SendThread) m_SendThread->Stop();
  if (m_ReceiveThread) m_ReceiveThread->Stop();
  if (m_Socket) m_Socket->Shutdown();  // wakes a read or write under way
  m_SendThread.reset();                // each joins as it goes
  m_ReceiveThread.reset();
  linked_ = false;
}

void NetSocketMgr::CloseSocket() {
  // The worker goes first, as its Finish could still start threads; the socket goes last, as
  // worker and threads use it.
  StopAttempt();
  CloseThread();
  std::lock_guard guard(locker);
  m_Socket.reset();
}

void NetSocketMgr::Close() {
  CloseSocket();
  {
    std::lock_guard guard(locker);
    m_ConnectState = ConnectState::NONE;
  }
  // Only the connect's result is dropped: queued requests stay for a later connection, and
  // received messages for a later OnMessage.
  std::lock_guard guard(m_ReceiveMessages.lock);
  m_ReceiveMessages.connectResult.reset();
}

void NetSocketMgr::Dispose() {
  Close();
  {
    std::lock_guard guard(m_SendMessages.lock);
    m_SendMessages.messages.clear();
  }
  std::lock_guard guard(m_ReceiveMessages.lock);
  m_ReceiveMessages.messages.clear();
}

}  // namespace brisvane
