#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "game/battle/bullet/bullet_hit_effect.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/services/audio_music_ctrl.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/services/audio_var.h"
#include "game/services/sound_fixture.h"
#include "game/services/sound_mgr.h"

namespace brisvane {
namespace {

constexpr int kRate = 44100;  // the effects' own rate: the device mixes them unresampled

class LoopbackMix : public testing::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    if (!Audio::OpenLoopback(kRate)) GTEST_SKIP() << "no loopback device";
  }
  // The left channel of the next frames of the mix.
  std::vector<double> Mix(int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    Audio::Render(stereo);
    std::vector<double> left;
    for (int i = 0; i < frames; ++i) left.push_back(stereo[2 * static_cast<std::size_t>(i)]);
    return left;
  }
};

// Two shots 0.1 s apart: the device's mix is the clip, plus the clip again from 0.1 s on.
TEST_F(LoopbackMix, OverlappingShotsMixAsTheSumOfTheirClips) {
  AudioSoundCtrl& player = *AudioSoundCtrl::Instance();
  SoundMgr::Instance().Sound_Game().PlayShoot();
  const int gap = kRate / 10;
  const std::vector<double> first = Mix(gap);
  SoundMgr::Instance().Sound_Game().PlayShoot();
  ASSERT_EQ(player.list_SoundCache.size(), 1u);
  const std::vector<double> both = Mix(gap);

  const std::vector<int16_t>& clip = player.map_Sound.begin()->second->Clip()->Samples();
  // The device's gain for a centred mono source at volume 0.5, from the first stretch.
  double ab = 0, bb = 0;
  for (int i = 0; i < gap; ++i) {
    ab += first[i] * clip[i];
    bb += static_cast<double>(clip[i]) * clip[i];
  }
  const double gain = ab / bb;
  EXPECT_GT(gain * 32768, 0.2) << "the shot is heard, at about half volume";
  EXPECT_LT(gain * 32768, 0.6);
  double worst = 0, peak = 0;
  for (int i = 0; i < gap; ++i) {
    const double expected = gain * (clip[gap + i] + clip[i]);
    worst = std::max(worst, std::abs(both[i] - expected));
    peak = std::max(peak, std::abs(both[i]));
  }
  EXPECT_LT(worst, 0.01 * peak) << "two shots add up";
  EXPECT_LT(peak, 1) << "and stay below full scale";

  // Both end on the device's clock; the extra source goes in the next frame.
  Mix(static_cast<int>(clip.size()));
  Frames(1);
  EXPECT_TRUE(player.list_SoundCache.empty());
  EXPECT_EQ(player.map_Sound.size(), 1u);
}

double Rms(const std::vector<double>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count && i < samples.size(); ++i)
    sum += samples[i] * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

double Db(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

// With BRISVANE_MIX_DIR set, the mix is kept there as NAME.wav (16-bit mono) for a closer look.
void Keep(const std::string& name, const std::vector<double>& samples) {
  const char* folder = std::getenv("BRISVANE_MIX_DIR");
  if (folder == nullptr) return;
  std::ofstream out(std::string(folder) + "/" + name + ".wav", std::ios::binary);
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
  };
  const auto data = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4), put(36 + data, 4), out.write("WAVEfmt ", 8), put(16, 4), put(1, 2);
  put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2), out.write("data", 4);
  put(data, 4);
  for (double s : samples)
    put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767))),
        2);
}

// The menu's music under a shot and what it strikes, at the default volumes and at full volume:
// the shot's first 150 ms stand well above the music, and the whole mix never reaches full scale.
TEST_F(LoopbackMix, TheShotCracksAboveTheMusicAndNothingClips) {
  for (int volume : {50, 100}) {
    SCOPED_TRACE(volume);
    GameData::Instance().SettingData().MusicVolume = volume;
    AudioSoundCtrl::Instance()->FollowSoundVolume(volume);
    AudioMusicCtrl& music = *AudioMusicCtrl::Instance();
    music.PlayMusic(AudioVar::music_ui);
    music.FollowMusicVolume(volume);
    Frames(1);
    Mix(kRate * 12);  // past the quiet opening, into the full band
    std::vector<double> mix = Mix(kRate * 4);
    const double musicRms = Rms(mix, 0, mix.size());
    SoundMgr::Instance().Sound_Game().PlayShoot();
    const std::vector<double> shot = Mix(kRate / 2);
    SoundMgr::Instance().Sound_Game().PlayBulletHit(BulletHitEffect::HitEffectType::Target_Metal, 0,
                                                    0, 0);
    SoundMgr::Instance().Sound_Target().PlayScore(10);
    const std::vector<double> after = Mix(kRate * 2);
    const double shotRms = Rms(shot, 0, kRate * 15 / 100);
    EXPECT_GT(Db(shotRms) - Db(musicRms), 12) << "music " << Db(musicRms) << " dB";
    mix.insert(mix.end(), shot.begin(), shot.end());
    mix.insert(mix.end(), after.begin(), after.end());
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 0.95);
    Keep("mix_" + std::to_string(volume), mix);
    music.StopMusic();
  }
}

}  // namespace
}  // namespace brisvane
