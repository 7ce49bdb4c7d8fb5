#include "game/game_classes.h"

#include "engine/scene/class_info.h"
#include "game/battle/battle_classes.h"
#include "game/frame/dev_test_components.h"
#include "game/frame/logo_main.h"
#include "game/frame/timer_scheduler.h"
#include "game/ui/ui_classes.h"

namespace brisvane {

void RegisterGameClasses() {
  Classes::Register<LogoMain>("LogoMain");
  Classes::Register<Test>("Test");
  Classes::Register<TestBundle>("TestBundle");
  Classes::Register<TimerScheduler>("TimerScheduler");
  RegisterBattleClasses();
  RegisterUIClasses();
}

}  // namespace brisvane
