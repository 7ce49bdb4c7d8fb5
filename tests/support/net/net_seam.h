#pragma once
// Joins the game to a scripted server for a test or a driver run: installs the online front
// object through the holder (before anything used the shipped one) and a server on a free port,
// and between frames settles the link: what the game sent has reached the server, the server's
// script has run as far as it can, and what the server wrote has reached the game. Every wait is
// for a socket or a queue, never a sleep, so a run on the fake clocks is the same every time.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "support/net/online_net_mgr.h"
#include "support/net/scripted_server.h"

namespace brisvane::testing {

class NetSeam : public Object {
 public:
  // None, with nothing changed, when the holder's front object was already in use or a seam is
  // installed; otherwise the seam, which lives for the process and pumps itself every frame.
  static NetSeam* Install(Script script);
  static NetSeam* Current();

  OnlineNetMgr& Net() { return *net_; }
  ScriptedServer& Server() { return *server_; }
  // Settles the link once; the frame step calls it before the front object's own step.
  void Settle();
  // What went wrong in the seam or the server; empty while all is well.
  std::string Failure() const;
  // The real milliseconds each settling took since the last call: the seam's own waiting and the
  // server's work, which stand for another machine and the link to it.
  std::vector<double> TakeSettleMs() { return std::exchange(settleMs_, {}); }
  // The real milliseconds of every settling so far, which the driver keeps out of the game's
  // simulation time.
  double SettledMs() const { return settledMs_; }

 private:
  NetSeam(std::unique_ptr<ScriptedServer> server, OnlineNetMgr* net);

  std::unique_ptr<ScriptedServer> server_;
  OnlineNetMgr* net_;  // owned by the holder
  double lastTime_ = -1;
  std::string failure_;
  std::vector<double> settleMs_;
  double settledMs_ = 0;
};

}  // namespace brisvane::testing
