#pragma once
// The game's components, made known by name to scenes and templates. One line a class, so that
// the linker keeps them all.

namespace brisvane {

void RegisterGameClasses();

}  // namespace brisvane
