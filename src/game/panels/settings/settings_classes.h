#pragma once
// Registers the classes of the settings, the rate prompts, the mode card, the network error and
// contact us.

namespace brisvane {

void RegisterSettingsClasses();

}  // namespace brisvane
