#pragma once
// The sound device, on OpenAL Soft. The host opens the system's device at start-up; tests open a
// loopback device and pull real mixed samples from it. With no device the game is silent and its
// sources still play their clips to the end on the unscaled clock.

#include <cstdint>
#include <span>

namespace brisvane::Audio {

// Opens the default output; false, logged once, when there is none (the game goes on silent).
bool Open();
// A device that mixes only when asked, at this rate in stereo floats.
bool OpenLoopback(int sampleRate);
// Closes the device; sources fall back to silent play.
void Close();
bool Active();
// Stops all mixing while the game is minimised or in the background, and takes it up again where it
// stopped. Sources keep their places; a silent game has nothing to stop.
void Suspend(bool suspended);
bool Suspended();
// Mixes frames of the loopback device into interleaved stereo samples (two per frame).
void Render(std::span<float> stereo);

// The master volume, 0 to 1.
void SetVolume(float volume);

// Frees a clip's device buffer; the clip calls it as it dies.
void ReleaseBuffer(uint32_t buffer);

}  // namespace brisvane::Audio
