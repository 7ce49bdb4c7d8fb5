#pragma once
// Makes the battle core's components known to templates by name.

namespace brisvane {

void RegisterBattleClasses();

}  // namespace brisvane
