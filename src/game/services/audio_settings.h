#pragma once
// The player's sound and music volumes as the two players read them: whole numbers, 0 to 100.

namespace brisvane::AudioSettings {

// What new settings hold.
constexpr int kDefaultVolume = 50;

int SoundVolume();
int MusicVolume();

}  // namespace brisvane::AudioSettings
