#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/services/audio_var.h"
#include "game/services/sound_fixture.h"

namespace brisvane {
namespace {

// A clip's samples, mono, as fractions of full scale.
std::vector<double> Samples(std::string_view name) {
  std::shared_ptr<AudioClip> clip = AssetsFileDataMgr::LoadAudio(name);
  if (!clip) return {};
  std::vector<double> out;
  for (int16_t s : clip->Samples()) out.push_back(s / 32768.0);
  return out;
}

double Rms(const std::vector<double>& x, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += x[i] * x[i];
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(to - from, 1)));
}

// The centre of mass of the spectrum of the frames from `from` on, in hertz.
double Centroid(const std::vector<double>& x, int rate, std::size_t frames = 2048,
                std::size_t from = 0) {
  frames = std::min(frames, x.size() - from);
  double weighted = 0, total = 0;
  for (std::size_t k = 1; k < frames / 2; ++k) {
    std::complex<double> sum = 0;
    for (std::size_t n = 0; n < frames; ++n)
      sum += x[from + n] * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k * n) /
                                               static_cast<double>(frames));
    const double hertz = static_cast<double>(k) * rate / static_cast<double>(frames);
    weighted += std::abs(sum) * hertz;
    total += std::abs(sum);
  }
  return weighted / total;
}

bool IsMusic(std::string_view name) { return name == "background" || name.starts_with("bgs_"); }

class SoundContent : public testing::SoundTest {};

TEST_F(SoundContent, EveryClipExistsAndNoneClips) {
  for (std::string_view name : AudioVar::AllClips()) {
    SCOPED_TRACE(std::string(name));
    std::shared_ptr<AudioClip> clip = AssetsFileDataMgr::LoadAudio(name);
    ASSERT_TRUE(clip) << "made by the build from content/Sounds/Audio";
    const std::vector<double> x = Samples(name);
    ASSERT_GT(x.size(), 1000u);
    double peak = 0, sum = 0;
    for (double s : x) {
      peak = std::max(peak, std::abs(s));
      sum += s;
    }
    EXPECT_LT(peak, 0.97) << "below full scale, with room to spare";
    // Music sits under the effects, so that a shot cracks above it.
    EXPECT_GT(peak, IsMusic(name) ? 0.15 : 0.3) << "loud enough to be heard beside the others";
    EXPECT_LT(std::abs(sum / static_cast<double>(x.size())), 0.01) << "no offset";
    // A one-shot fades to silence rather than stopping in the middle of a sound.
    if (!AudioVar::IsLoop(name) && !IsMusic(name))
      EXPECT_LT(Rms(x, x.size() - x.size() / 50, x.size()), 0.01 * peak + 1e-4);
  }
}

TEST_F(SoundContent, LoopsRunOnFromTheirEndIntoTheirStart) {
  std::vector<std::string_view> loops(AudioVar::list_SoundLoop.begin(),
                                      AudioVar::list_SoundLoop.end());
  for (std::string_view name : AudioVar::AllClips())
    if (IsMusic(name)) loops.push_back(name);
  for (std::string_view name : loops) {
    SCOPED_TRACE(std::string(name));
    const std::vector<double> x = Samples(name);
    ASSERT_FALSE(x.empty());
    // The step across the seam is like the steps inside the clip, not a click.
    std::vector<double> steps;
    for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const double usual = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(x.front() - x.back()), usual);
    // What sounds at the end still sounds at the start: the tails wrap round.
    const std::size_t window = x.size() / 200;
    EXPECT_GT(Rms(x, 0, window), 0.2 * Rms(x, x.size() - window, x.size()));
  }
}

TEST_F(SoundContent, MusicIsLongAndNeverRepeatsItselfExactly) {
  for (std::string_view name : AudioVar::AllClips()) {
    if (!IsMusic(name)) continue;
    SCOPED_TRACE(std::string(name));
    std::shared_ptr<AudioClip> clip = AssetsFileDataMgr::LoadAudio(name);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->Length(), 150) << "seconds";
    // Every later stretch differs from the first: repeats of a section are varied.
    const std::vector<double> x = Samples(name);
    const auto rate = static_cast<std::size_t>(clip->SampleRate());
    const std::size_t span = 8 * rate;
    double most = 0;
    for (std::size_t at = span; at + span < x.size(); at += rate / 2) {
      double ab = 0, aa = 0, bb = 0;
      for (std::size_t i = 0; i < span; i += 8) {
        ab += x[i] * x[at + i];
        aa += x[i] * x[i];
        bb += x[at + i] * x[at + i];
      }
      most = std::max(most, ab / std::sqrt(aa * bb));
    }
    EXPECT_LT(most, 0.95);
  }
}

// What each kind sounds like, as a machine hears it.
TEST_F(SoundContent, ShotsCrackAndRingOutAndHitsDifferBySurface) {
  const std::vector<double> shot = Samples(AudioVar::sound_game_shoot);
  ASSERT_FALSE(shot.empty());
  const std::size_t ms = 44;  // samples at 44.1 kHz
  const auto loudest = std::max_element(
      shot.begin(), shot.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
  EXPECT_LT(static_cast<std::size_t>(loudest - shot.begin()), 10 * ms) << "the crack comes first";
  const double crack = Rms(shot, 0, 20 * ms), tail = Rms(shot, 400 * ms, 900 * ms);
  EXPECT_GT(tail, crack * 0.005) << "a tail, not a dead stop";
  EXPECT_LT(tail, crack * 0.2);
  EXPECT_GT(Centroid(shot, 44100, 512), 2500) << "the crack is bright";

  // The body of each hit, after its first 10 ms of impact.
  auto body = [&](std::string_view name) { return Centroid(Samples(name), 44100, 2048, 10 * ms); };
  const double metal = body(AudioVar::sound_game_bulletHit_target_metal);
  const double wood = body(AudioVar::sound_game_bulletHit_target_woodiness);
  const double earth = body(AudioVar::sound_game_bulletHit_ground_soil);
  RecordProperty("centroids",
                 std::to_string(metal) + " " + std::to_string(wood) + " " + std::to_string(earth));
  EXPECT_GT(metal, 1.3 * wood);
  EXPECT_GT(wood, 1.3 * earth);
  // Metal rings on; wood is a short knock.
  const std::vector<double> ping = Samples(AudioVar::sound_game_bulletHit_target_metal);
  const std::vector<double> knock = Samples(AudioVar::sound_game_bulletHit_target_woodiness);
  EXPECT_GT(Rms(ping, 300 * ms, 400 * ms) / Rms(ping, 0, 50 * ms),
            3 * Rms(knock, 300 * ms, 400 * ms) / Rms(knock, 0, 50 * ms));

  const std::vector<double> click = Samples(AudioVar::sound_main_click);
  EXPECT_LT(click.size(), 100 * ms) << "clicks are short";
  EXPECT_LT(*std::max_element(click.begin(), click.end()), 0.5) << "and soft";
}

}  // namespace
}  // namespace brisvane
