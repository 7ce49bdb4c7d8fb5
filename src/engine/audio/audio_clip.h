#pragma once
// Sound data: 16-bit samples, mono or stereo, read from WAV files under content/Sounds or made by
// code. Clips are shared; a source plays one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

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
  const std::vector<int16_t>& Samples() const { return samples_; }
  int Frames() const { return static_cast<int>(samples_.size()) / channels_; }
  // Seconds.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }

  // The device's buffer, made at the first play on a device, and that device's generation.
  uint32_t buffer = 0;
  uint64_t bufferGeneration = 0;

 private:
  std::string name_;
  int sampleRate_, channels_;
  std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace brisvane
