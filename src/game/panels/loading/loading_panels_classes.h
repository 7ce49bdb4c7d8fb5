#pragma once
// Registers the wait overlay and the version panel of the online road.

namespace brisvane {

void RegisterLoadingPanelClasses();

}  // namespace brisvane
