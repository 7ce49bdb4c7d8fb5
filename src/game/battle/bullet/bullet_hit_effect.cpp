/*
 * Shows and sounds a bullet's impact from two maps keyed by the kind of hit: template names,
 * filled in the constructor, and live effect objects, filled as kinds are first struck.
 * PlayHitEffect either loads the kind's object or moves and restarts the one it has, and then
 * plays the sound in both cases. GetSceneGround supplies the kind for ground hits, which depends
 * on the scene and not on the object struck.
 */
#include "game/battle/bullet/bullet_hit_effect.h"

#include "engine/core/log.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/services/sound_mgr.h"

namespace brisvane {

namespace {
// A zero direction has nothing to look along, so the node keeps its rotation.
void Face(Node& node, glm::vec3 forward) {
  if (glm::dot(forward, forward) > 0) node.LookAt(node.Position() + forward);
}
}  // namespace

BulletHitEffect::BulletHitEffect()
    : map_HitEffectPath{{HitEffectType::Metal, HitEffectName_Metal},
                        {HitEffectType::Woodiness, HitEffectName_Woodiness},
                        {HitEffectType::Target_Metal, HitEffectName_Target_Metal},
                        {HitEffectType::Target_Woodiness, HitEffectName_Target_Woodiness},
                        {HitEffectType::Ground_Cement, HitEffectName_Ground_Cement},
                        {HitEffectType::Ground_Soil, HitEffectName_Ground_Soil},
                        {HitEffectType::Ground_Snow, HitEffectName_Ground_Snow}} {}

BulletHitEffect::~BulletHitEffect() {
  for (auto& [kind, effect] : map_HitEffect)
    if (effect) Destroy(effect.Get());
}

void BulletHitEffect::PlayHitEffect(HitEffectType hitEffectType, glm::vec3 playPosition,
                                    glm::vec3 playForward) {
  auto found = map_HitEffect.find(hitEffectType);
  // An entry whose reference has become empty is loaded again, just like a kind that was not
  // struck before.
  if (found == map_HitEffect.end() || !found->second) {
    auto path = map_HitEffectPath.find(hitEffectType);
    if (path != map_HitEffectPath.end()) {
      if (Ref<Node> effect = AssetsFileDataMgr::LoadPfb(path->second)) {
        effect->SetPosition(playPosition);
        effect->SetLocalScale(glm::vec3(1));
        Face(*effect, playForward);
        // Stored only after a successful load, so a template that failed to load is tried again at
        // the next hit of its kind.
        map_HitEffect[hitEffectType] = effect;
      }
    }
  } else {
    Node& effect = *found->second;
    effect.SetPosition(playPosition);
    Face(effect, playForward);
    // The open-surface sprays lean back from the surface.
    if (hitEffectType == HitEffectType::Metal || hitEffectType == HitEffectType::Woodiness) {
      // Face has just rewritten the rotation, so the lean starts from the new facing and does not
      // add up from hit to hit: a pitch of 10 becomes -50 each time.
      glm::vec3 euler = effect.LocalEulerAngles();
      effect.SetLocalEulerAngles({euler.x - 60, euler.y, euler.z});
    }
    effect.SetActive(true);
    PlayParticle(&effect);
  }
  PlaySound(hitEffectType, playPosition);
}

void BulletHitEffect::PlayParticle(Node* tParticle) {
  if (tParticle == nullptr) return;
  if (Ref<ParticleSystem> particles = tParticle->GetComponent<ParticleSystem>())
    particles->Play(false);
  // Nodes without a particle system are walked as well, so systems nested below plain nodes also
  // start.
  for (int i = 0; i < tParticle->ChildCount(); ++i) PlayParticle(tParticle->Child(i));
}

void BulletHitEffect::PlaySound(HitEffectType hitEffectType, glm::vec3 playPosition) {
  SoundMgr::Instance().Sound_Game().PlayBulletHit(hitEffectType, playPosition.x, playPosition.y,
                                                  playPosition.z);
}

BulletHitEffect::HitEffectType BulletHitEffect::GetSceneGround(SceneNameUtil::SceneType sceneType) {
  using Scene = SceneNameUtil::SceneType;
  switch (sceneType) {
    case Scene::SceneIndoor: return HitEffectType::Ground_Cement;
    case Scene::SceneSnow: return HitEffectType::Ground_Snow;
    case Scene::SceneStadium:
    case Scene::SceneDesert:
    case Scene::SceneNightfall:
    case Scene::SceneValley:
    case Scene::SceneBattle: return HitEffectType::Ground_Soil;
    default: break;
  }
  // A scene without a case above is logged and treated as soil, so a ground hit there still shows
  // and sounds. A new scene needs its own case.
  Log::Error("not deal {}", static_cast<int>(sceneType));
  return HitEffectType::Ground_Soil;
}

Node* BulletHitEffect::Effect(HitEffectType hitEffectType) const {
  auto found = map_HitEffect.find(hitEffectType);
  return found != map_HitEffect.end() ? found->second.Get() : nullptr;
}

}  // namespace brisvane
