/*
 * Binds the component types of the single-player screens to text names in the class registry, in
 * one call that keeps no state of its own.
 */
#include "game/single/single_classes.h"

#include "engine/scene/class_info.h"
#include "game/single/game_manager.h"
#include "game/single/ui_pause_single.h"
#include "game/single/ui_single_game.h"
#include "game/single/ui_single_result.h"
#include "game/single/uui_loading.h"
#include "game/single/uui_rateus.h"
#include "game/single/uui_reward.h"
#include "game/single/uui_setting.h"
#include "game/single/uui_start.h"
#include "game/single/uui_timer_counter.h"
#include "game/single/video_reward_handler.h"

namespace brisvane {

void RegisterSingleClasses() {
  // Here and below the string repeats the C++ type's name, but the compiler does not compare the
  // two. Renaming a class leaves its registered name unchanged until the string is edited too, and
  // a new component needs its own line here.
  Classes::Register<GameManager>("GameManager");
  Classes::Register<UISingleGame>("UISingleGame");
  Classes::Register<UISingleWin>("UISingleWin");
  Classes::Register<UISingleFail>("UISingleFail");
  Classes::Register<UIPauseSingle>("UIPauseSingle");
  Classes::Register<UUIRateus>("UUIRateus");
  Classes::Register<UIDoubleReward>("UIDoubleReward");
  Classes::Register<UUIReward>("UUIReward");
  Classes::Register<UUISetting>("UUISetting");
  Classes::Register<UUITimerCounter>("UUITimerCounter");
  Classes::Register<UUIStart>("UUIStart");
  Classes::Register<UUILoading>("UUILoading");
  Classes::Register<VideoRewardHandler>("VideoRewardHandler");
}

}  // namespace brisvane
