/*
 * Registers the shared hint base class and its two concrete dialogs, each under its own class
 * name.
 */
#include "game/panels/hint/hint_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/hint/ui_hint.h"

namespace brisvane {

void RegisterHintClasses() {
  Classes::Register<UIHint>("UIHint");
  Classes::Register<UIHintSingle>("UIHintSingle");
  Classes::Register<UIHintDouble>("UIHintDouble");
}

}  // namespace brisvane
