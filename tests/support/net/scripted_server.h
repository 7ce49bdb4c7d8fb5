#pragma once
// A game server for tests and the driver, on 127.0.0.1 at a free port, that follows a script: wait
// for a request of some id, answer it (echoing its transaction id), push a message (transaction id
// 0), drop the link, or let time pass. Heartbeats are answered by themselves. It runs on the
// caller's thread: Pump does what can be done now, so that with the game on fake clocks and the
// seam's settling between frames a run is the same every time. Every request it decoded is kept.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brisvane::testing {

using Bytes = std::vector<uint8_t>;

// One request frame as the server decoded it.
struct ServerRequest {
  int64_t transactionId = 0, transactionTime = 0;
  int32_t timeOut = 0, msgCode = 0;
  Bytes content;
  int connection = 0;  // 1 for the first connection the server took
};

class Script {
 public:
  // The body of an answer, made from the request it answers.
  using Body = std::function<Bytes(const ServerRequest&)>;
  struct Step {
    enum class Kind { Expect, Take, Answer, Push, Raw, Drop, Wait } kind;
    int32_t msgCode = 0;  // Expect: the request's id; Answer, Push: the message's id
    Body body;            // Answer, Push; Raw: the bytes to write as they are
    float seconds = 0;    // Wait
    int32_t of = 0;       // Answer: the id of an earlier request it answers, 0 for the last taken
    std::string line;     // how the step reads, for failures
  };

  Script& Expect(int32_t requestId);
  // Takes the next request, whatever its id.
  Script& Take();
  // Answers the request the last Expect or Take took, with the id request + 1000.
  Script& Answer(Body body);
  Script& Answer(Bytes body);
  // An answer with an id of the script's choosing.
  Script& AnswerAs(int32_t msgCode, Body body);
  // Answers the latest request of that id, taken earlier, with its id + 1000.
  Script& AnswerTo(int32_t requestId, Bytes body);
  Script& Push(int32_t msgCode, Bytes body);
  // A push whose body is made as it is sent (from an empty request).
  Script& Push(int32_t msgCode, Body body);
  // Requests of that id are answered as they come (id + 1000) and never waited
  // on: the aim a player reports every second while aiming comes as often as the aim lasts.
  Script& Always(int32_t requestId, Bytes body);
  // Bytes written as they are: frames cut short, junk, anything.
  Script& Raw(Bytes bytes);
  Script& Drop();
  Script& Wait(float seconds);
  // Expect and answer in one.
  Script& Reply(int32_t requestId, Bytes body) { return Expect(requestId).Answer(std::move(body)); }

  Script& Then(const Script& more) {
    steps_.insert(steps_.end(), more.steps_.begin(), more.steps_.end());
    for (const auto& [id, body] : more.always_) always_[id] = body;
    return *this;
  }
  const std::vector<Step>& Steps() const { return steps_; }
  const std::map<int32_t, Bytes>& AlwaysAnswered() const { return always_; }

 private:
  std::vector<Step> steps_;
  std::map<int32_t, Bytes> always_;
};

class ScriptedServer {
 public:
  explicit ScriptedServer(Script script);
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  int32_t Port() const { return port_; }

  // Takes a waiting connection, reads what has come, and runs the steps that can run; seconds is
  // the game time since the last call. Throws nothing: what goes wrong is a Failure.
  void Pump(float seconds);
  // Takes a connection that has been made, waiting for it up to the guard time when told one is.
  bool Accept(bool waitForIt);
  // Reads until that many bytes of the current connection have come, or it ends.
  void ReadUntil(uint64_t bytes);

  bool Done() const { return next_ >= script_.Steps().size(); }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // The step the script waits on, as the script reads.
  std::string Waiting() const;

  bool Connected() const { return fd_ >= 0; }
  uint64_t BytesRead() const { return read_; }
  uint64_t BytesWritten() const { return written_; }
  bool DroppedSinceLastCall();
  int Connections() const { return connections_; }

  // Every request decoded, heartbeats too, in order.
  const std::vector<ServerRequest>& Requests() const { return requests_; }
  // The ids of the requests other than heartbeats.
  std::vector<int32_t> RequestIds() const;
  // The last request of that id, or none.
  const ServerRequest* Last(int32_t msgCode) const;

  // Runs extra steps after the script's.
  void Append(const Script& more);
  // Passes over the steps not yet run.
  void SkipRest() { next_ = script_.Steps().size(); }

 private:
  void ReadAvailable();
  void Decode();
  void RunSteps();
  void Write(const Bytes& bytes);
  void Close();
  void Fail(std::string why);

  Script script_;
  size_t next_ = 0;
  int listen_ = -1, fd_ = -1;
  int32_t port_ = 0;
  int connections_ = 0;
  Bytes inbox_;
  uint64_t read_ = 0, written_ = 0;
  std::vector<ServerRequest> requests_;
  std::vector<size_t> pending_;     // indexes of requests no Expect has taken yet
  std::optional<size_t> expected_;  // the request the last Expect took
  float waited_ = 0;
  bool dropped_ = false;
  std::string failure_;
};

// A response or push frame: length, transaction id, message id and body.
Bytes ServerFrame(int64_t transactionId, int32_t msgCode, const Bytes& body);

}  // namespace brisvane::testing
