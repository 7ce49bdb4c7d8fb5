/*
 * Plays the server's side of a conversation written in advance, over one real TCP connection at a
 * time on the loopback address. A Script is a list of steps built by chained calls; Pump takes a
 * waiting connection, reads and decodes request frames, then runs steps until one has to wait.
 * Decoded requests are all kept, but only those without a standing answer queue in pending_ for
 * the script to match in order. The sockets do not block, so waits are made with poll and a time
 * limit, and the first failure stops the script.
 */
#include "support/net/scripted_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "game/net/transport/net_utils.h"
#include "game/wire/login.wire.h"

namespace brisvane::testing {
namespace {

constexpr int kGuardMs = 20000;  // a wait that takes longer is a fault of the test
constexpr int32_t kHeartbeat = 1;
constexpr size_t kRequestHeader = 24;  // transaction id and time, time-out, message id

void Append(Bytes& to, std::span<const uint8_t> bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

bool Readable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, timeoutMs) > 0;
}

Script::Step MakeStep(Script::Step::Kind kind, int32_t msgCode, Script::Body body, float seconds,
                      std::string line, int32_t of = 0) {
  Script::Step step{kind};
  step.msgCode = msgCode;
  step.body = std::move(body);
  step.seconds = seconds;
  step.line = std::move(line);
  step.of = of;
  return step;
}

}  // namespace

Bytes ServerFrame(int64_t transactionId, int32_t msgCode, const Bytes& body) {
  Bytes frame;
  // The length leaves out its own two bytes: a 5-byte body gives 8 + 4 + 5 = 17, in a frame of 19
  // bytes.
  Append(frame, NetUtils::shortToByteArray(static_cast<int16_t>(12 + body.size())));
  Append(frame, NetUtils::longToByteArray(transactionId));
  Append(frame, NetUtils::intToByteArray(msgCode));
  Append(frame, body);
  return frame;
}

Script& Script::Expect(int32_t requestId) {
  steps_.push_back(
      MakeStep(Step::Kind::Expect, requestId, {}, 0, fmt::format("expect {}", requestId)));
  return *this;
}

Script& Script::Take() {
  steps_.push_back(MakeStep(Step::Kind::Take, 0, {}, 0, "take"));
  return *this;
}

// Walks back to the nearest Expect or Take, past other steps, to name the answer: after Expect(7)
// and a Push it is 1007.
Script& Script::Answer(Body body) {
  // After a Take the id is the taken request's, known only when it comes (0 here).
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
    if (it->kind == Step::Kind::Expect) return AnswerAs(it->msgCode + 1000, std::move(body));
    if (it->kind == Step::Kind::Take) break;
  }
  return AnswerAs(0, std::move(body));
}

Script& Script::Answer(Bytes body) {
  return Answer([body = std::move(body)](const ServerRequest&) { return body; });
}

Script& Script::AnswerAs(int32_t msgCode, Body body) {
  steps_.push_back(
      MakeStep(Step::Kind::Answer, msgCode, std::move(body), 0, fmt::format("answer {}", msgCode)));
  return *this;
}

// Names the request by id and not by place, so it can answer one that was matched earlier; the
// latest with that id is taken when the step runs.
Script& Script::AnswerTo(int32_t requestId, Bytes body) {
  steps_.push_back(MakeStep(
      Step::Kind::Answer, requestId + 1000,
      [body = std::move(body)](const ServerRequest&) { return body; }, 0,
      fmt::format("answer {} to {}", requestId + 1000, requestId), requestId));
  return *this;
}

Script& Script::Push(int32_t msgCode, Body body) {
  steps_.push_back(
      MakeStep(Step::Kind::Push, msgCode, std::move(body), 0, fmt::format("push {}", msgCode)));
  return *this;
}

// A standing answer is not a step. Its requests are answered while decoding and do not reach the
// script, so they do not satisfy an Expect for the same id; a second call for an id replaces the
// body.
Script& Script::Always(int32_t requestId, Bytes body) {
  always_[requestId] = std::move(body);
  return *this;
}

Script& Script::Push(int32_t msgCode, Bytes body) {
  steps_.push_back(MakeStep(
      Step::Kind::Push, msgCode, [body = std::move(body)](const ServerRequest&) { return body; }, 0,
      fmt::format("push {}", msgCode)));
  return *this;
}

Script& Script::Raw(Bytes bytes) {
  std::string line = fmt::format("raw {} bytes", bytes.size());
  steps_.push_back(MakeStep(
      Step::Kind::Raw, 0, [bytes = std::move(bytes)](const ServerRequest&) { return bytes; }, 0,
      std::move(line)));
  return *this;
}

Script& Script::Drop() {
  steps_.push_back(MakeStep(Step::Kind::Drop, 0, {}, 0, "drop"));
  return *this;
}

Script& Script::Wait(float seconds) {
  steps_.push_back(MakeStep(Step::Kind::Wait, 0, {}, seconds, fmt::format("wait {}", seconds)));
  return *this;
}

ScriptedServer::ScriptedServer(Script script) : script_(std::move(script)) {
  listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listen_ < 0) throw std::runtime_error("the scripted server has no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays 0 here, which lets the system choose a free one; getsockname then tells which.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(listen_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listen_, 8) != 0 ||
      getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    close(listen_);
    throw std::runtime_error("the scripted server cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer() {
  Close();
  close(listen_);
}

void ScriptedServer::Append(const Script& more) { script_.Then(more); }

std::string ScriptedServer::Waiting() const {
  return Done() ? "the end" : script_.Steps()[next_].line;
}

void ScriptedServer::Fail(std::string why) {
  if (failure_.empty()) failure_ = fmt::format("at \"{}\": {}", Waiting(), why);
}

bool ScriptedServer::Accept(bool waitForIt) {
  if (!Readable(listen_, waitForIt ? kGuardMs : 0)) return false;
  int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return false;
  // An answer and a push written in one step go out at once, as the game's own requests do: held
  // back for the game's acknowledgement of the first, the second came some 40 ms late.
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  Close();  // the client made a new connection: the old one is over
  fd_ = fd;
  ++connections_;
  // The counts belong to one connection, because the seam compares them with those of the game's
  // socket. A half-read frame of the old link is thrown away too, while requests_ and pending_
  // stay.
  read_ = written_ = 0;
  inbox_.clear();
  return true;
}

void ScriptedServer::Close() {
  if (fd_ >= 0) close(fd_);
  // The loops that read and write test fd_, so closing ends them, and a second call does nothing.
  fd_ = -1;
}

void ScriptedServer::ReadAvailable() {
  uint8_t buffer[4096];
  while (fd_ >= 0) {
    ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n > 0) {
      read_ += static_cast<uint64_t>(n);
      inbox_.insert(inbox_.end(), buffer, buffer + n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n < 0 && errno == EINTR) continue;
    Close();  // the client ended the connection
  }
  // Also reached after a close: whole frames that came before the end still count.
  Decode();
}

void ScriptedServer::ReadUntil(uint64_t bytes) {
  while (fd_ >= 0 && read_ < bytes) {
    if (!Readable(fd_, kGuardMs)) {
      Fail(fmt::format("{} of {} bytes came", read_, bytes));
      return;
    }
    ReadAvailable();
  }
}

void ScriptedServer::Decode() {
  for (;;) {
    if (inbox_.size() < 2) return;
    // Read as unsigned: a length of 40000 comes out of the short as -25536 and is put right by the
    // cast.
    const auto length = static_cast<uint16_t>(NetUtils::byteArrayToShort(inbox_));
    if (length < kRequestHeader) {
      Fail(fmt::format("a request frame of length {}", length));
      inbox_.clear();
      return;
    }
    // A frame may come in pieces. With 10 bytes of content the length is 34, and nothing is taken
    // until 36 bytes are in.
    if (inbox_.size() < 2u + length) return;
    std::span<const uint8_t> frame(inbox_.data() + 2, length);
    ServerRequest request;
    request.transactionId = NetUtils::byteArrayToLong(frame);
    request.transactionTime = NetUtils::byteArrayToLong(frame.subspan(8));
    request.timeOut = NetUtils::byteArrayToInt(frame.subspan(16));
    request.msgCode = NetUtils::byteArrayToInt(frame.subspan(20));
    request.content.assign(frame.begin() + kRequestHeader, frame.end());
    request.connection = connections_;
    // frame looks into inbox_, so this erase has to follow the last use of it; content is already
    // a copy.
    inbox_.erase(inbox_.begin(), inbox_.begin() + 2 + length);
    requests_.push_back(request);
    // Heartbeats are answered on the spot with the time they carried, so a script need not allow
    // for them.
    if (request.msgCode == kHeartbeat) {
      try {
        const auto beat = wire::CCHeartbeatRequest::ParseFrom(request.content);
        Write(ServerFrame(request.transactionId, 1001,
                          wire::CCHeartbeatResponse::CreateBuilder()
                              .SetRequestTime(beat.RequestTime())
                              .Build()
                              .ToByteArray()));
      } catch (const std::exception& e) {
        Fail(fmt::format("a heartbeat that does not decode: {}", e.what()));
      }
      continue;
    }
    if (auto always = script_.AlwaysAnswered().find(request.msgCode);
        always != script_.AlwaysAnswered().end()) {
      Write(ServerFrame(request.transactionId, request.msgCode + 1000, always->second));
      continue;
    }
    // Kept as a place in requests_, which still holds when that list grows.
    pending_.push_back(requests_.size() - 1);
  }
}

void ScriptedServer::Write(const Bytes& bytes) {
  size_t done = 0;
  while (fd_ >= 0 && done < bytes.size()) {
    // A send to a closed peer would raise SIGPIPE, which ends the process by default; the flag
    // turns it into an error, handled below.
    ssize_t n = send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<size_t>(n);
      written_ += static_cast<uint64_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd_, POLLOUT, 0};
      if (poll(&p, 1, kGuardMs) <= 0) return Fail("the client reads nothing");
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      Close();  // the client is gone; what it did not read is lost, as on any link
    }
  }
}

void ScriptedServer::Pump(float seconds) {
  Accept(false);
  ReadAvailable();
  // Time counts only if the wait was already the current step when this call began. Wait(0.5) with
  // frames of 0.2 s passes on the third, at 0.6, and what is over is dropped.
  if (!Done() && script_.Steps()[next_].kind == Script::Step::Kind::Wait) waited_ += seconds;
  RunSteps();
}

void ScriptedServer::RunSteps() {
  using Kind = Script::Step::Kind;
  // A return leaves next_ where it is, so a step that still waits is tried again at the next Pump.
  while (!Done() && !Failed()) {
    const Script::Step& step = script_.Steps()[next_];
    switch (step.kind) {
      case Kind::Expect: {
        if (pending_.empty()) return;
        const size_t index = pending_.front();
        pending_.erase(pending_.begin());
        if (requests_[index].msgCode != step.msgCode)
          return Fail(fmt::format("request {} came", requests_[index].msgCode));
        expected_ = index;
        break;
      }
      case Kind::Take:
        if (pending_.empty()) return;
        expected_ = pending_.front();
        pending_.erase(pending_.begin());
        break;
      case Kind::Answer: {
        // expected_ stays set after an answer, so two Answers in a row go to the same request.
        const ServerRequest* request =
            step.of != 0 ? Last(step.of) : (expected_ ? &requests_[*expected_] : nullptr);
        if (request == nullptr) return Fail("no request to answer");
        const int32_t id = step.msgCode != 0 ? step.msgCode : request->msgCode + 1000;
        Write(ServerFrame(request->transactionId, id, step.body(*request)));
        break;
      }
      case Kind::Push: Write(ServerFrame(0, step.msgCode, step.body({}))); break;
      case Kind::Raw: Write(step.body({})); break;
      case Kind::Drop:
        Close();
        dropped_ = true;
        break;
      case Kind::Wait:
        if (waited_ < step.seconds) return;
        waited_ = 0;
        break;
    }
    ++next_;
  }
}

// Only a scripted drop sets the flag; a connection the client ended does not show here.
bool ScriptedServer::DroppedSinceLastCall() { return std::exchange(dropped_, false); }

std::vector<int32_t> ScriptedServer::RequestIds() const {
  std::vector<int32_t> ids;
  for (const ServerRequest& request : requests_)
    if (request.msgCode != kHeartbeat) ids.push_back(request.msgCode);
  return ids;
}

// The pointer leads into requests_ and is for use at once, before more requests are decoded.
const ServerRequest* ScriptedServer::Last(int32_t msgCode) const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
    if (it->msgCode == msgCode) return &*it;
  return nullptr;
}

}  // namespace brisvane::testing
