/*
 * Cracks the carriers found when the delay ends, so those that appear during the wait burst too.
 */
#include "showroom/burst_cue.h"

#include "engine/scene/scene.h"
#include "game/battle/carriers/carrier_parts.h"

namespace brisvane::showroom {

void BurstCue::OnStarted() {
  After(delay, [] {
    for (const Ref<CarrierCracked>& carrier : Scenes::FindObjectsOfType<CarrierCracked>())
      carrier->DoCracked();
  });
}

}  // namespace brisvane::showroom
