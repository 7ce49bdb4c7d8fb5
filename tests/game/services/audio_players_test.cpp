/*
 * Plays the game's sounds and music through its own sound groups, steps frames by hand and reads
 * back what the two players hold. The sound player keeps one source per clip name in map_Sound and
 * puts overlapping plays in list_SoundCache; the music player has a single source. Both players
 * are reached through Instance() and outlive a scene load, so a test that starts several sounds
 * clears them before it looks at the next. Thirty frames make one second, and most expected times
 * follow from that. The scene tests load small scenes from a scratch folder, while the music tests
 * ask for a scene's music without loading it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/store.h"
#include "game/battle/bullet/bullet_hit_effect.h"
#include "game/frame/base/scene_name_util.h"
#include "game/services/audio_music_ctrl.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/services/audio_var.h"
#include "game/services/music_set_up.h"
#include "game/services/sound_fixture.h"
#include "game/services/sound_mgr.h"
#include "game/services/sound_ui_button.h"
#include "game/services/vibration.h"

namespace brisvane {
namespace {

class SoundPlayer : public testing::SoundTest {
 protected:
  AudioSoundCtrl& Player() { return *AudioSoundCtrl::Instance(); }
  // Looks the name up without making a source. An unknown name gives an empty Ref, which is how a
  // test tells that a sound was never started.
  Ref<AudioSource> Source(std::string_view name) {
    auto found = Player().map_Sound.find(name);
    return found == Player().map_Sound.end() ? Ref<AudioSource>() : found->second;
  }
  // Clips by name, one entry a playing source.
  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    // Walking the node's children finds the sources of map_Sound and those of list_SoundCache
    // alike, so a clip playing twice is listed twice.
    for (const Ref<AudioSource>& s : Player().GetNode().GetComponentsInChildren<AudioSource>())
      if (s->IsPlaying()) names.push_back(s->GetNode().Name());
    return names;
  }
  SoundMgr& Sounds() { return SoundMgr::Instance(); }
};

// The first play's source lives in map_Sound. A second play during it gets a source of its own
// instead of cutting the first short.
TEST_F(SoundPlayer, OverlappingPlaysEachRunToTheirEndAndTheExtraSourceGoes) {
  Sounds().Sound_Game().PlayShoot();
  Frames(3);  // 0.1 s
  Sounds().Sound_Game().PlayShoot();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"game_shoot", "game_shoot"}));
  ASSERT_EQ(Player().list_SoundCache.size(), 1u);
  // This Ref turns false once its source is destroyed, so it can follow the extra source after the
  // list has dropped it.
  Ref<AudioSource> extra = Player().list_SoundCache[0];
  const float length = Source("game_shoot")->Clip()->Length();
  // Guards the frame counts below: the second play, 0.1 s in, must fall well inside the first.
  ASSERT_GT(length, 1);

  // Silent without a device, the clips still end on time: the first, then the second.
  Frames(static_cast<int>(length * 30) - 3);
  // For a clip of 1.5 s the step above is 45 - 3 = 42 frames: the first play has run its 45 and
  // the second has 3 left. Five more frames end that one too.
  EXPECT_EQ(Playing().size(), 1u);
  EXPECT_TRUE(extra);
  Frames(5);
  EXPECT_TRUE(Playing().empty());
  EXPECT_FALSE(extra) << "the extra source is destroyed once it ends";
  EXPECT_TRUE(Player().list_SoundCache.empty());
  // The named source stays in the map after its clip has ended; just the extra one is destroyed.
  EXPECT_EQ(Player().map_Sound.size(), 1u);
  EXPECT_TRUE(Source("game_shoot"));
}

TEST_F(SoundPlayer, LoopsRestartInsteadOfLayeringAndStop) {
  Sounds().Sound_Game().PlayBulletFly();
  Frames(45);  // 1.5 s into a loop of 2 s
  Ref<AudioSource> fly = Source("game_arrowfly");
  ASSERT_TRUE(fly);
  EXPECT_TRUE(fly->Loop());
  EXPECT_NEAR(fly->Time(), 1.5f, 0.05f);
  // Playing a running loop again reuses its source and sets it back to the start. No frame runs
  // before the check, so the time must be 0 almost exactly.
  Sounds().Sound_Game().PlayBulletFly();
  EXPECT_TRUE(Player().list_SoundCache.empty());
  EXPECT_NEAR(fly->Time(), 0, 1e-6f);
  // 3 s from the restart, past the loop's 2 s, so a source that did not loop would be silent by
  // now.
  Frames(90);
  EXPECT_TRUE(fly->IsPlaying()) << "a loop runs past its length";
  Sounds().Sound_Game().StopBulletFly();
  EXPECT_TRUE(Playing().empty());
}

// Volumes run from 0 to 100 and reach a source divided by 100, so 80 becomes 0.8. A loop has to
// start even at 0, or raising the volume later would have nothing to make heard.
TEST_F(SoundPlayer, AtVolumeZeroOnlyLoopsStartAndRaisingTheVolumeMakesThemHeard) {
  Player().FollowSoundVolume(0);
  Sounds().Sound_Game().PlayShoot();
  EXPECT_FALSE(Source("game_shoot")) << "no source is made";
  Sounds().Sound_Match().PlaySearch();
  Ref<AudioSource> search = Source("matching_search");
  ASSERT_TRUE(search);
  EXPECT_TRUE(search->IsPlaying());
  EXPECT_EQ(search->Volume(), 0);
  // A running loop takes the new volume at once, without being played again.
  Player().FollowSoundVolume(80);
  EXPECT_FLOAT_EQ(search->Volume(), 0.8f);
  Sounds().Sound_Game().PlayShoot();
  EXPECT_FLOAT_EQ(Source("game_shoot")->Volume(), 0.8f);
  Player().FollowSoundVolume(30);
  EXPECT_FLOAT_EQ(Source("game_shoot")->Volume(), 0.8f) << "a plain clip changes at its next play";
  Sounds().Sound_Match().StopSearch();
  EXPECT_FALSE(search->IsPlaying());
}

TEST_F(SoundPlayer, PauseResumeAndClear) {
  Sounds().Sound_UIPlay().PlayFinish();
  Frames(3);
  Player().PauseSound("game_finish");
  Frames(30);
  EXPECT_TRUE(Playing().empty());
  Player().ResumeSound("game_finish");
  // Three frames ran before the pause, which is 0.1 s. The 30 paused frames do not count; the
  // tolerance is less than one frame.
  EXPECT_NEAR(Source("game_finish")->Time(), 0.1f, 0.02f) << "it goes on where it paused";
  // The result tells whether there was a source to clear, so the second call for the same name
  // gives false.
  EXPECT_TRUE(Player().ClearSound("game_finish"));
  EXPECT_FALSE(Player().ClearSound("game_finish"));
  Sounds().Sound_Crate().PlayCard(true);
  Sounds().Sound_Crate().PlayCard(false);
  Player().ClearAllSound();
  EXPECT_TRUE(Player().map_Sound.empty());
  // An empty Ref is refused with false rather than followed.
  EXPECT_FALSE(Player().DestroyAudioSource({}));
}

TEST_F(SoundPlayer, ScoresHitsAndButtonsPlayTheirClips) {
  struct Case {
    std::function<void()> play;
    std::vector<std::string> clips;
  };
  Sound_Target target;  // a group of the caller's own behaves the same
  Sound_Game game;
  std::vector<int64_t> shakes;
  Vibration::SetVibrator([&](int64_t ms) { shakes.push_back(ms); });
  // An empty clip list means that silence is expected: scores 11 and 13 have no clip, while 0
  // plays the miss. Names are compared exactly, down to the two spaces in the ground hit's.
  const std::vector<Case> cases = {
      {[&] { target.PlayScore(0); }, {"game_miss-01"}},
      {[&] { target.PlayScore(1); }, {"target_one"}},
      {[&] { target.PlayScore(10); }, {"target_ten"}},
      {[&] { target.PlayScore(11); }, {}},
      {[&] { target.PlayScore(12); }, {"target_twelve"}},
      {[&] { target.PlayScore(13); }, {}},
      {[&] { game.PlayBulletHit(BulletHitEffect::HitEffectType::Metal, 1, 2, 3); },
       {"game_hitground  2"}},
      {[&] { game.PlayBulletHit(BulletHitEffect::HitEffectType::Target_Metal, 0, 0, 0); },
       {"game_bingo"}},
      {[&] { game.PlayBulletHit(BulletHitEffect::HitEffectType::Target_Woodiness, 0, 0, 0); },
       {"game_wood"}},
      {[&] { game.PlayBulletHit(BulletHitEffect::HitEffectType::Ground_Soil, 0, 0, 0); }, {}},
      {[&] { Sounds().Sound_Crate().PlayCard(true); }, {"chest_newcard"}},
      {[&] { Sounds().Sound_Result().PlayLose(); }, {"result_lose"}},
  };
  for (const Case& c : cases) {
    c.play();
    EXPECT_EQ(Playing(), c.clips) << (c.clips.empty() ? "silence" : c.clips[0]);
    // The clear and the frame after it keep this case's sources out of the next case's Playing().
    Player().ClearAllSound();
    Frames(1);
  }
  // Metal, Target_Metal and Target_Woodiness shake for 80 ms each. Ground_Soil, which is silent,
  // does not shake, nor do the scores, the card or the result.
  EXPECT_EQ(shakes, (std::vector<int64_t>{80, 80, 80})) << "the three hits that sounded";

  shakes.clear();
  // With the stored setting at 0 the same hit that shook above must leave the list empty.
  Store::SetInt("Vibration", 0);
  game.PlayBulletHit(BulletHitEffect::HitEffectType::Target_Metal, 0, 0, 0);
  EXPECT_TRUE(shakes.empty());
  Vibration::SetVibrator({});
  Player().ClearAllSound();
  Frames(1);

  Node* button = NewNode("Button");
  Sound_UIButton* click = button->AddComponent<Sound_UIButton>();
  for (auto [kind, clip] : {std::pair{Sound_UIButton::SoundUIButtonType::main_purchase, "game_buy"},
                            std::pair{Sound_UIButton::SoundUIButtonType::main_none, ""}}) {
    // The kind is read at the click, so one component can serve both cases.
    click->SOUND_UIBUTTON_TYPE = kind;
    click->On_This_Button_Click();
    // An empty clip name stands for a button without sound and turns into an empty list.
    EXPECT_EQ(Playing(), (*clip ? std::vector<std::string>{clip} : std::vector<std::string>{}));
    Player().ClearAllSound();
    Frames(1);
  }
}

// Scenes of a battle kind and of none, each holding its music component as the real ones do.
class SceneChange : public testing::SoundTest {
 protected:
  // The scene names matter more than their content: both files are alike, and the music is picked
  // by the name of the scene entered.
  void SetUp() override {
    SoundTest::SetUp();
    for (const char* name : {"SceneSnow", "Showroom"})
      scenes_.Write(std::string("Scenes/") + name + ".xml",
                    R"(<Scene><Node name="Music"><MusicSetUp/></Node></Scene>)");
    Paths::AddContentFallback(scenes_.Path());
  }
  // The two frames let the load take effect before the name is checked; they also move playing
  // music on by 2/30 s, which the test below counts on.
  void Enter(std::string_view scene) {
    Scenes::Load(scene);
    Frames(2);
    ASSERT_EQ(Scenes::CurrentName(), scene);
  }
  testing::ScratchDir scenes_;
};

TEST_F(SceneChange, BothPlayersSurviveLoadsAndTheSceneSetsTheMusic) {
  Ref<AudioSoundCtrl> player = AudioSoundCtrl::Instance();
  SoundMgr::Instance().Sound_Game().PlayBulletFly();
  Enter("SceneSnow");
  Ref<AudioMusicCtrl> music = AudioMusicCtrl::Instance();
  ASSERT_TRUE(music->music_AudioSource);
  EXPECT_EQ(music->music_AudioSource->Clip()->Name(), "Audio/bgs_snow");
  EXPECT_TRUE(music->music_AudioSource->IsPlaying());

  // Read just before Enter, which runs two frames. Music that kept playing is then 0.067 s
  // further, while a restart would show a time counted from 0.
  const float before = music->music_AudioSource->Time();
  Enter("Showroom");  // no music kind: the snow plays on
  EXPECT_TRUE(player);
  EXPECT_EQ(AudioSoundCtrl::Instance().Get(), player.Get());
  // Neither load may leave a second player beside the one that survived.
  EXPECT_EQ(Scenes::FindObjectsOfType<AudioSoundCtrl>().size(), 1u);
  EXPECT_TRUE(player->map_Sound.at("game_arrowfly")->IsPlaying());
  EXPECT_EQ(AudioMusicCtrl::Instance().Get(), music.Get());
  EXPECT_EQ(music->music_AudioSource->Clip()->Name(), "Audio/bgs_snow");
  EXPECT_NEAR(music->music_AudioSource->Time(), before + 2 / 30.f, 0.005f) << "no restart";
}

class MusicPlayer : public testing::SoundTest {
 protected:
  AudioMusicCtrl& Music() { return *AudioMusicCtrl::Instance(); }
  // What the music source plays, or "" when it is silent.
  std::string Heard() {
    // The source is empty until some music has been started, so it is checked before use.
    const Ref<AudioSource>& s = Music().music_AudioSource;
    return s && s->IsPlaying() && s->Clip() ? s->Clip()->Name() : "";
  }
  // Does what entering a scene asks of the music, without a load. A scene with no music of its own
  // makes no call, so the piece before it plays on.
  void EnterScene(std::string_view name) {
    if (auto music = MusicSetUp::MusicOf(name)) Music().PlayMusic(*music);
  }
};

// MusicOf gives the bare name, such as bgs_desert, and the clip's name has Audio/ before it.
// Nullopt means leave the music alone, not silence.
TEST_F(MusicPlayer, ScenesPickTheirMusicAndTheSameMusicRunsOn) {
  EXPECT_EQ(MusicSetUp::MusicOf("Start"), std::nullopt);
  EXPECT_EQ(MusicSetUp::MusicOf("TutorialMatch"), std::nullopt);
  EXPECT_EQ(MusicSetUp::MusicOf("Showroom"), std::nullopt);
  EXPECT_EQ(MusicSetUp::MusicOf("SceneDesert"), "bgs_desert");

  EnterScene("Loading");
  EXPECT_EQ(Heard(), "Audio/background");
  Frames(60);
  EnterScene("MainUI");
  // Loading and MainUI share one piece. After 60 frames it stands at 2 s, where a second start
  // would have put it back to 0.
  EXPECT_NEAR(Music().music_AudioSource->Time(), 2, 0.05f) << "no restart";
  EnterScene("SceneValley");
  EXPECT_EQ(Heard(), "Audio/bgs_nightfall");
  EnterScene("TutorialMatch");
  EXPECT_EQ(Heard(), "Audio/bgs_nightfall");
  EXPECT_TRUE(Music().music_AudioSource->Loop());
  Frames(30 * 200);  // past the piece's length: it loops
  EXPECT_EQ(Heard(), "Audio/bgs_nightfall");
}

TEST_F(MusicPlayer, UnmutingPlaysTheMusicLastAskedFor) {
  EnterScene("MainUI");
  Frames(30);
  Music().FollowMusicVolume(0);
  EXPECT_EQ(Heard(), "");
  EnterScene("SceneSnow");  // only remembered while muted
  EXPECT_EQ(Heard(), "");
  // While muted, a request changes this name but starts nothing; raising the volume reads it to
  // choose the piece.
  EXPECT_EQ(Music().str_playing_music_name, "bgs_snow");
  Music().FollowMusicVolume(70);
  EXPECT_EQ(Heard(), "Audio/bgs_snow");
  EXPECT_FLOAT_EQ(Music().music_AudioSource->Volume(), 0.7f);

  // Muted and unmuted with no other music asked for, it goes on where it paused.
  Frames(30);
  Music().FollowMusicVolume(0);
  Frames(30);
  Music().FollowMusicVolume(50);
  // The piece ran for 30 frames and was then muted for 30. It stands at 1 s, not 2, since muting
  // pauses it.
  EXPECT_NEAR(Music().music_AudioSource->Time(), 1, 0.05f);
}

TEST_F(MusicPlayer, MutedFromTheStartTheMusicWaitsForTheVolume) {
  testing::LogCapture log;
  Music().FollowMusicVolume(0);
  EnterScene("SceneStadium");
  Music().FollowMusicVolume(0);  // the settings' bar dragged about at 0: nothing to pause
  // Asking for music at volume 0 makes no source; the name is kept until the volume rises.
  EXPECT_FALSE(Music().music_AudioSource);
  EXPECT_FALSE(log.Has(" PauseMusic music_AudioSource is null !!!"));
  Music().FollowMusicVolume(40);
  EXPECT_EQ(Heard(), "Audio/bgs_stadium");
}

// With no source yet, both calls must return normally and leave a line in the log.
TEST_F(MusicPlayer, PauseAndStopWithoutMusicOnlyLog) {
  testing::LogCapture log;
  Music().PauseMusic();
  Music().StopMusic();
  EXPECT_TRUE(log.Has(" PauseMusic music_AudioSource is null !!!"));
  EXPECT_TRUE(log.Has("music_AudioSource is null !!!"));
}

}  // namespace
}  // namespace brisvane
