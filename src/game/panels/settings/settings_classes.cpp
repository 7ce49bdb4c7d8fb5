/*
 * Registers the panels of this group, each type under a string equal to its C++ name; a further
 * panel of the group needs its own line in the function below.
 */
#include "game/panels/settings/settings_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/settings/ui_contact_us.h"
#include "game/panels/settings/ui_mode_info.h"
#include "game/panels/settings/ui_net_work_error.h"
#include "game/panels/settings/ui_rate.h"
#include "game/panels/settings/ui_set.h"

namespace brisvane {

void RegisterSettingsClasses() {
  Classes::Register<UISet>("UISet");
  Classes::Register<UIRate>("UIRate");
  Classes::Register<UIRateFiveStars>("UIRateFiveStars");
  Classes::Register<UIModeInfo>("UIModeInfo");
  Classes::Register<UINetWorkError>("UINetWorkError");
  Classes::Register<UIContactUs>("UIContactUs");
}

}  // namespace brisvane
