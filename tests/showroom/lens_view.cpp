/*
 * Renders the camera into a square texture and maps it onto the mesh.
 */
#include "showroom/lens_view.h"

#include "engine/render/mesh_renderer.h"

namespace brisvane::showroom {

void LensView::OnCreated() {
  texture_ = std::make_shared<RenderTexture>(Size, Size, 24, "Lens");
  if (Camera) Camera->SetTargetTexture(texture_);
  if (Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
    const MaterialPtr& material = renderer->GetMaterial();
    material->SetShader("Unlit");
    material->mainTexture = texture_;
    // With Radius 0.05 the scale is 10, so coordinates from -0.05 to 0.05 land on 0 to 1.
    material->textureScale = glm::vec2(0.5f / Radius);
    material->textureOffset = glm::vec2(0.5f);
  }
}

}  // namespace brisvane::showroom
