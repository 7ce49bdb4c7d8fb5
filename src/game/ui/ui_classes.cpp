/*
 * Ties each screen component type to the string by which templates ask for it, in one flat list of
 * calls that keeps no state of its own here. A type can stand in the list only if one of the
 * included headers declares it, so a new component needs both its header and its line.
 */
#include "game/ui/ui_classes.h"

#include "engine/scene/class_info.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/effects/particle_fly_to_target.h"
#include "game/ui/lists/center_on.h"
#include "game/ui/lists/double_drag.h"
#include "game/ui/lists/my_scroll_bar.h"
#include "game/ui/lists/page_helpers.h"
#include "game/ui/lists/scroll_view_self.h"
#include "game/ui/lists/tables.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/lists/ui_grid_move.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/panel_base.h"
#include "game/ui/screen/adapt_screen.h"
#include "game/ui/screen/quality.h"
#include "game/ui/set_shader_time.h"
#include "game/ui/tabs/tab_double_mode.h"
#include "game/ui/toggle_button.h"
#include "game/ui/tweens/tween_loop_helper.h"
#include "game/ui/tweens/tween_roll.h"
#include "game/ui/tweens/tween_text_point.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_disable.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/ui_slider_dynamic.h"
#include "game/ui/ui_sprite_gray.h"
#include "game/ui/ui_states.h"
#include "game/ui/ui_switch.h"
#include "game/ui/ui_wait_overlays.h"
#include "game/ui/wrap_content_removal.h"

namespace brisvane {

// The compiler checks the type in each call but not the string: a mistyped string still builds,
// and the class is then known under the wrong name. Every string here equals its type's name
// letter for letter, so renaming a type means changing its string and the templates that use it as
// well.
void RegisterUIClasses() {
  Classes::Register<BubbleCell>("BubbleCell");
  Classes::Register<BubbleCellAlpha>("BubbleCellAlpha");
  Classes::Register<BubbleCellPosition>("BubbleCellPosition");
  Classes::Register<BubbleCellRotation>("BubbleCellRotation");
  Classes::Register<BubbleCellScale>("BubbleCellScale");
  // UIDialog finds this component with GetComponent on its own node and hands it to PopIn and
  // PopOut, so a dialog's template carries both on the same root.
  Classes::Register<BubbleMgr>("BubbleMgr");
  Classes::Register<ButtonBase>("ButtonBase");
  Classes::Register<MailBoxWarpConent>("MailBoxWarpConent");
  Classes::Register<MissionWarpConent>("MissionWarpConent");
  Classes::Register<MyWrapContent>("MyWrapContent");
  // UIMgr looks for a PanelBase at the root of each panel template it builds. If there is none, it
  // logs an error, destroys the node and drops later requests for that panel type for the rest of
  // the run. Panel classes such as UIDialog name PanelBase as their base in Describe.
  Classes::Register<PanelBase>("PanelBase");
  Classes::Register<ToggleButton>("ToggleButton");
  // The manager creates this panel itself when it updates depths and has none yet. It lies one
  // depth under the top active dialog: with two dialogs at 10 and 14, it goes to 13.
  Classes::Register<UIDisable>("UIDisable");
  Classes::Register<UIDialog>("UIDialog");
  Classes::Register<UIConnecting>("UIConnecting");
  Classes::Register<UIBattleSceneWaitResponse>("UIBattleSceneWaitResponse");
  // Its Describe adds the actions OpenPanel, OpenDialog and ClosePanel, which buttons in templates
  // call with a panel type. An instance becomes UIMgr::Instance() only if that place is empty when
  // it is created, so a second manager does not replace the first.
  Classes::Register<UIMgr>("UIMgr");
  Classes::Register<SetShaderTime>("SetShaderTime");
  // The manager raises its touch blocker to depth 100 while the queue is locked and lowers it to
  // -1 once the queue is free.
  Classes::Register<UIScreenListener>("UIScreenListener");
  Classes::Register<UISliderDynamic>("UISliderDynamic");
  Classes::Register<UISpriteGray>("UISpriteGray");
  Classes::Register<UIStates>("UIStates");
  Classes::Register<UISwitch>("UISwitch");
  Classes::Register<AdaptePanel>("AdaptePanel");
  Classes::Register<AdapteScreen>("AdapteScreen");
  Classes::Register<AdaptPanelScale>("AdaptPanelScale");
  Classes::Register<CloneAllUI>("CloneAllUI");
  Classes::Register<GoldParticleSc>("GoldParticleSc");
  Classes::Register<MultiRemindTime>("MultiRemindTime");
  Classes::Register<MyScrollBar>("MyScrollBar");
  Classes::Register<MyTable>("MyTable");
  Classes::Register<OfferPageTurn>("OfferPageTurn");
  Classes::Register<ParticleFlyToTarget>("ParticleFlyToTarget");
  Classes::Register<ParticleUnScaledTime>("ParticleUnScaledTime");
  Classes::Register<QuailtySet>("QuailtySet");
  Classes::Register<QuailtySetActice>("QuailtySetActice");
  Classes::Register<ScrollViewPagePoint>("ScrollViewPagePoint");
  Classes::Register<ScrollViewPageTurn>("ScrollViewPageTurn");
  Classes::Register<ScrollViewResetHelper>("ScrollViewResetHelper");
  Classes::Register<ScrollViewSelfPagePoint>("ScrollViewSelfPagePoint");
  Classes::Register<ScrollViewSelfPageTurn>("ScrollViewSelfPageTurn");
  Classes::Register<ShadowQuailtySet>("ShadowQuailtySet");
  Classes::Register<ShowData>("ShowData");
  Classes::Register<SpriteAdapt>("SpriteAdapt");
  Classes::Register<SubPanelPosition>("SubPanelPosition");
  Classes::Register<SubPanelPositionSelf>("SubPanelPositionSelf");
  Classes::Register<SZUIRenderQueue>("SZUIRenderQueue");
  Classes::Register<TabDoubleMode>("TabDoubleMode");
  Classes::Register<TableArsenal>("TableArsenal");
  Classes::Register<TableStore>("TableStore");
  Classes::Register<TemplateCells>("TemplateCells");
  Classes::Register<TableStoreBullet>("TableStoreBullet");
  Classes::Register<TweenLoopHelper>("TweenLoopHelper");
  Classes::Register<TweenNumberScroll>("TweenNumberScroll");
  Classes::Register<TweenPanelAlpha>("TweenPanelAlpha");
  Classes::Register<TweenSize>("TweenSize");
  Classes::Register<TweenSlider>("TweenSlider");
  // A new instance starts with a refreshInterval of 0.8, a TEXT_LENGTH of 3 and the mode
  // Point_Null, which hold until something sets other values.
  Classes::Register<TweenTextPoint>("TweenTextPoint");
  Classes::Register<UICenterOnAvatar>("UICenterOnAvatar");
  Classes::Register<UICenterOnChildWC>("UICenterOnChildWC");
  Classes::Register<UICenterOnClickSelf>("UICenterOnClickSelf");
  Classes::Register<UIDoubleDragScrollView>("UIDoubleDragScrollView");
  Classes::Register<UIDoubleDragScrollViewSelf>("UIDoubleDragScrollViewSelf");
  Classes::Register<UIDragScrollViewSelf>("UIDragScrollViewSelf");
  Classes::Register<UIFacebookAttention>("UIFacebookAttention");
  Classes::Register<UIGridMove>("UIGridMove");
  Classes::Register<UIGridSelf>("UIGridSelf");
  Classes::Register<UIScrollViewSelf>("UIScrollViewSelf");
  Classes::Register<UITableMove>("UITableMove");
}

}  // namespace brisvane
