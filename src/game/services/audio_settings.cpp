/*
 * Both functions read the settings anew at each call; the players keep their own copies.
 */
#include "game/services/audio_settings.h"

#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"

namespace brisvane {

int AudioSettings::SoundVolume() { return GameData::Instance().SettingData().SoundVolume; }

int AudioSettings::MusicVolume() { return GameData::Instance().SettingData().MusicVolume; }

}  // namespace brisvane
