#include "engine/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_internal.h"
#include "engine/core/content_cache.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace brisvane {

namespace {

uint32_t U32(const char* p) {
  return static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8 |
         static_cast<uint8_t>(p[2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}
uint16_t U16(const char* p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(channels == 2 ? 2 : 1),
      frames_(static_cast<int>(samples.size()) / channels_),
      samples_(std::move(samples)) {}

AudioClip::~AudioClip() {
  if (bufferGeneration == AudioInternal::Generation()) Audio::ReleaseBuffer(buffer);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::filesystem::path& file, std::string name) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  // Read in one go: a sound is read when first played, often in a shot's frame.
  std::vector<char> data(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  if (!in.read(data.data(), static_cast<std::streamsize>(data.size()))) return nullptr;
  if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 ||
      std::memcmp(data.data() + 8, "WAVE", 4) != 0)
    return nullptr;
  int channels = 0, rate = 0, bits = 0;
  const char* samples = nullptr;
  std::size_t sampleBytes = 0;
  // Chunks: "fmt " says the layout, "data" holds the samples; others are skipped.
  for (std::size_t at = 12; at + 8 <= data.size();) {
    const char* chunk = data.data() + at;
    const std::size_t size = U32(chunk + 4);
    if (size > data.size() - at - 8) return nullptr;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      if (U16(chunk + 8) != 1) return nullptr;  // PCM only
      channels = U16(chunk + 10);
      rate = static_cast<int>(U32(chunk + 12));
      bits = U16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      samples = chunk + 8;
      sampleBytes = size;
    }
    at += 8 + size + (size & 1);
  }
  if (samples == nullptr || (channels != 1 && channels != 2) || rate <= 0 ||
      (bits != 8 && bits != 16))
    return nullptr;
  std::vector<int16_t> out;
  if (bits == 16) {
    out.resize(sampleBytes / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] = static_cast<int16_t>(U16(samples + 2 * i));
  } else {
    out.resize(sampleBytes);
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] = static_cast<int16_t>((static_cast<uint8_t>(samples[i]) - 128) * 256);
  }
  out.resize(out.size() - out.size() % static_cast<std::size_t>(channels));
  return std::make_shared<AudioClip>(std::move(name), rate, channels, std::move(out));
}

std::vector<int16_t> AudioClip::Samples() const {
  if (file_.empty()) return samples_;
  auto again = FromWav(file_, name_);
  return again && again->frames_ == frames_ ? std::move(again->samples_) : std::vector<int16_t>();
}

void AudioClip::KeepOnlyFile(std::filesystem::path file) {
  file_ = std::move(file);
  std::vector<int16_t>().swap(samples_);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  static ContentCache<std::unordered_map<std::string, std::shared_ptr<AudioClip>>> contents;
  auto& cache = contents.Get();
  auto found = cache.find(std::string(name));
  if (found != cache.end()) return found->second;
  const std::filesystem::path file = Paths::Content("Sounds/" + std::string(name) + ".wav");
  auto clip = FromWav(file, std::string(name));
  if (clip) {
    // Sent now, while a scene loads, rather than at the first play in the middle of a stage.
    if (Audio::Active()) AudioInternal::BufferOf(*clip);
    clip->KeepOnlyFile(file);
  } else {
    Log::Missing("sound", name);
  }
  cache.emplace(std::string(name), clip);
  return clip;
}

}  // namespace brisvane
