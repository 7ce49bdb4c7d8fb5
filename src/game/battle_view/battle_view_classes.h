#pragma once
// Makes the battle screen's components known to templates.

namespace brisvane {

void RegisterBattleViewClasses();

}  // namespace brisvane
