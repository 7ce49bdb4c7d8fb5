#pragma once
// What a bullet shows and sounds where it strikes: one effect object per kind, made on first use
// and kept for the bullet's life, so that a new hit of a kind moves and restarts that kind's
// object.

#include <glm/glm.hpp>
#include <map>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "game/frame/base/scene_name_util.h"

namespace brisvane {

class Node;

// What a bullet struck, as BulletHitEffect::HitEffectType; at namespace scope so that the sounds
// can name it without this header.
BRISVANE_ENUM(HitEffectType, Metal = 0, Woodiness = 1, Target_Metal = 2, Target_Woodiness = 3,
              Ground_Cement = 4, Ground_Soil = 5, Ground_Snow = 6)

class BulletHitEffect {
 public:
  using HitEffectType = brisvane::HitEffectType;

  // Templates under "Pfb/".
  static constexpr std::string_view HitEffectName_Metal = "HoleFX_jiZhongJinShu";
  static constexpr std::string_view HitEffectName_Woodiness = "HoleFX_jiZhongMuTou";
  static constexpr std::string_view HitEffectName_Target_Metal = "HoleFX_jiZhongJinShuBaZi";
  static constexpr std::string_view HitEffectName_Target_Woodiness = "HoleFX_jiZhongMuTouBaZi";
  static constexpr std::string_view HitEffectName_Ground_Cement = "HoleFX_jiZhongShuiNi";
  static constexpr std::string_view HitEffectName_Ground_Soil = "HoleFX_jiZhongTuDi";
  static constexpr std::string_view HitEffectName_Ground_Snow = "HoleFX_jiZhongXueDi";

  BulletHitEffect();
  BulletHitEffect(const BulletHitEffect&) = delete;
  BulletHitEffect& operator=(const BulletHitEffect&) = delete;
  // The effect objects go with the bullet.
  ~BulletHitEffect();

  // Shows the kind's effect at a place, its forward axis along playForward, and plays its sound;
  // an effect that cannot be loaded still sounds.
  void PlayHitEffect(HitEffectType hitEffectType, glm::vec3 playPosition, glm::vec3 playForward);
  // Starts every particle system under tParticle, depth first.
  static void PlayParticle(Node* tParticle);
  static void PlaySound(HitEffectType hitEffectType, glm::vec3 playPosition);
  static HitEffectType GetSceneGround(SceneNameUtil::SceneType sceneType);

  // The kind's effect object, or none before its first hit.
  Node* Effect(HitEffectType hitEffectType) const;

 private:
  std::map<HitEffectType, std::string_view> map_HitEffectPath;
  std::map<HitEffectType, Ref<Node>> map_HitEffect;
};

}  // namespace brisvane
