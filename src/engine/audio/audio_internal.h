#pragma once
// What the device shares with sources and clips.

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace brisvane::AudioInternal {

// Changes whenever a device opens or closes.
uint64_t Generation();
// The clip's buffer on the present device, made when it has none there.
uint32_t BufferOf(AudioClip& clip);

}  // namespace brisvane::AudioInternal
