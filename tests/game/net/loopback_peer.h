#pragma once
// A stand-in game server on 127.0.0.1 for the transport's tests: it listens on a free port and
// lets a test accept, read, write, cut off and close connections. Every blocking call is an event
// wait with a guard time, so that a fault fails the test instead of hanging it. Also a driver
// that runs an owner's drain until something has happened.

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/net/transport/base_net_mgr.h"

namespace brisvane::testing {

inline constexpr std::chrono::seconds kGuard{20};

class PeerConnection {
 public:
  explicit PeerConnection(int fd) : fd_(fd) {}
  PeerConnection(PeerConnection&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  PeerConnection& operator=(PeerConnection&&) = delete;
  ~PeerConnection();

  // Exactly that many bytes; fewer when the stream ends first.
  std::vector<uint8_t> Read(size_t count);
  // One request frame: its length field, header fields and body.
  struct Request {
    int32_t length;
    int64_t transactionId, transactionTime;
    int32_t timeOut, msgCode;
    std::vector<uint8_t> content;
  };
  Request ReadRequest();
  void Write(std::span<const uint8_t> bytes);
  // Each byte in a write of its own.
  void WriteEachByte(std::span<const uint8_t> bytes);
  // Whether the client has ended the stream (nothing more comes).
  bool AtEnd();
  void Close();
  // Closes with a reset, as a crashed server's host does.
  void Reset();
  // Ends a read or write blocked on the connection in another thread; safe from any thread.
  void Shutdown();

 private:
  int fd_;
};

class LoopbackPeer {
 public:
  // With a backlog of 0 and one connection left waiting, further connects hang unanswered.
  explicit LoopbackPeer(int backlog = 16);
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  int32_t Port() const { return port_; }
  PeerConnection Accept();
  // Fills the accept queue with a connection that is never accepted.
  void FillBacklog();
  // Ends an Accept blocked in another thread, and every later one.
  void Shutdown();

  // A port on which nothing listens.
  static int32_t ClosedPort();

 private:
  int fd_;
  int32_t port_;
  std::vector<int> fillers_;
};

// A response or push frame as the server writes it.
std::vector<uint8_t> ResponseFrame(int64_t transactionId, int32_t msgCode,
                                   std::span<const uint8_t> content = {});

// Runs the owner's drain until done() holds; false when the guard time passed first.
bool Pump(BaseNetMgr& owner, const std::function<bool()>& done);

}  // namespace brisvane::testing
