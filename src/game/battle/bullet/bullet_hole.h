#pragma once
// The hole a bullet leaves in a target face: a decal child "BulletHole" whose look is drawn at
// random from the metal or the wood looks, drawn just after the face it sits on.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/shader.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle/targets/target_base.h"

namespace brisvane {

class MeshRenderer;
class Node;

class BulletHole : public Component {
 public:
  static void Describe(Class<BulletHole>& c);

  void SetMaterial(TargetBase::TargetMaterial targetMaterial);

  std::vector<MaterialPtr> mat_BulletHole;  // 0 to 3 metal looks, 4 to 7 wood looks
  int MetalCount = 4;
  int WoodinessCount = 8;

 private:
  Ref<Node> gBulletHole;
  Ref<MeshRenderer> meshRenderer;
  ShaderPtr shaderTarget;  // the face's shader, looked up on first use
};

}  // namespace brisvane
