#pragma once
// A TCP stream over IPv4 on the system's sockets, for the game's transport. Connecting never holds
// its caller past a cancel: BeginConnect starts it and AwaitConnect waits until it completes or
// another thread calls CancelConnect. Reads and writes block; Shutdown, from any thread, wakes
// them, so that the threads that use a socket can be told to stop and then joined. A socket serves
// one connection: a cancel, once given, holds for its whole life.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

class TcpSocket {
 public:
  TcpSocket();
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Whether the text is a dotted IPv4 address ("127.0.0.1").
  static bool IsIPv4Address(std::string_view text);

  // Opens the socket and starts connecting to a dotted IPv4 address; false, saying why, when
  // that fails at once.
  bool BeginConnect(std::string_view address, int32_t port, std::string& error);
  // Waits for the connect begun; false, saying why, when it failed or was cancelled.
  bool AwaitConnect(std::string& error);
  // From any thread, before or during AwaitConnect: makes it give up.
  void CancelConnect();

  // Bytes read into the buffer, 0 at the end of the stream, or -1 on a failure (said in error).
  ptrdiff_t Read(std::span<uint8_t> buffer, std::string& error);
  // Writes every byte; false, saying why, on a failure.
  bool WriteAll(std::span<const uint8_t> bytes, std::string& error);
  // Waits up to the given time for something to read, or for the stream's end or a failure.
  bool WaitReadable(int32_t milliseconds);
  // From any thread: ends the stream both ways, waking blocked reads and writes.
  void Shutdown();
  // Releases the socket; no other thread may be using it.
  void Close();

 private:
  std::atomic<int> fd_{-1};
  int cancel_ = -1;  // an event descriptor that CancelConnect signals
};

// The IPv4 addresses of a host name, in the resolver's order; blocks until the resolver answers.
// Empty, saying why, when there are none.
std::vector<std::string> LookUpIPv4(std::string_view host, std::string& error);

}  // namespace brisvane
