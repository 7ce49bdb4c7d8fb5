#pragma once
// Registers the tutorial's classes.

namespace brisvane {

void RegisterTutorialClasses();

}  // namespace brisvane
