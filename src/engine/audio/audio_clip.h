#pragma once
// Sound data: 16-bit samples, mono or stereo, read from WAV files under content/Sounds or made by
// code. Clips are shared; a source plays one. A clip loaded from content keeps no samples of its
// own: the device holds them once they are sent, and the file is read again when a new device
// needs them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

class AudioClip;
namespace AudioInternal {
uint32_t BufferOf(AudioClip& clip);
}

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // content/Sounds/NAME.wav, cached. A missing or broken file is logged as missing, and gives
  // nothing: a source without a clip plays silence.
  static std::shared_ptr<AudioClip> Load(std::string_view name);
  // A PCM WAV file of 8 or 16 bits, one or two channels; nullptr when it is anything else.
  static std::shared_ptr<AudioClip> FromWav(const std::filesystem::path& file, std::string name);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  // The samples the clip was made with, or those of its file read again.
  std::vector<int16_t> Samples() const;
  int Frames() const { return frames_; }
  // Seconds.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }

  // The device's buffer, made at the first play on a device, and that device's generation.
  uint32_t buffer = 0;
  uint64_t bufferGeneration = 0;

 private:
  friend uint32_t AudioInternal::BufferOf(AudioClip& clip);
  // Lets the samples go; from then on they are read from the file.
  void KeepOnlyFile(std::filesystem::path file);

  std::string name_;
  int sampleRate_, channels_, frames_;
  std::vector<int16_t> samples_;
  std::filesystem::path file_;  // empty for a clip made by code
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace brisvane
