/*
 * Keeps the game's client and a scripted server in step from one frame to the next, within one
 * process. Installing hands the front object to the holder, keeps a plain pointer to it beside the
 * server, and adds an input-step system that settles the link and then updates the front object.
 * Settling follows the data round: connect, requests out, script run, answers back. The first wait
 * to fail is kept as text, and it is reported ahead of the server's own failure.
 */
#include "support/net/net_seam.h"

#include <chrono>
#include <limits>

#include "engine/core/clock.h"
#include "engine/scene/loop.h"
#include "game/frame/base/singleton_registry.h"
#include "game/net/tavrin_net_work.h"

namespace brisvane::testing {
namespace {

constexpr std::chrono::seconds kGuard{20};
std::unique_ptr<NetSeam> current;

}  // namespace

NetSeam::NetSeam(std::unique_ptr<ScriptedServer> server, OnlineNetMgr* net)
    : server_(std::move(server)), net_(net) {}

NetSeam* NetSeam::Current() { return current.get(); }

NetSeam* NetSeam::Install(Script script) {
  if (current) return nullptr;
  auto server = std::make_unique<ScriptedServer>(std::move(script));
  auto net = std::make_unique<OnlineNetMgr>(server->Port());
  OnlineNetMgr* front = net.get();
  if (!TavrinNetWork::SetNetMgr(std::move(net))) return nullptr;
  current.reset(new NetSeam(std::move(server), front));
  // Dropped with the front object when the game is started again in the same process.
  SingletonRegistry::Made([] { current.reset(); });
  NetSeam* seam = current.get();
  Loop::AddSystem(FrameStep::Input, seam, [seam] {
    seam->Settle();
    seam->Net().Update();
  });
  return seam;
}

std::string NetSeam::Failure() const {
  if (!failure_.empty()) return failure_;
  return server_->Failure();
}

void NetSeam::Settle() {
  const auto began = std::chrono::steady_clock::now();
  // The destructor takes the time, so an entry is written however Settle ends.
  struct Timed {
    std::chrono::steady_clock::time_point began;
    NetSeam& seam;
    ~Timed() {
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
              .count();
      seam.settleMs_.push_back(ms);
      seam.settledMs_ += ms;
    }
  } timed{began, *this};
  const double now = Time::RealTime();
  // The first call has no earlier time, as lastTime_ starts at -1, so the script gets 0 seconds;
  // calls at 10.0 and then 10.5 give it 0.5.
  const auto seconds = static_cast<float>(lastTime_ < 0 ? 0 : now - lastTime_);
  lastTime_ = now;
  const auto deadline = std::chrono::steady_clock::now() + kGuard;
  NetSocketMgr& socket = net_->SocketMgr();
  auto guard = [&](bool ok, const char* what) {
    if (!ok && failure_.empty()) failure_ = what;
  };

  if (socket.State() == ConnectState::CONNNECTING)
    guard(socket.WaitConnectOutcome(deadline), "a connect that never ended");
  // Has to come before the byte counts below are used: accepting sets the server's counts back to
  // zero for the new link.
  if (socket.Links() > static_cast<uint64_t>(server_->Connections()))
    guard(server_->Accept(true), "a connection the server never saw");
  // What the game wrote reaches the server.
  if (socket.Linked() && server_->Connected()) {
    std::optional<uint64_t> written = socket.WaitSendDrained(deadline);
    guard(written.has_value(), "requests that were never written");
    if (written) server_->ReadUntil(*written);
  }
  server_->Pump(seconds);
  // What the server wrote, or its hanging up, reaches the game.
  if (server_->DroppedSinceLastCall()) {
    // No byte total gets this high, so only the end of the link can settle this wait.
    guard(socket.WaitSettled(std::numeric_limits<uint64_t>::max(), deadline),
          "a dropped link the game never noticed");
  } else if (server_->Connected() && socket.Linked()) {
    guard(socket.WaitSettled(server_->BytesWritten(), deadline), "answers the game never read");
  }
}

}  // namespace brisvane::testing
