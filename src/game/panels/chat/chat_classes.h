#pragma once
// The quick chat's board and bubbles, made known by name to templates.

namespace brisvane {

void RegisterChatClasses();

}  // namespace brisvane
