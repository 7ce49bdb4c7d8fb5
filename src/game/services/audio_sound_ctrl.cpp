/*
 * Plays clips by name through sources kept in map_Sound. A play gets or makes the source of the
 * name, then Start sets its loop flag and volume and plays it. A clip that does not loop and is
 * still sounding gets an extra source in list_SoundCache, which OnAfterFrame destroys once it has
 * finished. Pause, resume, stop and clear work by name on the map and do not reach the extras.
 */
#include "game/services/audio_sound_ctrl.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/services/audio_settings.h"
#include "game/services/audio_var.h"

namespace brisvane {

Ref<AudioSoundCtrl> AudioSoundCtrl::Instance() {
  // Guards against re-entry: if making the player leads back here, the inner call returns what is
  // known so far, possibly null, instead of making a second player.
  if (lockInstantiate) return instance;
  lockInstantiate = true;
  if (!instance) {
    instance = Scenes::FindObjectOfType<AudioSoundCtrl>();
    if (!instance) {
      if (Ref<Node> made = Scenes::Instantiate("Pfb/AudioSoundCtrl"))
        instance = made->GetComponent<AudioSoundCtrl>();
    }
  }
  lockInstantiate = false;
  return instance;
}

void AudioSoundCtrl::OnCreated() {
  soundVolume_ = AudioSettings::SoundVolume();
  if (!instance) instance = this;
  Scenes::KeepAcrossLoads(GetNode().Root());
}

void AudioSoundCtrl::OnStarted() {
  GameData::Instance().onChangeSoundVolume.Add(this, &AudioSoundCtrl::OnChangeSoundVolume);
}

void AudioSoundCtrl::OnDestroyed() {
  // Another copy's end leaves the shared reference alone.
  if (instance.Get() == this) instance = nullptr;
}

Ref<AudioSource> AudioSoundCtrl::CreateSource(std::string_view name) {
  Node* node = Scenes::Current().CreateNode(std::string(name));
  node->SetParent(&GetNode(), false);
  node->SetLocalPosition({0, 0, 0});
  // glm takes w first, so this is the identity rotation.
  node->SetLocalRotation(glm::quat(1, 0, 0, 0));
  node->SetLocalScale({1, 1, 1});
  AudioSource* source = node->AddComponent<AudioSource>();
  source->SetClip(AssetsFileDataMgr::LoadAudio(name));
  return source;
}

Ref<AudioSource> AudioSoundCtrl::SourceOf(std::string_view name) {
  auto found = map_Sound.find(name);
  // An entry can outlive its source, for example when the source was put under a parent that was
  // destroyed. It then counts as missing.
  if (found != map_Sound.end() && found->second) return found->second;
  Ref<AudioSource> source = CreateSource(name);
  // Plain insert would keep the dead entry of the same name and lose the new source.
  map_Sound.insert_or_assign(std::string(name), source);
  return source;
}

void AudioSoundCtrl::Start(AudioSource& source, std::string_view name) {
  source.SetLoop(AudioVar::IsLoop(name));
  // The setting runs from 0 to 100 and the source takes a fraction: 50 becomes 0.5.
  source.SetVolume(static_cast<float>(soundVolume_) * 0.01f);
  source.Play();
}

void AudioSoundCtrl::PlaySound(std::string_view name) {
  const bool loop = AudioVar::IsLoop(name);
  // A loop starts even at volume 0, so that FollowSoundVolume can make it heard later. A clip that
  // plays once would be over by then, so it is skipped.
  if (!loop && soundVolume_ <= 0) return;
  Ref<AudioSource> source = SourceOf(name);
  if (!loop && source->IsPlaying()) {
    source = CreateSource(name);  // the earlier play goes on
    list_SoundCache.push_back(source);
  }
  Start(*source, name);
}

void AudioSoundCtrl::PlaySound(std::string_view name, float x, float y, float z) {
  if (!AudioVar::IsLoop(name) && soundVolume_ <= 0) return;
  Ref<AudioSource> source = SourceOf(name);
  // The one source of the name is moved, so a play still sounding moves with it and no second one
  // is layered.
  source->GetNode().SetPosition({x, y, z});
  Start(*source, name);
}

void AudioSoundCtrl::PlaySound(std::string_view name, Node* parent) {
  if (!AudioVar::IsLoop(name) && soundVolume_ <= 0) return;
  Ref<AudioSource> source = SourceOf(name);
  source->GetNode().SetParent(parent, false);
  source->GetNode().SetLocalPosition({0, 0, 0});
  Start(*source, name);
}

void AudioSoundCtrl::PauseSound(std::string_view name) {
  auto found = map_Sound.find(name);
  if (found != map_Sound.end() && found->second && found->second->IsPlaying())
    found->second->Pause();
}

void AudioSoundCtrl::ResumeSound(std::string_view name) {
  auto found = map_Sound.find(name);
  if (found == map_Sound.end() || !found->second || found->second->IsPlaying()) return;
  // A paused source goes on from its place; a stopped one is played anew.
  if (found->second->IsPaused())
    found->second->UnPause();
  else
    found->second->Play();
}

void AudioSoundCtrl::StopSound(std::string_view name) {
  auto found = map_Sound.find(name);
  if (found != map_Sound.end() && found->second) found->second->Stop();
}

bool AudioSoundCtrl::ClearSound(std::string_view name) {
  auto found = map_Sound.find(name);
  if (found == map_Sound.end()) return false;
  // The source sits on a node of its own, so the whole node goes, not just the component.
  if (found->second) Destroy(&found->second->GetNode());
  map_Sound.erase(found);
  return true;
}

void AudioSoundCtrl::ClearAllSound() {
  for (auto& [name, source] : map_Sound) {
    if (source) Destroy(&source->GetNode());
  }
  map_Sound.clear();
}

bool AudioSoundCtrl::DestroyAudioSource(Ref<AudioSource> source) {
  if (!source) return false;
  Destroy(&source->GetNode());
  return true;
}

void AudioSoundCtrl::OnAfterFrame() {
  std::erase_if(list_SoundCache, [this](const Ref<AudioSource>& source) {
    // An extra source is kept while it sounds. One already gone is just dropped from the list,
    // since DestroyAudioSource accepts null.
    if (source && source->IsPlaying()) return false;
    DestroyAudioSource(source);
    return true;
  });
}

void AudioSoundCtrl::OnChangeSoundVolume() { FollowSoundVolume(AudioSettings::SoundVolume()); }

void AudioSoundCtrl::FollowSoundVolume(int volume) {
  soundVolume_ = volume;
  for (auto& [name, source] : map_Sound) {
    // Extras need no update here, as they are never loops. A clip that plays once keeps the volume
    // it started with.
    if (source && AudioVar::IsLoop(name)) source->SetVolume(static_cast<float>(volume) * 0.01f);
  }
}

}  // namespace brisvane
