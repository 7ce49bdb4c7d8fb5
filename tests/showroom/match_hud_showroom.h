#pragma once
// Plays the match display without a battle or a server: a room status for two players, then the
// turns, the timer running into its warning colours, an aim with its cancel cross, a shot's score,
// the rival's turn with a tap hint, the shoot-off and, in a timing match, the finish banner, at
// fixed times, so that driver scripts can look at each state. Put it before the panel manager.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/frame/base/state.h"

namespace brisvane::showroom {

class MatchHudShowroom : public Component {
 public:
  static void Describe(Class<MatchHudShowroom>& c) {
    c.Field("Mode", &MatchHudShowroom::Mode).Field("TurnSeconds", &MatchHudShowroom::TurnSeconds);
  }

  State::GameMode Mode = State::GameMode::Round;
  float TurnSeconds = 20;  // Round: a turn; Timing: the match

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  Routine Play();
  // Runs the timer down from `from` to `to` seconds left, in real seconds.
  Routine RunTimer(float from, float to);
};

}  // namespace brisvane::showroom
