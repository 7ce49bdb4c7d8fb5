#pragma once
// One range serves stages and matches: as the scene loads, this builds the battle objects of the
// game mode being played (the aim controller's variant, the battle root, the display) from that
// mode's template.

#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class BattleModeTemplates : public Component {
 public:
  static void Describe(Class<BattleModeTemplates>& c);

  // Template names under content/Templates.
  std::string Round, Timing, Single;

 protected:
  void OnCreated() override;
};

}  // namespace brisvane
