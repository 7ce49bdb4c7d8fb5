#include "game/ui/ui_classes.h"

#include "engine/scene/class_info.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/panel_base.h"
#include "game/ui/set_shader_time.h"
#include "game/ui/toggle_button.h"
#include "game/ui/ui_disable.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/ui_slider_dynamic.h"
#include "game/ui/ui_sprite_gray.h"
#include "game/ui/ui_switch.h"
#include "game/ui/wrap_content_removal.h"

namespace brisvane {

void RegisterUIClasses() {
  Classes::Register<BubbleCell>("BubbleCell");
  Classes::Register<BubbleCellAlpha>("BubbleCellAlpha");
  Classes::Register<BubbleCellPosition>("BubbleCellPosition");
  Classes::Register<BubbleCellRotation>("BubbleCellRotation");
  Classes::Register<BubbleCellScale>("BubbleCellScale");
  Classes::Register<BubbleMgr>("BubbleMgr");
  Classes::Register<ButtonBase>("ButtonBase");
  Classes::Register<MailBoxWarpConent>("MailBoxWarpConent");
  Classes::Register<MissionWarpConent>("MissionWarpConent");
  Classes::Register<MyWrapContent>("MyWrapContent");
  Classes::Register<PanelBase>("PanelBase");
  Classes::Register<ToggleButton>("ToggleButton");
  Classes::Register<UIDisable>("UIDisable");
  Classes::Register<UIMgr>("UIMgr");
  Classes::Register<SetShaderTime>("SetShaderTime");
  Classes::Register<UIScreenListener>("UIScreenListener");
  Classes::Register<UISliderDynamic>("UISliderDynamic");
  Classes::Register<UISpriteGray>("UISpriteGray");
  Classes::Register<UISwitch>("UISwitch");
}

}  // namespace brisvane
