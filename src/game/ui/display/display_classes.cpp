/*
 * Enters the five display components in the class registry, each under its own type name as the
 * key; a further component needs its own line here.
 */
#include "game/ui/display/display_classes.h"

#include "engine/scene/class_info.h"
#include "game/ui/display/role_display.h"
#include "game/ui/display/rotate_self.h"
#include "game/ui/display/sport_trail.h"

namespace brisvane {

void RegisterDisplayClasses() {
  Classes::Register<RoleDisplaySingle>("RoleDisplaySingle");
  Classes::Register<RoleSportCtrl>("RoleSportCtrl");
  Classes::Register<RotateSelf>("RotateSelf");
  Classes::Register<RotateToCam>("RotateToCam");
  Classes::Register<SportTrail>("SportTrail");
}

}  // namespace brisvane
