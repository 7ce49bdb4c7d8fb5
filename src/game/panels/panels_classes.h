#pragma once
// Registers the lobby's panels.

namespace brisvane {

void RegisterPanelsClasses();

}  // namespace brisvane
