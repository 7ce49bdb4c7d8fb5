#pragma once
// Puts the notification overlay's crate-contents cards on screen for the gallery: a store crate's
// beside its anchor, then the winner crate's and the free crate's of the player's tier.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane::showroom {

class CrateContentsShowroom : public Component {
 public:
  static void Describe(Class<CrateContentsShowroom>& c) {
    c.Field("Anchors", &CrateContentsShowroom::Anchors)
        .Field("Crate", &CrateContentsShowroom::Crate);
  }

  std::vector<Ref<Node>> Anchors;  // the store crate's, the winner crate's, the free crate's
  int Crate = 0;                   // the store crate's row

 protected:
  void OnStarted() override { StartRoutine(Show()); }

 private:
  Routine Show();
};

}  // namespace brisvane::showroom
