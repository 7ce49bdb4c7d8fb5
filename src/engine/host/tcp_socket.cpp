/*
 * Connects without blocking, then reads and writes in blocking mode, and looks up host names.
 * BeginConnect stores the descriptor in fd_, AwaitConnect polls it beside the cancel_ event and
 * makes it blocking again, and Read and WriteAll rely on that mode. The operations work on a copy
 * of fd_ taken at their start, so threads still using the socket have to be woken by Shutdown and
 * joined before Close gives the descriptor back.
 */
#include "engine/host/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace brisvane {
namespace {

std::string SystemError(int error) { return std::strerror(error); }

bool SetBlocking(int fd, bool blocking) {
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return false;
  flags = blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK;
  return fcntl(fd, F_SETFL, flags) == 0;
}

// Retries a call that a signal interrupted.
template <class F>
auto Retry(F call) {
  for (;;) {
    auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

}  // namespace

// EFD_NONBLOCK keeps CancelConnect from blocking on a full counter.
TcpSocket::TcpSocket() : cancel_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TcpSocket::~TcpSocket() {
  Close();
  if (cancel_ >= 0) close(cancel_);
}

// inet_pton needs a terminated string, hence the copy, and takes all four parts: "127.1" is
// refused.
bool TcpSocket::IsIPv4Address(std::string_view text) {
  in_addr address{};
  return inet_pton(AF_INET, std::string(text).c_str(), &address) == 1;
}

bool TcpSocket::BeginConnect(std::string_view address, int32_t port, std::string& error) {
  Close();
  if (port <= 0 || port > 65535) {
    error = "port " + std::to_string(port) + " is out of range";
    return false;
  }
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  if (inet_pton(AF_INET, std::string(address).c_str(), &to.sin_addr) != 1) {
    error = "'" + std::string(address) + "' is not an IPv4 address";
    return false;
  }
  if (cancel_ < 0) {
    error = "no event descriptor: " + SystemError(errno);
    return false;
  }
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
  if (fd < 0) {
    error = SystemError(errno);
    return false;
  }
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);  // frames are small and wanted now
  // Stored before connect, so that Shutdown can reach the socket and Close releases it on failure.
  fd_ = fd;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) {
    // Read before Close, which may change errno.
    error = SystemError(errno);
    Close();
    return false;
  }
  return true;
}

bool TcpSocket::AwaitConnect(std::string& error) {
  int fd = fd_;
  if (fd < 0) {
    error = "no connect was begun";
    return false;
  }
  // No timeout of its own: the wait ends when the system settles the connect or a cancel arrives.
  pollfd waits[2] = {{fd, POLLOUT, 0}, {cancel_, POLLIN, 0}};
  if (Retry([&] { return poll(waits, 2, -1); }) < 0) {
    error = SystemError(errno);
    return false;
  }
  // Checked first, so a cancel wins over a connect that completed in the same poll. Nothing reads
  // the counter back, so it stays signalled.
  if (waits[1].revents != 0) {
    error = "cancelled";
    return false;
  }
  // A failed connect also wakes the poll; SO_ERROR tells the two apart.
  int failure = 0;
  socklen_t size = sizeof failure;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0) failure = errno;
  if (failure != 0) {
    error = SystemError(failure);
    return false;
  }
  if (!SetBlocking(fd, true)) {
    error = SystemError(errno);
    return false;
  }
  return true;
}

void TcpSocket::CancelConnect() {
  uint64_t one = 1;
  if (cancel_ < 0) return;
  ssize_t written = write(cancel_, &one, sizeof one);
  (void)written;  // a full counter is still a signalled one
}

// A closed socket reads as the end of the stream. An empty buffer gives 0 too, so pass one with
// room.
ptrdiff_t TcpSocket::Read(std::span<uint8_t> buffer, std::string& error) {
  int fd = fd_;
  if (fd < 0) return 0;
  ptrdiff_t n = Retry([&] { return recv(fd, buffer.data(), buffer.size(), 0); });
  if (n < 0) error = SystemError(errno);
  return n;
}

bool TcpSocket::WriteAll(std::span<const uint8_t> bytes, std::string& error) {
  int fd = fd_;
  while (!bytes.empty()) {
    // No SIGPIPE: a peer that went away is a failed write, not the end of the process.
    ptrdiff_t n =
        fd < 0 ? -1 : Retry([&] { return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
    if (n < 0) {
      error = fd < 0 ? "not open" : SystemError(errno);
      return false;
    }
    // send may take only part: of 1000 bytes with 600 taken, the last 400 go round again.
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return true;
}

bool TcpSocket::WaitReadable(int32_t milliseconds) {
  pollfd wait{fd_, POLLIN, 0};
  if (wait.fd < 0) return true;
  // False means that the time ran out. A closed socket or failed poll gives true, leaving the next
  // Read to report it. A signal restarts the full wait.
  return Retry([&] { return poll(&wait, 1, milliseconds); }) != 0;
}

void TcpSocket::Shutdown() {
  int fd = fd_;
  if (fd >= 0) shutdown(fd, SHUT_RDWR);
}

void TcpSocket::Close() {
  // The exchange lets just one of several Close calls release the descriptor.
  int fd = fd_.exchange(-1);
  if (fd >= 0) close(fd);
}

std::vector<std::string> LookUpIPv4(std::string_view host, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  // Without a socket type the resolver would list an address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int failure = getaddrinfo(std::string(host).c_str(), nullptr, &hints, &found);
  if (failure != 0) {
    error = failure == EAI_SYSTEM ? SystemError(errno) : gai_strerror(failure);
    return {};
  }
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
  std::vector<std::string> addresses;
  for (addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    char text[INET_ADDRSTRLEN] = {};
    auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) {
      addresses.emplace_back(text);
    }
  }
  if (addresses.empty()) error = "no IPv4 address for '" + std::string(host) + "'";
  return addresses;
}

}  // namespace brisvane
