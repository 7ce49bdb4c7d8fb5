#pragma once
// The match's pause cards and the start wait, made known by name to templates.

namespace brisvane {

void RegisterPauseClasses();

}  // namespace brisvane
