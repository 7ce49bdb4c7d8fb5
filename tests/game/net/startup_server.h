#pragma once
// A stand-in game server for the online start-up, on 127.0.0.1: on a thread of its own it accepts
// one connection at a time, reads request frames and answers the resource check, account creation,
// login, required data and heartbeats as the real server would. It can drop the link instead of
// answering the next request.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loopback_peer.h"

namespace brisvane::testing {

class StartupServer {
 public:
  // The resource list that the resource check names.
  struct RsList {
    std::string url, md5;
    int64_t size = 0;
  };
  static constexpr std::string_view kAccountId = "1000042";
  static constexpr std::string_view kToken = "token-of-1000042";

  explicit StartupServer(RsList rsList);
  ~StartupServer();
  StartupServer(const StartupServer&) = delete;
  StartupServer& operator=(const StartupServer&) = delete;

  int32_t Port() const { return peer_.Port(); }
  // The next request ends its connection unanswered, with a reset.
  void DropOnNextRequest() { drop_ = true; }

  // Per connection, the message ids it brought other than heartbeats.
  std::vector<std::vector<int32_t>> Requests();
  // The account id and token of each login request.
  std::vector<std::string> Logins();
  // What went wrong on the server's thread; empty while all is well.
  std::string Failure();

 private:
  void Serve();
  std::vector<uint8_t> Answer(const PeerConnection::Request& request);

  RsList rsList_;
  LoopbackPeer peer_;
  std::atomic<bool> drop_ = false;
  std::atomic<bool> stopping_ = false;
  std::mutex lock_;  // the fields below
  PeerConnection* live_ = nullptr;
  std::vector<std::vector<int32_t>> requests_;
  std::vector<std::string> logins_;
  std::string failure_;
  std::thread thread_;
};

}  // namespace brisvane::testing
