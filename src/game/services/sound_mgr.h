#pragma once
// The sound groups: each operation plays one named clip through the sound player. SoundMgr holds
// one of each; a caller may make a group of its own, which behaves the same.

#include <cstdint>
#include <map>
#include <string_view>

namespace brisvane {

enum class HitEffectType : int32_t;  // what a bullet struck
                                     // (game/battle/bullet/bullet_hit_effect.h)

class Sound_Collect {
 public:
  void PlayCollectCoin();
  void PlayCollectDiamond();
};

class Sound_Crate {
 public:
  void PlayFall();
  void PlayOpen();
  void PlayCard(bool isNewCard);
};

class Sound_Equip {
 public:
  void PlayUpdate();
  void PlayAddProperties();
};

class Sound_Game {
 public:
  void PlayGunLoading();
  void PlayGunReload();
  void PlayGunPullMagazine();
  void PlayGunPushMagazine();
  void PlayGunPutBullet();
  void PlayShoot();
  void PlayBreath();
  void PlayBulletFly();  // looping
  void StopBulletFly();
  // Hits on metal and wood sound and vibrate; the ground kinds are silent. The place is unused.
  void PlayBulletHit(HitEffectType hitEffectType, float x, float y, float z);
  // 80 ms when the stored "Vibration" (1 when absent) is 1.
  void DoVibrate();
};

class Sound_Match {
 public:
  void PlayEnter();
  void PlaySearch();  // looping
  void StopSearch();
  void PlayFindout();
};

class Sound_Result {
 public:
  void PlayWin();
  void PlayLose();
};

class Sound_Target {
 public:
  // The score's clip; a score of 0 plays the miss, and 11 or above 12 nothing.
  void PlayScore(int32_t score);
  void PlayMiss();
  void PlayGreat();
  void PlayPerfect();
  void PlayWonderful();

  const std::map<int32_t, std::string_view> map_Target;
  Sound_Target();
};

class Sound_UIPlay {
 public:
  void PlayFinish();
  void PlayYourTurn();
  void PlayStar();
  void PlayClock();
};

class SoundMgr {
 public:
  // Made on first use and never destroyed.
  static SoundMgr& Instance();

  brisvane::Sound_Collect& Sound_Collect() { return collect_; }
  brisvane::Sound_Crate& Sound_Crate() { return crate_; }
  brisvane::Sound_Equip& Sound_Equip() { return equip_; }
  brisvane::Sound_Game& Sound_Game() { return game_; }
  brisvane::Sound_Match& Sound_Match() { return match_; }
  brisvane::Sound_Result& Sound_Result() { return result_; }
  brisvane::Sound_Target& Sound_Target() { return target_; }
  brisvane::Sound_UIPlay& Sound_UIPlay() { return uiPlay_; }

 private:
  SoundMgr() = default;
  brisvane::Sound_Collect collect_;
  brisvane::Sound_Crate crate_;
  brisvane::Sound_Equip equip_;
  brisvane::Sound_Game game_;
  brisvane::Sound_Match match_;
  brisvane::Sound_Result result_;
  brisvane::Sound_Target target_;
  brisvane::Sound_UIPlay uiPlay_;
};

}  // namespace brisvane
