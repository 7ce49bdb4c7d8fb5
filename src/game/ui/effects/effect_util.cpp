#include "game/ui/effects/effect_util.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {

Ref<Node> EffectUtil::GenPrefab(std::string_view path) {
  if (path.empty()) return {};
  return Scenes::Instantiate(path);
}

Ref<Node> EffectUtil::GenEffectParticle(std::string_view path, Node* tParent) {
  Ref<Node> effect = GenPrefab(std::string(Effect_Prefab) + std::string(path));
  if (!effect || tParent == nullptr) return effect;
  effect->SetParent(tParent, false);
  effect->SetLocalPosition(glm::vec3(0));
  effect->SetLocalRotation(glm::quat(1, 0, 0, 0));
  effect->SetLocalScale(glm::vec3(1));
  return effect;
}

}  // namespace brisvane
