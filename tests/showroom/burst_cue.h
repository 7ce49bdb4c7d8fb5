#pragma once
// Bursts every carrier of its scene, as a stage's last shot bursts the stage's one, `delay` seconds
// of game time after it starts, so that a showroom can show the bursts.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane::showroom {

class BurstCue : public Component {
 public:
  static void Describe(Class<BurstCue>& c) { c.Field("delay", &BurstCue::delay); }
  float delay = 1;  // seconds

 protected:
  void OnStarted() override;
};

}  // namespace brisvane::showroom
