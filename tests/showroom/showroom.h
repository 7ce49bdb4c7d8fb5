#pragma once
// Components that only the tests' showroom scenes (tests/content) use. The driver registers them
// beside the game's; the shipped game never links them.

namespace brisvane::showroom {

void Register();

}  // namespace brisvane::showroom
