#pragma once
// The screen framework's components, made known by name to templates.

namespace brisvane {

void RegisterUIClasses();

}  // namespace brisvane
