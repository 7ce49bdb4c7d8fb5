/*
 * Holds the one OpenAL device and context of the process, and uploads clip samples to it. Open and
 * OpenLoopback both end in Start, which makes the context current and raises the generation; Close
 * raises it again. Clips and sources note the generation under which they made their OpenAL names
 * and trust a name only while the number still matches, so nobody has to be told when a device
 * goes. BufferOf does not check for a device, so its callers must have one open.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/audio_internal.h"
#include "engine/core/log.h"

namespace brisvane {

namespace {

struct Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  // Begins at 1 so that the 0 in a clip or source that has made nothing never matches.
  uint64_t generation = 1;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  bool warned = false;
  bool suspended = false;
};

Device& D() {
  static Device device;
  return device;
}

// Takes over the device it is given: on failure it is closed here, so callers have nothing to
// free. Null is accepted, which lets the result of an open call be passed straight in.
bool Start(ALCdevice* device, const ALCint* attributes) {
  Device& d = D();
  if (device == nullptr) return false;
  d.context = alcCreateContext(device, attributes);
  if (d.context == nullptr || !alcMakeContextCurrent(d.context)) {
    if (d.context != nullptr) alcDestroyContext(d.context);
    alcCloseDevice(device);
    d.context = nullptr;
    return false;
  }
  d.device = device;
  d.suspended = false;
  ++d.generation;
  alListener3f(AL_POSITION, 0, 0, 0);
  return true;
}

// ALSA and OpenAL Soft print to standard error when they find no device. What they say while the
// device opens goes to the log instead: a machine without sound is no error of the game's.
ALCdevice* OpenDefaultQuietly() {
  // Text still buffered belongs to the real standard error, so it is flushed before the descriptor
  // is switched.
  std::fflush(stderr);
  std::FILE* capture = std::tmpfile();
  int saved = capture != nullptr ? dup(STDERR_FILENO) : -1;
  if (saved >= 0 && dup2(fileno(capture), STDERR_FILENO) < 0) {
    close(saved);
    saved = -1;
  }
  ALCdevice* device = alcOpenDevice(nullptr);
  if (saved >= 0) {
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  // Without a capture file nothing was redirected, and there is nothing to copy to the log.
  if (capture == nullptr) return device;
  std::rewind(capture);
  char line[512];
  while (std::fgets(line, sizeof line, capture) != nullptr) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) Log::Info("sound: {}", text);
  }
  std::fclose(capture);
  return device;
}

}  // namespace

bool Audio::Open() {
  Device& d = D();
  if (d.device != nullptr) return true;
  if (Start(OpenDefaultQuietly(), nullptr)) return true;
  if (!d.warned) Log::Warning("no sound device: the game is silent");
  d.warned = true;
  return false;
}

bool Audio::OpenLoopback(int sampleRate) {
  Device& d = D();
  // Start overwrites the device and context it finds, so an open device has to be closed first.
  Close();
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  d.render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (open == nullptr || d.render == nullptr) return false;
  // Pairs of key and value, ended by 0. Stereo floats are what Render's span expects.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  d.loopback = Start(open(nullptr), attributes);
  return d.loopback;
}

void Audio::Close() {
  Device& d = D();
  if (d.device == nullptr) return;
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(d.context);
  alcCloseDevice(d.device);
  d.device = nullptr;
  d.context = nullptr;
  d.loopback = false;
  ++d.generation;  // every source and buffer of the old device is gone with it
}

void Audio::Suspend(bool suspended) {
  Device& d = D();
  if (d.device == nullptr || d.suspended == suspended) return;
  // OpenAL Soft has had the pause extension for years; without it the device keeps mixing.
  if (!alcIsExtensionPresent(d.device, "ALC_SOFT_pause_device")) return;
  const char* name = suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
  // Pause and resume share one signature, so a single pointer type serves for both.
  reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(d.device, name))(d.device);
  d.suspended = suspended;
}

bool Audio::Suspended() { return D().suspended; }

bool Audio::Active() { return D().device != nullptr; }

void Audio::Render(std::span<float> stereo) {
  Device& d = D();
  if (!d.loopback) return;
  // The count is in frames: a span of 960 floats asks for 480.
  d.render(d.device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void Audio::SetVolume(float volume) {
  if (Active()) alListenerf(AL_GAIN, std::max(volume, 0.f));
}

void Audio::ReleaseBuffer(uint32_t buffer) {
  if (buffer != 0 && Active()) {
    ALuint name = buffer;
    alDeleteBuffers(1, &name);
  }
}

uint64_t AudioInternal::Generation() { return D().generation; }

uint32_t AudioInternal::BufferOf(AudioClip& clip) {
  // A buffer made on an earlier device is gone with it.
  if (clip.buffer != 0 && clip.bufferGeneration == D().generation) return clip.buffer;
  // Declared outside the expression so that the reference below can bind to it without a copy. It
  // stays empty for a clip that still has its own samples.
  std::vector<int16_t> reread;
  const std::vector<int16_t>& samples =
      clip.file_.empty() ? clip.samples_ : (reread = clip.Samples());
  ALuint name = 0;
  alGenBuffers(1, &name);
  // The size is in bytes, two per sample. OpenAL copies the data, so the reread samples may go
  // when this returns.
  alBufferData(name, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * 2), clip.SampleRate());
  clip.buffer = name;
  clip.bufferGeneration = D().generation;
  return name;
}

}  // namespace brisvane
