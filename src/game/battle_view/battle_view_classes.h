#pragma once
// Makes the battle view's components known to templates.

namespace brisvane {

void RegisterBattleViewClasses();

}  // namespace brisvane
