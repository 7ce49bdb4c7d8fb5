#pragma once
// A battle heads-up panel that counts the shot cancels it is told of, for the tests of the cancel.

#include "game/battle_view/hud/ui_play.h"

namespace brisvane::testing {

class CountingPlay : public UIPlay {
 public:
  void OnCancelShoot() override { ++cancels; }
  int cancels = 0;
};

}  // namespace brisvane::testing
