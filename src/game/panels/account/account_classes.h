#pragma once
// Registers the account pages' classes.

namespace brisvane {

void RegisterAccountClasses();

}  // namespace brisvane
