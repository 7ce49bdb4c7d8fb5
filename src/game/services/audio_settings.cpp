#include "game/services/audio_settings.h"

namespace brisvane {

int AudioSettings::SoundVolume() {
  // TODO(SettingData): return GameData::Instance().SettingData().SoundVolume.
  return kDefaultVolume;
}

int AudioSettings::MusicVolume() {
  // TODO(SettingData): return GameData::Instance().SettingData().MusicVolume.
  return kDefaultVolume;
}

}  // namespace brisvane
