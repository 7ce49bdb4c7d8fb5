/*
 * Registers the overlay panel and its three widget components, each under a string equal to its
 * class name; renaming a class does not change that string.
 */
#include "game/panels/notify/notify_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/notify/notify_widgets.h"
#include "game/panels/notify/ui_notify.h"

namespace brisvane {

void RegisterNotifyClasses() {
  Classes::Register<UINotify>("UINotify");
  Classes::Register<TextPoint>("TextPoint");
  Classes::Register<BulletAntiwindInfo>("BulletAntiwindInfo");
  Classes::Register<MissionNotify>("MissionNotify");
}

}  // namespace brisvane
