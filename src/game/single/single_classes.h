#pragma once
// Registers the single-player stage's components.

namespace brisvane {

void RegisterSingleClasses();

}  // namespace brisvane
