#pragma once
// The notification overlay and its widgets, made known by name to templates.

namespace brisvane {

void RegisterNotifyClasses();

}  // namespace brisvane
