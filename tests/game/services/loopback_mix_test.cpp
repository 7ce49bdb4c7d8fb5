#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_device.h"
#include "game/services/audio_sound_ctrl.h"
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

}  // namespace
}  // namespace brisvane
