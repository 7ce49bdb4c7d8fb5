#pragma once
// The hint dialogs, made known by name to templates.

namespace brisvane {

void RegisterHintClasses();

}  // namespace brisvane
