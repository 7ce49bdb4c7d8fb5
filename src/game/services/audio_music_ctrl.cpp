/*
 * Plays one piece of music at a time through a source made on first use. Two names drive it: the
 * one asked for last and the one the source holds. They differ when music is asked for at volume
 * 0, and ResumeMusic brings them together once the volume is back.
 */
#include "game/services/audio_music_ctrl.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/services/audio_settings.h"

namespace brisvane {

Ref<AudioMusicCtrl> AudioMusicCtrl::Instance() {
  if (!instance) {
    if (Ref<Node> made = Scenes::Instantiate("Pfb/AudioMusicCtrl"))
      instance = made->GetComponent<AudioMusicCtrl>();
  }
  return instance;
}

void AudioMusicCtrl::OnCreated() {
  musicVolume_ = AudioSettings::MusicVolume();
  // The first player stays the shared one; a later copy does not replace it.
  if (!instance) instance = this;
  Scenes::KeepAcrossLoads(GetNode().Root());
}

void AudioMusicCtrl::OnStarted() {
  GameData::Instance().onChangeMusicVolume.Add(this, &AudioMusicCtrl::OnChangeMusicVolume);
}

void AudioMusicCtrl::OnDestroyed() {
  // A second copy that goes away must not clear the reference to the living one.
  if (instance.Get() == this) instance = nullptr;
}

void AudioMusicCtrl::PlayMusic(std::string_view name) {
  // Only the name is noted, so no clip is loaded while muted.
  if (musicVolume_ < 1) {
    str_playing_music_name = name;
    return;
  }
  if (name.empty() || (name == sourceMusic_ && music_AudioSource)) return;
  str_playing_music_name = name;
  if (!music_AudioSource) {
    Node* node = Scenes::Current().CreateNode("MusicAudioSource");
    // As a child of this node, the source survives scene loads along with it.
    node->SetParent(&GetNode(), false);
    music_AudioSource = node->AddComponent<AudioSource>();
    music_AudioSource->SetLoop(true);
    music_AudioSource->playOnAwake = false;
  }
  sourceMusic_ = name;
  music_AudioSource->SetClip(AssetsFileDataMgr::LoadAudio(name));
  music_AudioSource->Play();
  music_AudioSource->SetVolume(static_cast<float>(musicVolume_) * 0.01f);
}

void AudioMusicCtrl::PauseMusic() {
  if (!music_AudioSource) {
    Log::Error(" PauseMusic music_AudioSource is null !!!");
    return;
  }
  music_AudioSource->Pause();
}

void AudioMusicCtrl::ResumeMusic() {
  // The source may still hold music asked for before the volume went to 0: the last asked plays.
  if (!music_AudioSource || sourceMusic_ != str_playing_music_name)
    PlayMusic(str_playing_music_name);
  // PlayMusic above may have just started the source, and then nothing is left to do.
  if (!music_AudioSource || music_AudioSource->IsPlaying()) return;
  // UnPause goes on from where the music stopped, while Play starts it.
  if (music_AudioSource->IsPaused())
    music_AudioSource->UnPause();
  else
    music_AudioSource->Play();
}

void AudioMusicCtrl::StopMusic() {
  if (!music_AudioSource) {
    Log::Error("music_AudioSource is null !!!");
    return;
  }
  if (music_AudioSource->IsPlaying()) music_AudioSource->Stop();
}

void AudioMusicCtrl::OnChangeMusicVolume() { FollowMusicVolume(AudioSettings::MusicVolume()); }

void AudioMusicCtrl::FollowMusicVolume(int volume) {
  // Set before ResumeMusic, because PlayMusic refuses to start below 1. If A is paused at 0 and B
  // was asked for meanwhile, a change to 40 loads B and plays it at 0.4.
  musicVolume_ = volume;
  if (volume < 1) {
    // Muted before any music played, there is no source and nothing to pause.
    if (music_AudioSource) PauseMusic();
    return;
  }
  ResumeMusic();
  if (music_AudioSource) music_AudioSource->SetVolume(static_cast<float>(volume) * 0.01f);
}

}  // namespace brisvane
