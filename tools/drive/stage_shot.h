#pragma once
// One shot as the marksman takes it, with a steady hand, at the local player's own target: press,
// steer onto the wind-corrected centre, hold, lift. The match lines fire their turns with it.

namespace brisvane::drive {

class Driver;

void SteadyShot(Driver& driver);

}  // namespace brisvane::drive
