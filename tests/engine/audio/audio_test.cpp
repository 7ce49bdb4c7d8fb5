/*
 * Checks playback by rendering the mix of a loopback device into memory and measuring its samples,
 * so no sound card is needed. Tone makes the input, Mix moves the device on by an exact number of
 * frames, and Peak reduces the result to one level. Other tests write small WAV files to check how
 * clips are read and reloaded, and the last runs without a device, where AdvanceSilent moves
 * playback instead. The open device is shared by the whole process, so tests open or close it
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

constexpr int kRate = 48000;

// The length is cut to whole frames: 0.25 s at 48000 Hz gives 12000. An amplitude of 0.3 peaks
// near 9830; it must not exceed 1, or the samples no longer fit 16 bits.
AudioClipPtr Tone(float hertz, float seconds, float amplitude) {
  std::vector<int16_t> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(
        std::lround(amplitude * 32767 *
                    std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate)));
  return std::make_shared<AudioClip>("tone", kRate, 1, std::move(samples));
}

// Frames of the loopback device's mix, left channel.
std::vector<float> Mix(int frames) {
  // The device gives interleaved stereo, so frame i has its left sample at 2 * i. Each call also
  // moves the playing sources on by that many frames, even when the result is dropped.
  std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
  Audio::Render(stereo);
  std::vector<float> left(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) left[i] = stereo[2 * static_cast<std::size_t>(i)];
  return left;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

class Loopback : public ::testing::Test {
 protected:
  // Members are initialised in the order declared, so node must stay above the two sources it
  // carries.
  Node* node = Scenes::Current().CreateNode("Speaker");
  AudioSource* low = node->AddComponent<AudioSource>();
  AudioSource* high = node->AddComponent<AudioSource>();
  void SetUp() override {
    if (!Audio::OpenLoopback(kRate)) GTEST_SKIP() << "no loopback device";
    low->SetClip(Tone(440, 0.25f, 0.3f));
    high->SetClip(Tone(1000, 0.25f, 0.3f));
  }
  void TearDown() override {
    // TearDown runs after a skipped SetUp too, so it must also work when no device was opened.
    DestroyNow(node);
    Audio::Close();
  }
};

TEST_F(Loopback, OverlappingSourcesAddUpAndFollowTheirVolume) {
  low->Play();
  const std::vector<float> alone = Mix(2048);
  ASSERT_GT(Peak(alone), 0.05f) << "the device gives real samples";
  // Stop also rewinds: the later Play starts at the first sample again, so both[i] lines up with
  // alone[i] and other[i].
  low->Stop();
  high->Play();
  const std::vector<float> other = Mix(2048);
  high->Stop();
  low->Play();
  high->Play();
  const std::vector<float> both = Mix(2048);
  float worst = 0;
  for (std::size_t i = 0; i < both.size(); ++i)
    worst = std::max(worst, std::abs(both[i] - (alone[i] + other[i])));
  EXPECT_LT(worst, 1e-3f) << "two sources playing together mix as the sum of each";

  // The volume changes what is already playing.
  low->Stop();
  high->Stop();
  low->Play();
  Mix(512);
  // The 2048 frames after the change are dropped, so the peak is taken once the level has settled.
  // In all 3584 of the clip's 12000 frames are used, so it is still playing, and the last 1024
  // hold over nine periods of 440 Hz, enough to reach the peak.
  low->SetVolume(0.5f);
  Mix(2048);
  const float half = Peak(Mix(1024));
  EXPECT_NEAR(half, Peak(alone) * 0.5f, Peak(alone) * 0.1f);
}

TEST_F(Loopback, PauseResumeStopLoopAndTheEnd) {
  low->Play();
  Mix(1024);
  EXPECT_TRUE(low->IsPlaying());
  low->Pause();
  EXPECT_FALSE(low->IsPlaying());
  EXPECT_LT(Peak(Mix(1024)), 1e-6f) << "paused is silent";
  const float at = low->Time();
  low->UnPause();
  EXPECT_TRUE(low->IsPlaying());
  EXPECT_NEAR(low->Time(), at, 1e-3f) << "resumes where it was";
  EXPECT_GT(Peak(Mix(1024)), 0.05f);

  // A clip of a quarter second ends, unless it loops.
  Mix(kRate / 4);
  // 2048 frames were played before this and the pause used none, so 12000 more run past the clip's
  // end.
  EXPECT_FALSE(low->IsPlaying());
  high->SetLoop(true);
  high->Play();
  // Half a second is twice the clip's length, so only looping can keep it playing.
  Mix(kRate / 2);
  EXPECT_TRUE(high->IsPlaying());
  high->Stop();
  EXPECT_FALSE(high->IsPlaying());
  EXPECT_LT(Peak(Mix(512)), 1e-6f);
}

// A 16-bit mono WAV file of the samples.
void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
  std::ofstream out(file, std::ios::binary);
  // Writes the low byte first, as WAV wants, whatever the byte order of the machine.
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
  };
  const auto size = static_cast<uint32_t>(samples.size() * 2);
  out << "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus the samples.
  put(36 + size, 4);
  out << "WAVEfmt ";
  // Words 2 and 5 each pack two 16-bit fields, the first in the low half: format 1 (PCM) with 1
  // channel, then 2 bytes a frame with 16 bits a sample. The others are the chunk's size, the rate
  // and the bytes per second.
  for (uint32_t v : {16u, 1u << 16 | 1u, uint32_t{kRate}, uint32_t{kRate} * 2, 16u << 16 | 2u})
    put(v, 4);
  out << "data";
  put(size, 4);
  for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
}

// A clip of the content lets its samples go once loaded; every device still plays it in full.
TEST(ContentClip, KeepsNoSamplesYetPlaysOnEveryDevice) {
  const std::filesystem::path saved = Paths::ContentRoot();
  const std::filesystem::path root = ::testing::TempDir() + "/clip_content";
  std::filesystem::create_directories(root / "Sounds");
  Paths::SetContentRoot(root);
  const AudioClipPtr tone = Tone(440, 0.25f, 0.3f);
  const std::vector<int16_t> samples = tone->Samples();
  for (const char* name : {"clip_tone", "clip_again"})
    WriteWav(root / "Sounds" / (std::string(name) + ".wav"), samples);

  for (bool deviceFirst : {false, true}) {
    SCOPED_TRACE(deviceFirst ? "loaded on a device" : "loaded without one");
    Audio::Close();
    if (deviceFirst && !Audio::OpenLoopback(kRate)) GTEST_SKIP() << "no loopback device";
    // Each round loads a name of its own, so the second cannot be handed the clip of the first.
    const std::string name = deviceFirst ? "clip_again" : "clip_tone";
    const AudioClipPtr clip = AudioClip::Load(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), tone->Frames());
    EXPECT_EQ(clip->Samples(), samples) << "read again from the file";
    // The device after the one it was loaded on (or the first) needs the samples anew.
    ASSERT_TRUE(Audio::OpenLoopback(kRate));
    Node* node = Scenes::Current().CreateNode("Speaker");
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    EXPECT_GT(Peak(Mix(2048)), 0.1f);
    DestroyNow(node);
  }
  Audio::Close();
  Paths::SetContentRoot(saved);
}

// The reader takes the chunks as they come, widens 8 bits to 16 and keeps whole frames only.
TEST(WavFile, ReadsTheSamplesOfEveryLayoutItTakesAndRefusesTheRest) {
  // A RIFF file of the chunks, each given as its id and bytes.
  auto write = [](const std::filesystem::path& file,
                  const std::vector<std::pair<std::string, std::string>>& chunks,
                  bool cut = false) {
    std::string body = "WAVE";
    for (const auto& [id, bytes] : chunks) {
      body += id;
      for (int i = 0; i < 4; ++i) body += static_cast<char>(bytes.size() >> (8 * i) & 0xff);
      body += bytes;
      // Chunks start on even offsets; the pad byte is not counted in the chunk's size.
      if (bytes.size() % 2 == 1) body += '\0';
    }
    // Takes the pad byte and two data bytes from the 9-byte chunk, whose header still promises 9
    // with 7 left.
    if (cut) body.resize(body.size() - 3);
    std::ofstream out(file, std::ios::binary);
    // The RIFF size stays zero even in files that must load, so the reader cannot depend on it.
    out << "RIFF" << std::string("\0\0\0\0", 4) << body;
  };
  auto fmt = [](int format, int channels, int bits) {
    // Bytes 8 to 13, the byte rate and frame size, stay zero, so the reader has to work from the
    // channels and bits. The rate fills two bytes, which is enough for 48000 (0xBB80).
    std::string f(16, '\0');
    f[0] = static_cast<char>(format);
    f[2] = static_cast<char>(channels);
    f[4] = static_cast<char>(kRate & 0xff);
    f[5] = static_cast<char>(kRate >> 8 & 0xff);
    f[14] = static_cast<char>(bits);
    return f;
  };
  // 1, 32767, -32768, 2 and a stray byte.
  const std::string pcm16("\x01\x00\xff\x7f\x00\x80\x02\x00\x07", 9);
  // 8-bit samples are unsigned around 128 and widen as (b - 128) * 256: 0x80 gives 0, 0xff gives
  // 32512 and 0 gives -32768. The explicit length keeps the zero byte in the string.
  const std::string pcm8("\x80\xff\x00", 3);
  // The expected samples show what is dropped: 9 bytes of mono give 4 samples and lose the stray
  // byte, while 6 bytes of stereo are one and a half frames and give only the first two samples.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> chunks;
    bool cut;
    std::vector<int16_t> samples;  // empty: refused
  } cases[] = {
      {"16-bit mono", {{"fmt ", fmt(1, 1, 16)}, {"data", pcm16}}, false, {1, 32767, -32768, 2}},
      {"16-bit stereo, half a frame left over",
       {{"fmt ", fmt(1, 2, 16)}, {"data", pcm16.substr(0, 6)}},
       false,
       {1, 32767}},
      {"8-bit, after a chunk it skips",
       {{"LIST", "odd"}, {"fmt ", fmt(1, 1, 8)}, {"data", pcm8}},
       false,
       {0, 127 * 256, -128 * 256}},
      {"not PCM", {{"fmt ", fmt(3, 1, 16)}, {"data", pcm16}}, false, {}},
      {"24 bits", {{"fmt ", fmt(1, 1, 24)}, {"data", pcm16}}, false, {}},
      {"no samples", {{"fmt ", fmt(1, 1, 16)}}, false, {}},
      {"cut short", {{"fmt ", fmt(1, 1, 16)}, {"data", pcm16}}, true, {}},
  };
  const std::filesystem::path file = ::testing::TempDir() + "/layout.wav";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(file, c.chunks, c.cut);
    const AudioClipPtr clip = AudioClip::FromWav(file, "layout");
    if (c.samples.empty()) {
      EXPECT_FALSE(clip);
      continue;
    }
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), c.samples);
    EXPECT_EQ(clip->Frames() * clip->Channels(), static_cast<int>(c.samples.size()));
  }
}

TEST(SilentAudio, ClipsStillEndOnTheUnscaledClock) {
  Audio::Close();
  Node* node = Scenes::Current().CreateNode("Speaker");
  auto* source = node->AddComponent<AudioSource>();
  source->SetClip(Tone(440, 0.5f, 0.3f));
  source->Play();
  AudioSource::AdvanceSilent(0.3f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.3f, 1e-6f);
  source->Pause();
  // This second must not count: the clip lasts 0.5 s and stands at 0.3 s, so it would end here.
  // After the resume, 0.25 s more brings it to 0.55 s and past its end.
  AudioSource::AdvanceSilent(1);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying()) << "a pause holds the clip";
  AudioSource::AdvanceSilent(0.25f);
  EXPECT_FALSE(source->IsPlaying());

  // A missing sound is logged by name and plays nothing, without stopping the game.
  const int missing = Log::MissingCount();
  // The count runs on across the process, so the test compares it with the value taken just
  // before.
  source->SetClip(AudioClip::Load("no_such_sound"));
  EXPECT_EQ(Log::MissingCount(), missing + 1);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  DestroyNow(node);
}

}  // namespace
}  // namespace brisvane
