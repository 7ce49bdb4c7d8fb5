#pragma once
// The music player: one looping music source on a node that survives scene loads. Asking again
// for the music that plays changes nothing, so it runs on across scenes that ask for the same.
// Music asked for while the volume is 0 is remembered and starts when the volume comes back.

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class AudioMusicCtrl : public Component {
 public:
  static void Describe(Class<AudioMusicCtrl>&) {}
  // The living player, or else a copy of the template "Pfb/AudioMusicCtrl".
  static Ref<AudioMusicCtrl> Instance();

  void PlayMusic(std::string_view name);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();

  // Follows the settings' music volume: below 1 the music pauses, otherwise it plays on.
  void OnChangeMusicVolume();
  // The same with the volume given, 0 to 100.
  void FollowMusicVolume(int volume);
  int MusicVolume() const { return musicVolume_; }

  // The music asked for last.
  std::string str_playing_music_name;
  Ref<AudioSource> music_AudioSource;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  // The music the source holds, which lags the name asked for while the volume is 0.
  std::string sourceMusic_;
  int musicVolume_;
  static inline Ref<AudioMusicCtrl> instance;
};

}  // namespace brisvane
