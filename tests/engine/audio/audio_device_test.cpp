#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

using Lines = std::vector<std::pair<LogChannel, std::string>>;

AudioClipPtr Hum() {
  return std::make_shared<AudioClip>("hum", 8000, 1, std::vector<int16_t>(8000, 1000));
}

// Each case runs in its own process, before OpenAL reads its settings, so each picks its drivers.
TEST(AudioDevice, WithoutADeviceTheGameIsSilentSaysSoOnceAndKeepsItOffTheTerminal) {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  Lines lines;
  Log::Sink previous = Log::SetSink(
      [&](LogChannel channel, std::string_view message) { lines.emplace_back(channel, message); });
  EXPECT_FALSE(Audio::Open());
  EXPECT_FALSE(Audio::Open());
  EXPECT_FALSE(Audio::Active());
  Log::SetSink(previous);
  EXPECT_EQ(lines, (Lines{{LogChannel::Warning, "no sound device: the game is silent"}}));

  // Minimising a silent game and playing into it are harmless.
  Audio::Suspend(true);
  EXPECT_FALSE(Audio::Suspended());
  Audio::SetVolume(0.5f);
  Node* node = Scenes::Current().CreateNode("Speaker");
  auto* source = node->AddComponent<AudioSource>();
  source->SetClip(Hum());
  source->Play();
  AudioSource::AdvanceSilent(0.5f);
  EXPECT_NEAR(source->Time(), 0.5f, 1e-6f);
  DestroyNow(node);
}

// OpenAL Soft's null output mixes in real time without a sound card, as a real device would.
TEST(AudioDevice, SuspendedTheDeviceMixesNothingAndResumesWhereItStopped) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  if (!Audio::Open()) GTEST_SKIP() << "no null output";
  Node* node = Scenes::Current().CreateNode("Speaker");
  auto* source = node->AddComponent<AudioSource>();
  source->SetClip(Hum());
  source->SetLoop(true);
  source->Play();
  // Waits, up to a generous bound, until the mixer has moved the source on.
  auto movesOn = [&](float from) {
    for (int i = 0; i < 200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (source->Time() != from) return true;
    }
    return false;
  };
  ASSERT_TRUE(movesOn(source->Time())) << "the device mixes";

  Audio::Suspend(true);
  EXPECT_TRUE(Audio::Suspended());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a mix under way finishes
  const float at = source->Time();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(source->Time(), at) << "nothing is mixed while suspended";
  EXPECT_TRUE(source->IsPlaying());

  Audio::Suspend(false);
  EXPECT_FALSE(Audio::Suspended());
  EXPECT_TRUE(movesOn(at)) << "mixing goes on from where it stopped";
  DestroyNow(node);
  Audio::Close();
}

}  // namespace
}  // namespace brisvane
