/*
 * Plays clips through OpenAL sources, or keeps time for them when there is no device. Each
 * AudioSource registers itself in one list, which AdvanceSilent walks to move the silent ones on.
 * The OpenAL source is made by Source() at first need and made again after a device change; volume
 * and loop live in the object and are applied to each new one. Methods that only ask or stop
 * compare generations themselves, so that they never create a source.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_internal.h"

namespace brisvane {

namespace {
// Holds plain pointers; constructor and destructor keep it to living sources.
std::vector<AudioSource*>& Sources() {
  static std::vector<AudioSource*> sources;
  return sources;
}
}  // namespace

void FieldTraits<AudioClipPtr>::Read(AudioClipPtr& value, FieldReader& reader) {
  const std::string_view name = Trim(reader.Text());
  value = name.empty() ? nullptr : AudioClip::Load(name);
}

void AudioSource::Describe(Class<AudioSource>& c) {
  c.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("loop", &AudioSource::loop_)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

AudioSource::AudioSource() { Sources().push_back(this); }

AudioSource::~AudioSource() {
  std::erase(Sources(), this);
  if (source_ != 0 && generation_ == AudioInternal::Generation()) {
    ALuint name = source_;
    alDeleteSources(1, &name);
  }
}

uint32_t AudioSource::Source() {
  if (!Audio::Active()) return 0;
  if (source_ != 0 && generation_ == AudioInternal::Generation()) return source_;
  ALuint name = 0;
  alGenSources(1, &name);
  // Placed at the listener itself, so distance never weakens the sound.
  alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(name, AL_POSITION, 0, 0, 0);
  alSourcef(name, AL_GAIN, volume_);
  alSourcei(name, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  source_ = name;
  generation_ = AudioInternal::Generation();
  return source_;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (const uint32_t s = Source()) alSourcef(s, AL_GAIN, volume_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (const uint32_t s = Source()) alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::Play() {
  paused_ = false;
  silentTime_ = 0;
  // Set with a device too: should it close, IsPlaying and Time fall back on these values.
  silentPlaying_ = clip_ != nullptr && clip_->Frames() > 0;
  const uint32_t s = Source();
  if (s == 0) return;
  // OpenAL refuses a new buffer on a source that is playing, so it is stopped and emptied first.
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, 0);
  if (!clip_) return;  // silence
  alSourcei(s, AL_BUFFER, static_cast<ALint>(AudioInternal::BufferOf(*clip_)));
  alSourcef(s, AL_GAIN, volume_);
  alSourcei(s, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  alSourcePlay(s);
}

void AudioSource::Pause() {
  // A clip that has ended cannot become paused, so UnPause will not start it over.
  if (!IsPlaying()) return;
  paused_ = true;
  if (const uint32_t s = Source()) alSourcePause(s);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (const uint32_t s = Source()) alSourcePlay(s);
}

void AudioSource::Stop() {
  paused_ = false;
  silentPlaying_ = false;
  silentTime_ = 0;
  if (source_ != 0 && generation_ == AudioInternal::Generation()) alSourceStop(source_);
}

bool AudioSource::IsPlaying() const {
  if (paused_) return false;
  if (source_ != 0 && generation_ == AudioInternal::Generation()) {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  // With a device open, a source that has made nothing on it is not playing, whatever the silent
  // state says.
  return !Audio::Active() && silentPlaying_;
}

float AudioSource::Time() const {
  if (source_ != 0 && generation_ == AudioInternal::Generation()) {
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  return static_cast<float>(silentTime_);
}

void AudioSource::AdvanceSilent(float seconds) {
  if (Audio::Active()) return;
  for (AudioSource* source : Sources()) {
    if (!source->silentPlaying_ || source->paused_ || !source->clip_) continue;
    const double length = source->clip_->Length();
    source->silentTime_ += seconds;
    if (source->silentTime_ < length) continue;
    // The overshoot is kept: a 2 s loop at 1.9 s that gets a 0.5 s frame goes on at 0.4 s. The
    // length test keeps fmod from dividing by zero.
    if (source->loop_ && length > 0) {
      source->silentTime_ = std::fmod(source->silentTime_, length);
    } else {
      source->silentPlaying_ = false;
      source->silentTime_ = 0;
    }
  }
}

void AudioSource::OnStarted() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace brisvane
