#pragma once
// Registers the components of the device and sound services for templates and scenes.

namespace brisvane {

void RegisterServiceClasses();

}  // namespace brisvane
