#pragma once
// What the game may ask of the device it runs on, in the platform's own terms kept here.

namespace brisvane::Device {

// The device's main memory in megabytes; 0 when the platform will not say.
int PhysicalMemoryMB();

}  // namespace brisvane::Device
