#pragma once
// The hint dialogs and the notification overlay, made known by name to templates.

namespace brisvane {

void RegisterHintClasses();

}  // namespace brisvane
