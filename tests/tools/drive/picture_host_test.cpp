#include "picture_host.h"

#include <gtest/gtest.h>

#include "engine/host/tcp_socket.h"

namespace brisvane::drive {
namespace {

// What the host sends back for the bytes written to it, up to its close; with leave, the client
// goes once it has written them.
std::string Ask(const PictureHost& host, std::string_view request, bool leave = false) {
  TcpSocket socket;
  std::string error;
  if (!socket.BeginConnect("127.0.0.1", host.Port(), error) || !socket.AwaitConnect(error) ||
      !socket.WriteAll({reinterpret_cast<const uint8_t*>(request.data()), request.size()}, error))
    return "failed: " + error;
  if (leave) return "";
  std::string reply;
  uint8_t buffer[4096];
  for (ptrdiff_t got; (got = socket.Read(buffer, error)) > 0;) reply.append(buffer, buffer + got);
  return reply;
}

TEST(PictureHostTest, AnswersAPlayersPictureAndNothingElse) {
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(70000, 'p');
  PictureHost host(png);
  EXPECT_EQ(Ask(host, "GET /fb_12-Ab/picture?width=128&height=128 HTTP/1.1\r\nHost: x\r\n\r\n"),
            "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 70008\r\n"
            "Connection: close\r\n\r\n" +
                png);
  for (const char* request : {"GET /a/b/picture HTTP/1.1\r\n\r\n", "GET /picture HTTP/1.1\r\n\r\n",
                              "GET //picture HTTP/1.1\r\n\r\n", "GET /a/pictures HTTP/1.1\r\n\r\n",
                              "GET /a%2e/picture HTTP/1.1\r\n\r\n",
                              "POST /a/picture HTTP/1.1\r\n\r\n", "GET /a/picture\r\n\r\n"}) {
    EXPECT_EQ(Ask(host, request),
              "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        << request;
  }
  // A client that leaves before its head ends holds up no one: the next is served as before.
  Ask(host, "GET /a/pic", true);
  EXPECT_TRUE(Ask(host, "GET /a/picture HTTP/1.0\r\n\r\n").starts_with("HTTP/1.1 200 OK\r\n"));
}

}  // namespace
}  // namespace brisvane::drive
