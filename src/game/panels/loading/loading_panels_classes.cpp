/*
 * Enters each of the two panel types in the class registry under a string equal to its C++ name.
 */
#include "game/panels/loading/loading_panels_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/loading/ui_version_update.h"
#include "game/panels/loading/ui_wait_response.h"

namespace brisvane {

void RegisterLoadingPanelClasses() {
  Classes::Register<UIWaitResponse>("UIWaitResponse");
  Classes::Register<UIVersionUpdate>("UIVersionUpdate");
}

}  // namespace brisvane
