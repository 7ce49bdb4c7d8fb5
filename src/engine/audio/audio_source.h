#pragma once
// Plays a clip on a node: play (from the start), pause, resume, stop, loop, a volume that changes
// what is playing, and whether it plays. Sources are heard everywhere alike: the game's sounds are
// not placed in space. With no device a source still runs its clip to the end on the unscaled
// clock, so what waits for a sound to end waits as long.

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

// clip="game_shoot" loads content/Sounds/game_shoot.wav.
template <>
struct FieldTraits<AudioClipPtr> : detail::PlainCopy<AudioClipPtr> {
  static void Read(AudioClipPtr& value, FieldReader& reader);
};

class AudioSource : public Component {
 public:
  static void Describe(Class<AudioSource>& c);
  AudioSource();
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return clip_; }
  // Stops what plays; the new clip waits for Play.
  void SetClip(AudioClipPtr clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool playOnAwake = false;

  void Play();
  void Pause();
  // Goes on from where Pause left it; does nothing unless paused.
  void UnPause();
  void Stop();
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Seconds into the clip.
  float Time() const;

  // Moves silent sources on by the frame's unscaled time: the frame loop's part.
  static void AdvanceSilent(float seconds);

 protected:
  void OnStarted() override;
  void OnDisabled() override;

 private:
  uint32_t Source();  // the device's source, made at first need; 0 without a device
  AudioClipPtr clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool paused_ = false;
  uint32_t source_ = 0;
  uint64_t generation_ = 0;  // of the device the source belongs to
  // Without a device: whether the clip runs, and how far it is.
  bool silentPlaying_ = false;
  double silentTime_ = 0;
};

}  // namespace brisvane
