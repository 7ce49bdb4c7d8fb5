#pragma once
// Registers the front end's components by name for templates.

namespace brisvane {

void RegisterFrontClasses();

}  // namespace brisvane
