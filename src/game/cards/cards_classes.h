#pragma once
// Registers the list cells.

namespace brisvane {

void RegisterCardsClasses();

}  // namespace brisvane
