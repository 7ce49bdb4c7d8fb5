/*
 * Turns named game moments into clips for the sound player. The group methods pick a name from
 * AudioVar and pass it to the file's Play or Stop helper, which asks for the player anew each
 * time, so the groups hold no player of their own. Bullet hits and target scores choose their clip
 * from a table, and a hit also shakes the device. The looping sounds, bullet flight and match
 * search, need their Stop call to end them.
 */
#include "game/services/sound_mgr.h"

#include "engine/core/store.h"
#include "game/battle/bullet/bullet_hit_effect.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/services/audio_var.h"
#include "game/services/vibration.h"

namespace brisvane {

namespace {
// Without a player (its template missing, which is logged) the game goes on silent.
void Play(std::string_view name) {
  if (Ref<AudioSoundCtrl> player = AudioSoundCtrl::Instance()) player->PlaySound(name);
}
void Stop(std::string_view name) {
  if (Ref<AudioSoundCtrl> player = AudioSoundCtrl::Instance()) player->StopSound(name);
}
}  // namespace

void Sound_Collect::PlayCollectCoin() { Play(AudioVar::sound_collect_coin); }
void Sound_Collect::PlayCollectDiamond() { Play(AudioVar::sound_collect_diamond); }

void Sound_Crate::PlayFall() { Play(AudioVar::sound_chest_fall); }
void Sound_Crate::PlayOpen() { Play(AudioVar::sound_chest_open); }
void Sound_Crate::PlayCard(bool isNewCard) {
  Play(isNewCard ? AudioVar::sound_chest_newcard : AudioVar::sound_chest_card);
}

void Sound_Equip::PlayUpdate() { Play(AudioVar::sound_equip_upgrade); }
void Sound_Equip::PlayAddProperties() { Play(AudioVar::sound_equip_add_properties); }

void Sound_Game::PlayGunLoading() { Play(AudioVar::sound_game_gun_loading); }
void Sound_Game::PlayGunReload() { Play(AudioVar::sound_game_gun_reload); }
void Sound_Game::PlayGunPullMagazine() { Play(AudioVar::sound_game_gun_pullMagazine); }
void Sound_Game::PlayGunPushMagazine() { Play(AudioVar::sound_game_gun_pushMagazine); }
void Sound_Game::PlayGunPutBullet() { Play(AudioVar::sound_game_gun_putBullet); }
void Sound_Game::PlayShoot() { Play(AudioVar::sound_game_shoot); }
void Sound_Game::PlayBreath() { Play(AudioVar::sound_game_breath); }
void Sound_Game::PlayBulletFly() { Play(AudioVar::sound_game_bulletfly); }
void Sound_Game::StopBulletFly() { Stop(AudioVar::sound_game_bulletfly); }

// Sounds and shakes for the kinds 0 to 3 only. A kind of 4 equals the table's size, so it returns
// before both the clip and the vibration.
void Sound_Game::PlayBulletHit(HitEffectType hitEffectType, float, float, float) {
  // Indexed by the numeric value of HitEffectType, so the order here must follow the enum: metal,
  // wood, target metal, target wood.
  static constexpr std::string_view kHits[] = {
      AudioVar::sound_game_bulletHit_metal, AudioVar::sound_game_bulletHit_woodiness,
      AudioVar::sound_game_bulletHit_target_metal, AudioVar::sound_game_bulletHit_target_woodiness};
  const auto index = static_cast<int32_t>(hitEffectType);
  if (index < 0 || index >= static_cast<int32_t>(std::size(kHits))) return;
  Play(kHits[index]);
  DoVibrate();
}

// The switch is read from the store on each call, so a change counts from the next hit.
// Vibration::Vibrate does not test it.
void Sound_Game::DoVibrate() {
  if (Store::GetInt("Vibration", 1) == 1) Vibration::Vibrate(80);
}

void Sound_Match::PlayEnter() { Play(AudioVar::sound_matching_enter); }
void Sound_Match::PlaySearch() { Play(AudioVar::sound_matching_search); }
void Sound_Match::StopSearch() { Stop(AudioVar::sound_matching_search); }
void Sound_Match::PlayFindout() { Play(AudioVar::sound_matching_findout); }

void Sound_Result::PlayWin() { Play(AudioVar::sound_result_win); }
void Sound_Result::PlayLose() { Play(AudioVar::sound_result_lose); }

// There is no entry for 0 or 11: PlayScore treats 0 as a miss and finds nothing to play for 11.
Sound_Target::Sound_Target()
    : map_Target{{1, AudioVar::sound_target_one},    {2, AudioVar::sound_target_two},
                 {3, AudioVar::sound_target_three},  {4, AudioVar::sound_target_four},
                 {5, AudioVar::sound_target_five},   {6, AudioVar::sound_target_six},
                 {7, AudioVar::sound_target_seven},  {8, AudioVar::sound_target_eight},
                 {9, AudioVar::sound_target_nine},   {10, AudioVar::sound_target_ten},
                 {12, AudioVar::sound_target_twelve}} {}

// A score of 10 finds its clip and stops there; 0 is not in the map, so only the miss sounds. A
// new key of 0 in map_Target would make both play.
void Sound_Target::PlayScore(int32_t score) {
  if (auto found = map_Target.find(score); found != map_Target.end()) Play(found->second);
  if (score == 0) PlayMiss();
}
void Sound_Target::PlayMiss() { Play(AudioVar::sound_target_miss); }
void Sound_Target::PlayGreat() { Play(AudioVar::sound_target_great); }
void Sound_Target::PlayPerfect() { Play(AudioVar::sound_target_perfect); }
void Sound_Target::PlayWonderful() { Play(AudioVar::sound_target_wonderful); }

void Sound_UIPlay::PlayFinish() { Play(AudioVar::sound_game_finish); }
void Sound_UIPlay::PlayYourTurn() { Play(AudioVar::sound_game_your_turn); }
void Sound_UIPlay::PlayStar() { Play(AudioVar::sound_game_star); }
void Sound_UIPlay::PlayClock() { Play(AudioVar::sound_game_clock); }

// Callers share this one set of groups; the private constructor keeps others from making a second
// manager.
SoundMgr& SoundMgr::Instance() {
  static SoundMgr manager;
  return manager;
}

}  // namespace brisvane
