/*
 * Plays the server's end of a TCP connection with plain blocking sockets on the loopback address.
 * LoopbackPeer is already listening when its constructor returns, so a client may connect before
 * Accept is called; Accept hands the new descriptor to a PeerConnection, which owns and closes it.
 * ReadRequest and ResponseFrame deal with the two directions of the wire format, both led by a
 * two-byte length that leaves itself out. Failed reads, writes and accepts throw through Check,
 * while Pump drives the client's side on the calling thread.
 */
#include "loopback_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "game/net/transport/net_utils.h"

namespace brisvane::testing {
namespace {

sockaddr_in Loopback(int32_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// The receive time-out also bounds accept on a listening socket, so one helper serves both kinds.
// When it runs out the call fails with EAGAIN, which Check turns into an exception in Read, Write
// and Accept.
void GuardTimes(int fd) {
  timeval guard{static_cast<time_t>(kGuard.count()), 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
}

int32_t BoundPort(int fd) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  Check(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0, "getsockname");
  return ntohs(address.sin_port);
}

}  // namespace

PeerConnection::~PeerConnection() { Close(); }

std::vector<uint8_t> PeerConnection::Read(size_t count) {
  std::vector<uint8_t> bytes(count);
  size_t got = 0;
  while (got < count) {
    ssize_t n = recv(fd_, bytes.data() + got, count - got, 0);
    if (n < 0 && errno == EINTR) continue;
    Check(n >= 0, "peer read");
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  // Cut to what really came, so a caller learns of an early end from the size.
  bytes.resize(got);
  return bytes;
}

PeerConnection::Request PeerConnection::ReadRequest() {
  std::vector<uint8_t> head = Read(2);
  if (head.size() < 2) throw std::runtime_error("no request came");
  Request request{};
  // The cast to unsigned keeps a length above 32767 positive: bytes 80 00 give 32768, not -32768.
  request.length = static_cast<uint16_t>(NetUtils::byteArrayToShort(head));
  std::vector<uint8_t> rest = Read(static_cast<size_t>(request.length));
  // The fixed header fills 24 bytes, with fields at 0, 8, 16 and 20; a length of 30 leaves 6 bytes
  // of content.
  if (rest.size() < 24) throw std::runtime_error("request cut short");
  request.transactionId = NetUtils::byteArrayToLong(rest);
  request.transactionTime = NetUtils::byteArrayToLong(std::span(rest).subspan(8));
  request.timeOut = NetUtils::byteArrayToInt(std::span(rest).subspan(16));
  request.msgCode = NetUtils::byteArrayToInt(std::span(rest).subspan(20));
  request.content.assign(rest.begin() + 24, rest.end());
  return request;
}

void PeerConnection::Write(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE and
    // end the whole test process. One send may take only part of the bytes, hence the loop.
    ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    Check(n > 0, "peer write");
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
}

void PeerConnection::WriteEachByte(std::span<const uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) Write(bytes.subspan(i, 1));
}

// Blocks until a byte, the end or the guard time, and takes the byte if one comes. A reset or a
// time-out gives -1 and so counts as not ended.
bool PeerConnection::AtEnd() {
  uint8_t byte;
  return recv(fd_, &byte, 1, 0) == 0;
}

void PeerConnection::Close() {
  // The descriptor becomes -1 as it is closed, so a second Close, or the destructor after one,
  // cannot close a number the system has since reused.
  if (fd_ >= 0) close(std::exchange(fd_, -1));
}

void PeerConnection::Reset() {
  // Linger switched on with zero seconds makes close send RST instead of FIN, so it has to be set
  // before Close.
  linger now{1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  Close();
}

void PeerConnection::Shutdown() {
  if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
}

LoopbackPeer::LoopbackPeer(int backlog) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  Check(fd_ >= 0, "socket");
  sockaddr_in address = Loopback(0);
  Check(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
  Check(listen(fd_, backlog) == 0, "listen");
  GuardTimes(fd_);
  // The bind asked for port 0, so the kernel's choice can only be read back afterwards.
  port_ = BoundPort(fd_);
}

LoopbackPeer::~LoopbackPeer() {
  for (int fd : fillers_) close(fd);
  close(fd_);
}

PeerConnection LoopbackPeer::Accept() {
  int fd = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  Check(fd >= 0, "accept");
  GuardTimes(fd);
  return PeerConnection(fd);
}

void LoopbackPeer::FillBacklog() {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  Check(fd >= 0, "socket");
  sockaddr_in address = Loopback(port_);
  Check(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "connect");
  // Kept open until the destructor, so that the connection goes on holding its place in the queue.
  fillers_.push_back(fd);
}

void LoopbackPeer::Shutdown() { shutdown(fd_, SHUT_RDWR); }

int32_t LoopbackPeer::ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  Check(fd >= 0, "socket");
  sockaddr_in address = Loopback(0);
  Check(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
  int32_t port = BoundPort(fd);
  close(fd);
  return port;
}

std::vector<uint8_t> ResponseFrame(int64_t transactionId, int32_t msgCode,
                                   std::span<const uint8_t> content) {
  std::vector<uint8_t> frame;
  auto append = [&](auto bytes) { frame.insert(frame.end(), bytes.begin(), bytes.end()); };
  // The 12 counts the 8-byte id and the 4-byte code: 3 bytes of content give a length of 15 and a
  // frame of 17 bytes.
  append(NetUtils::shortToByteArray(static_cast<int16_t>(12 + content.size())));
  append(NetUtils::longToByteArray(transactionId));
  append(NetUtils::intToByteArray(msgCode));
  append(content);
  return frame;
}

bool Pump(BaseNetMgr& owner, const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + kGuard;
  for (;;) {
    // Drains before asking, so messages already received count even when nothing more arrives.
    owner.Update();
    if (done()) return true;
    // Returns at once while the link is down, so the deadline is checked here too.
    if (!owner.SocketMgr().WaitForIncoming(deadline) ||
        std::chrono::steady_clock::now() > deadline) {
      return false;
    }
  }
}

}  // namespace brisvane::testing
