/*
 * Gives a hole a random look that suits the struck material. The decal child, its renderer and the
 * face's shader are looked up on the first call and kept, because BulletBase reuses its hole
 * objects and calls SetMaterial for each new hit.
 */
#include "game/battle/bullet/bullet_hole.h"

#include "engine/core/random.h"
#include "engine/render/assets/resource_fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace brisvane {

void BulletHole::Describe(Class<BulletHole>& c) {
  c.Field("mat_BulletHole", &BulletHole::mat_BulletHole)
      .Field("MetalCount", &BulletHole::MetalCount)
      .Field("WoodinessCount", &BulletHole::WoodinessCount);
}

void BulletHole::SetMaterial(TargetBase::TargetMaterial targetMaterial) {
  if (!gBulletHole) gBulletHole = GetNode().Find("BulletHole");
  if (!meshRenderer && gBulletHole) meshRenderer = gBulletHole->GetComponent<MeshRenderer>();
  if (!shaderTarget) shaderTarget = Shader::Find("Custom/TargetFlash");
  if (!meshRenderer) return;
  int index = 0;
  // WoodinessCount is where the wood looks end, not how many there are: 4 and 8 mean four wood
  // looks starting at index 4.
  if (targetMaterial == TargetBase::TargetMaterial::Woodiness)
    index = Random::Game().Range(MetalCount, WoodinessCount);
  else if (targetMaterial == TargetBase::TargetMaterial::Metal)
    index = Random::Game().Range(0, MetalCount);
  // A list that is too short or an empty entry leaves the previous look in place.
  if (index < 0 || index >= static_cast<int>(mat_BulletHole.size()) || !mat_BulletHole[index])
    return;
  const MaterialPtr& look = mat_BulletHole[index];
  meshRenderer->SetMaterial(look);
  // Drawn after the face it sits on.
  if (shaderTarget) look->SetRenderQueue(shaderTarget->renderQueue + 1);
}

}  // namespace brisvane
