#include "game/ui/ui_classes.h"

#include "engine/scene/class_info.h"
#include "game/ui/button_base.h"
#include "game/ui/panel_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void RegisterUIClasses() {
  Classes::Register<ButtonBase>("ButtonBase");
  Classes::Register<PanelBase>("PanelBase");
  Classes::Register<UIMgr>("UIMgr");
}

}  // namespace brisvane
