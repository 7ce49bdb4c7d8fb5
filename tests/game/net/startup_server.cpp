/*
 * Runs a scripted game server on its own thread. Serve takes connections one after another and,
 * for each, reads a request, passes it to Answer and writes back the frame it gets, until a read
 * or write throws or a drop is asked for. What the thread records, and the pointer to the open
 * connection, are shared with the test's thread under lock_. The destructor uses that pointer to
 * end a read in progress, then joins the thread.
 */
#include "startup_server.h"

#include "game/wire/login.wire.h"
#include "game/wire/msg.h"

namespace brisvane::testing {

using wire::Msg;

// The thread starts in the initializer list and uses the other members at once, so thread_ has to
// stay the last member declared in the class.
StartupServer::StartupServer(RsList rsList)
    : rsList_(std::move(rsList)), thread_([this] { Serve(); }) {}

StartupServer::~StartupServer() {
  // Set before the shutdowns, so that the accept they break off is not recorded as a failure.
  stopping_ = true;
  {
    std::lock_guard guard(lock_);
    if (live_ != nullptr) live_->Shutdown();
  }
  peer_.Shutdown();
  thread_.join();
}

// Returns a copy made under the lock, as the thread may be adding to the lists. A connection that
// brought nothing still has an empty list.
std::vector<std::vector<int32_t>> StartupServer::Requests() {
  std::lock_guard guard(lock_);
  return requests_;
}

std::vector<std::string> StartupServer::Logins() {
  std::lock_guard guard(lock_);
  return logins_;
}

std::string StartupServer::Failure() {
  std::lock_guard guard(lock_);
  return failure_;
}

void StartupServer::Serve() {
  while (!stopping_) {
    std::optional<PeerConnection> connection;
    try {
      connection.emplace(peer_.Accept());
    } catch (const std::exception& e) {
      std::lock_guard guard(lock_);
      if (!stopping_) failure_ = e.what();
      return;
    }
    {
      std::lock_guard guard(lock_);
      live_ = &*connection;
      // Answer writes to the last list, so each connection needs its own before its first request
      // is read.
      requests_.emplace_back();
    }
    try {
      for (;;) {
        const PeerConnection::Request request = connection->ReadRequest();
        // The exchange clears the flag, so one call drops one request, which may be a heartbeat.
        // That request never reaches Answer and is missing from Requests().
        if (drop_.exchange(false)) {
          std::lock_guard guard(lock_);
          connection->Reset();
          break;
        }
        connection->Write(Answer(request));
      }
    } catch (const std::exception&) {
      // The client closed the connection, or the server is stopping.
    }
    // live_ is cleared under the lock while the connection still exists, so the destructor cannot
    // shut down one that is gone.
    std::lock_guard guard(lock_);
    connection->Close();
    live_ = nullptr;
  }
}

std::vector<uint8_t> StartupServer::Answer(const PeerConnection::Request& request) {
  const auto id = static_cast<Msg>(request.msgCode);
  if (id != Msg::MSG_HEART_BEAT_REQUEST) {
    std::lock_guard guard(lock_);
    requests_.back().push_back(request.msgCode);
  }
  wire::Bytes body;
  switch (id) {
    case Msg::MSG_HEART_BEAT_REQUEST: {
      const auto beat = wire::CCHeartbeatRequest::ParseFrom(request.content);
      body = wire::CCHeartbeatResponse::CreateBuilder()
                 .SetRequestTime(beat.RequestTime())
                 .Build()
                 .ToByteArray();
      break;
    }
    case Msg::MSG_CHECK_RS_REQUEST:
      body = wire::CCCheckRsAndVersionResponse::CreateBuilder()
                 .SetResult(0)
                 .SetRsInfoCfgItem(wire::CCFileItem::CreateBuilder()
                                       .SetName("RsList.csv")
                                       .SetMd5(rsList_.md5)
                                       .SetUrl(rsList_.url)
                                       .SetSize(rsList_.size))
                 .SetVersionInf(wire::CCVersionInf::CreateBuilder()
                                    .SetServerVersion("1.6.0")
                                    .SetClientUpgradeState(0))
                 .Build()
                 .ToByteArray();
      break;
    case Msg::MSG_CREATE_ACCOUNT_REQUEST:
      body = wire::CCCreateAccountResponse::CreateBuilder()
                 .SetResult(0)
                 .SetUserAccount(wire::CCUserAccount::CreateBuilder()
                                     .SetId(std::string(kAccountId))
                                     .SetToken(std::string(kToken)))
                 .Build()
                 .ToByteArray();
      break;
    case Msg::MSG_LOGIN_REQUEST: {
      const auto login = wire::CCLoginRequest::ParseFrom(request.content);
      {
        std::lock_guard guard(lock_);
        logins_.push_back(login.Id() + "/" + login.Token());
      }
      body = wire::CCLoginResponse::CreateBuilder().SetResult(0).Build().ToByteArray();
      break;
    }
    case Msg::MSG_REQUIRE_DATA_REQUEST:
      body = wire::CCRequireDataResponse::CreateBuilder().SetResult(0).Build().ToByteArray();
      break;
    // An id without a case still gets a response frame, with an empty body.
    default: break;
  }
  // A response's message id is its request's plus 1000, and the transaction id goes back
  // unchanged.
  return ResponseFrame(request.transactionId, static_cast<int32_t>(id) + 1000, body);
}

}  // namespace brisvane::testing
