#pragma once
// Registers the 3D display objects of the screens.

namespace brisvane {
void RegisterDisplayClasses();
}
