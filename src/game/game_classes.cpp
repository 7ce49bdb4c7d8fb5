/*
 * Ties each component class to the text name by which it is looked up, some directly and the rest
 * through one register function per group. RegisterGameClasses has to run before a scene or
 * template that uses these names is loaded.
 */
#include "game/game_classes.h"

#include "engine/scene/class_info.h"
#include "game/battle/battle_classes.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/cards/cards_classes.h"
#include "game/config/assets/scene_holders.h"
#include "game/frame/dev/dev_test_components.h"
#include "game/frame/dev/logo_main.h"
#include "game/frame/time/timer_scheduler.h"
#include "game/front/front_classes.h"
#include "game/panels/chat/chat_classes.h"
#include "game/panels/hint/hint_classes.h"
#include "game/panels/loading/loading_panels_classes.h"
#include "game/panels/notify/notify_classes.h"
#include "game/panels/panels_classes.h"
#include "game/panels/pause/pause_classes.h"
#include "game/panels/tutorial/tutorial_classes.h"
#include "game/services/analytics/flurry_control.h"
#include "game/services/audio_music_ctrl.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/services/iron_source_ads_manager.h"
#include "game/services/music_set_up.h"
#include "game/services/platform.h"
#include "game/services/sound_ui_button.h"
#include "game/single/single_classes.h"
#include "game/ui/display/display_classes.h"
#include "game/ui/ui_classes.h"

namespace brisvane {

void RegisterGameClasses() {
  // The name is a string of its own, apart from the C++ type: renaming the class leaves it as it
  // was, while changing the string cuts off data that still uses the old one. A class left out
  // still compiles but is not known by name.
  Classes::Register<AddUIAtlas>("AddUIAtlas");
  Classes::Register<LoadShader>("LoadShader");
  Classes::Register<PrintAtlas>("PrintAtlas");
  Classes::Register<LogoMain>("LogoMain");
  Classes::Register<Test>("Test");
  Classes::Register<TestBundle>("TestBundle");
  Classes::Register<TimerScheduler>("TimerScheduler");
  // The group functions are declared in the headers of their own folders, so a new component of
  // such a group can be added there without touching this list.
  RegisterBattleClasses();
  RegisterBattleViewClasses();
  Classes::Register<AudioSoundCtrl>("AudioSoundCtrl");
  Classes::Register<AudioMusicCtrl>("AudioMusicCtrl");
  Classes::Register<MusicSetUp>("MusicSetUp");
  Classes::Register<Platform>("Platform");
  Classes::Register<AvatarNodeSc>("AvatarNodeSc");
  Classes::Register<FlurryControl>("FlurryControl");
  Classes::Register<IronSourceAdsManager>("IronSourceAdsManager");
  Classes::Register<Sound_UIButton>("Sound_UIButton");
  RegisterSingleClasses();
  RegisterUIClasses();
  RegisterDisplayClasses();
  RegisterFrontClasses();
  RegisterLoadingPanelClasses();
  RegisterPanelsClasses();
  RegisterCardsClasses();
  RegisterHintClasses();
  RegisterNotifyClasses();
  RegisterChatClasses();
  RegisterPauseClasses();
  RegisterTutorialClasses();
}

}  // namespace brisvane
