/*
 * Serves one picture over HTTP on loopback from a single thread. The constructor opens the
 * listening socket and an event descriptor, learns the port and then starts the thread. Serve
 * sleeps in poll on both descriptors and hands one client at a time to Answer, which reads the
 * request's head and writes the reply. The destructor signals the event, joins the thread and then
 * closes the descriptors, so that the thread never polls a number that has been closed.
 */
#include "picture_host.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>

#include "script.h"

namespace brisvane::drive {
namespace {

// Whether a request's target is /NAME/picture, with or without a query.
bool IsPicturePath(std::string_view target) {
  target = target.substr(0, target.find('?'));
  constexpr std::string_view kEnd = "/picture";
  // The shortest target taken is "/a/picture": 10 characters against the 8 of kEnd, which leaves
  // "a" as the name. "//picture", with 9, has no name and is refused here.
  if (target.size() <= kEnd.size() + 1 || !target.starts_with('/') || !target.ends_with(kEnd))
    return false;
  const std::string_view name = target.substr(1, target.size() - 1 - kEnd.size());
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL turns a
    // client that has gone away into an error return; without it SIGPIPE would by default end the
    // whole driver.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

}  // namespace

PictureHost::PictureHost(std::string png) : png_(std::move(png)) {
  listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  stop_ = eventfd(0, EFD_CLOEXEC);
  // The port stays zero, which asks the system for any free one; getsockname then writes the
  // chosen port back into this same address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  if (listen_ < 0 || stop_ < 0 || bind(listen_, any, size) != 0 || listen(listen_, 16) != 0 ||
      getsockname(listen_, any, &size) != 0) {
    Close();
    throw LineFailed("no loopback port for the picture host");
  }
  port_ = ntohs(address.sin_port);
  // The thread starts last, when the descriptors and the picture it reads are in place.
  thread_ = std::thread([this] { Serve(); });
}

PictureHost::~PictureHost() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t told = write(stop_, &one, sizeof one);
  thread_.join();
  Close();
}

void PictureHost::Serve() {
  pollfd waits[2] = {{listen_, POLLIN, 0}, {stop_, POLLIN, 0}};
  for (;;) {
    if (poll(waits, 2, -1) < 0 && errno != EINTR) return;
    if ((waits[1].revents & POLLIN) != 0) return;
    if ((waits[0].revents & POLLIN) == 0) continue;
    const int client = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Answer(client);
    close(client);
  }
}

void PictureHost::Answer(int client) const {
  // A client that stops sending before its head ends is dropped rather than holding the host.
  const timeval patience{5, 0};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  constexpr size_t kMostHead = 16 * 1024;
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0 || head.size() > kMostHead) return;
    head.append(buffer, static_cast<size_t>(got));
  }
  const std::string_view line = std::string_view(head).substr(0, head.find("\r\n"));
  // The target begins after the four characters of "GET ". In "GET /a/picture HTTP/1.1" the next
  // blank is at 14, so the target is the 10 characters from 4.
  const size_t targetEnd = line.find(' ', 4);
  const bool found = line.starts_with("GET ") && targetEnd != std::string_view::npos &&
                     IsPicturePath(line.substr(4, targetEnd - 4));
  std::string reply =
      found ? "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n" : "HTTP/1.1 404 Not Found\r\n";
  reply += "Content-Length: " + std::to_string(found ? png_.size() : 0) +
           "\r\nConnection: close\r\n\r\n";
  if (SendAll(client, reply) && (!found || SendAll(client, png_))) shutdown(client, SHUT_WR);
}

void PictureHost::Close() {
  // The constructor also comes here when just one of the descriptors was opened, hence a check for
  // each.
  if (listen_ >= 0) close(listen_);
  if (stop_ >= 0) close(stop_);
  listen_ = stop_ = -1;
}

}  // namespace brisvane::drive
