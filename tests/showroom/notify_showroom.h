#pragma once
// Puts the notification overlay's notices on screen for the gallery: the exit prompt, a shortage
// toast, a text bubble on an anchor and a mission's progress.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane::showroom {

class NotifyShowroom : public Component {
 public:
  static void Describe(Class<NotifyShowroom>& c) {
    c.Field("Anchor", &NotifyShowroom::Anchor).Field("Mission", &NotifyShowroom::Mission);
  }

  Ref<Node> Anchor;  // the text bubble's
  int Mission = 0;   // the mission row whose progress shows

 protected:
  void OnStarted() override;
};

}  // namespace brisvane::showroom
