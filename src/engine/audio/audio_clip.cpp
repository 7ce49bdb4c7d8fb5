#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <optional>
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

// Where a PCM WAV file keeps its samples and how they are laid out, read from its chunks alone.
struct WavLayout {
  int channels = 0, rate = 0, bits = 0;
  std::streamoff data = -1;  // where the samples start
  std::size_t bytes = 0;     // whole frames only
  std::size_t FrameBytes() const { return static_cast<std::size_t>(channels * bits / 8); }
  int Frames() const { return static_cast<int>(bytes / FrameBytes()); }
};

// Chunks: "fmt " says the layout, "data" holds the samples; others are skipped.
std::optional<WavLayout> ReadLayout(std::ifstream& in) {
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0);
  char head[12];
  if (size < 12 || !in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WavLayout wav;
  for (std::streamoff at = 12; at + 8 <= size;) {
    char chunk[24];
    in.seekg(at);
    if (!in.read(chunk, 8)) return std::nullopt;
    const std::streamoff length = U32(chunk + 4);
    if (length > size - at - 8) return std::nullopt;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
      if (!in.read(chunk + 8, 16) || U16(chunk + 8) != 1) return std::nullopt;  // PCM only
      wav.channels = U16(chunk + 10);
      wav.rate = static_cast<int>(U32(chunk + 12));
      wav.bits = U16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      wav.data = at + 8;
      wav.bytes = static_cast<std::size_t>(length);
    }
    at += 8 + length + (length & 1);
  }
  if (wav.data < 0 || (wav.channels != 1 && wav.channels != 2) || wav.rate <= 0 ||
      (wav.bits != 8 && wav.bits != 16))
    return std::nullopt;
  wav.bytes -= wav.bytes % wav.FrameBytes();
  return wav;
}

// The file's samples as 16 bits, read straight into the vector that keeps them.
std::optional<std::vector<int16_t>> ReadSamples(std::ifstream& in, const WavLayout& wav) {
  std::vector<int16_t> out(wav.bits == 16 ? wav.bytes / 2 : wav.bytes);
  char* bytes = reinterpret_cast<char*>(out.data());
  in.seekg(wav.data);
  if (!in.read(wav.bits == 16 ? bytes : bytes + wav.bytes, static_cast<std::streamsize>(wav.bytes)))
    return std::nullopt;
  if (wav.bits == 16) {
    if constexpr (std::endian::native != std::endian::little)
      for (int16_t& s : out) s = static_cast<int16_t>(U16(reinterpret_cast<const char*>(&s)));
  } else {
    // 8-bit samples, unsigned, were read into the upper half; widened from the front, each lands
    // at or before where it was read.
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] = static_cast<int16_t>((static_cast<uint8_t>(bytes[wav.bytes + i]) - 128) * 256);
  }
  return out;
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
  std::ifstream in(file, std::ios::binary);
  const std::optional<WavLayout> wav = ReadLayout(in);
  if (!wav) return nullptr;
  std::optional<std::vector<int16_t>> samples = ReadSamples(in, *wav);
  if (!samples) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), wav->rate, wav->channels,
                                     std::move(*samples));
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
  std::shared_ptr<AudioClip> clip;
  if (Audio::Active()) {
    // Sent now, while a scene loads, rather than at the first play in the middle of a stage.
    clip = FromWav(file, std::string(name));
    if (clip) AudioInternal::BufferOf(*clip);
  } else if (std::ifstream in(file, std::ios::binary); const auto wav = ReadLayout(in)) {
    // Silent: the length is all a source needs, and a device opened later reads the file.
    clip = std::make_shared<AudioClip>(std::string(name), wav->rate, wav->channels,
                                       std::vector<int16_t>());
    clip->frames_ = wav->Frames();
  }
  if (clip) {
    clip->KeepOnlyFile(file);
  } else {
    Log::Missing("sound", name);
  }
  cache.emplace(std::string(name), clip);
  return clip;
}

}  // namespace brisvane
