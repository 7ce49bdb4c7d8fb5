/*
 * Hands over one draw item for the mesh and one for each part, all with the same material and
 * transform. The material is looked up at each Collect, so a new or private one shows from the
 * next call.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace brisvane {

void MeshRenderer::Describe(Class<MeshRenderer>& c) {
  c.Field("material", &MeshRenderer::material_)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("receiveShadows", &MeshRenderer::receiveShadows)
      .Field("sortingOrder", &MeshRenderer::sortingOrder)
      .Field("occluder", &MeshRenderer::occluder);
}

MaterialPtr MeshRenderer::DefaultMaterial() {
  static MaterialPtr plain = std::make_shared<Material>("Lit", "Default");
  return plain;
}

const MaterialPtr& MeshRenderer::SharedMaterial() const {
  // Kept in a static because a reference to it is returned and must outlive the call.
  static const MaterialPtr plain = DefaultMaterial();
  return material_ ? material_ : plain;
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  material_ = std::move(material);
  // Makes the next GetMaterial copy this material rather than hand out the shared one for changes.
  ownMaterial_ = false;
}

const MaterialPtr& MeshRenderer::GetMaterial() {
  if (!ownMaterial_) {
    material_ = SharedMaterial()->Clone();
    ownMaterial_ = true;
  }
  return material_;
}

void MeshRenderer::Collect(std::vector<DrawItem>& items) {
  if (batched) return;
  const Node& node = GetNode();
  DrawItem item{mesh.get(),   SharedMaterial().get(), node.LocalToWorld(), {},
                node.Layer(), sortingOrder,           castShadows,         receiveShadows,
                occluder,     occluderReach};
  if (mesh) items.push_back(item);
  for (const MeshPtr& part : parts) {
    // Parts differ only in their mesh, so the one item is reused.
    item.mesh = part.get();
    items.push_back(item);
  }
}

}  // namespace brisvane
