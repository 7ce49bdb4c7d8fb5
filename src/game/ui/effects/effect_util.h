#pragma once
// Copies of the effect templates under content/Templates/Effect_Prefab.

#include <string_view>

#include "engine/core/ref.h"

namespace brisvane {

class Node;

class EffectUtil {
 public:
  static constexpr std::string_view Effect_Prefab = "Effect_Prefab/";
  // Null for an empty path or a missing template.
  static Ref<Node> GenPrefab(std::string_view path);
  // Under tParent, at its origin with unit scale, when one is given.
  static Ref<Node> GenEffectParticle(std::string_view path, Node* tParent = nullptr);
};

}  // namespace brisvane
