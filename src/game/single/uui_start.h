#pragma once
// The title screen: it names "Start" as the scene to come and, after a moment on the title,
// hands over to the loading scene, whose loader then reads the tables and opens the menu.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class UUIStart : public Component {
 public:
  static void Describe(Class<UUIStart>&) {}

  // Seconds the title stays up.
  static constexpr float kTitleSeconds = 3;

 protected:
  void OnStarted() override;

 private:
  Routine Run();
};

}  // namespace brisvane
