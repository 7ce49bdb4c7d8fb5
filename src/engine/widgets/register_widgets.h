#pragma once
// Makes the toolkit's components known to templates by name.

namespace brisvane {

void RegisterWidgets();

}  // namespace brisvane
