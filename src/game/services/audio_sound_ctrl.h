#pragma once
// The sound player: one audio source per clip name, kept for the life of the process on a node
// that survives scene loads, and short-lived extra sources while a clip overlaps itself. Looping
// clips restart instead of layering. The sound volume (0 to 100) is the player's setting.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class AudioSoundCtrl : public Component {
 public:
  static void Describe(Class<AudioSoundCtrl>&) {}
  // The living player: one in the scene, or else a copy of the template "Pfb/AudioSoundCtrl".
  static Ref<AudioSoundCtrl> Instance();

  void PlaySound(std::string_view name);
  // The same play without extra sources, at a world position or under a parent.
  void PlaySound(std::string_view name, float x, float y, float z);
  void PlaySound(std::string_view name, Node* parent);
  void PauseSound(std::string_view name);
  void ResumeSound(std::string_view name);
  void StopSound(std::string_view name);
  bool ClearSound(std::string_view name);
  // Extra sources are left to the per-frame clean-up.
  void ClearAllSound();
  bool DestroyAudioSource(Ref<AudioSource> source);

  // Follows the settings' sound volume: looping clips change at once, others at their next play.
  void OnChangeSoundVolume();
  // The same with the volume given, 0 to 100.
  void FollowSoundVolume(int volume);
  int SoundVolume() const { return soundVolume_; }

  std::map<std::string, Ref<AudioSource>, std::less<>> map_Sound;
  std::vector<Ref<AudioSource>> list_SoundCache;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnAfterFrame() override;
  void OnDestroyed() override;

 private:
  Ref<AudioSource> CreateSource(std::string_view name);
  Ref<AudioSource> SourceOf(std::string_view name);
  void Start(AudioSource& source, std::string_view name);

  int soundVolume_;
  static inline bool lockInstantiate = false;
  static inline Ref<AudioSoundCtrl> instance;
};

}  // namespace brisvane
