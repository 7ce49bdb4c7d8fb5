#pragma once
// Draws a mesh on a node with one material. The material is shared unless GetMaterial is called,
// which gives this renderer a copy of its own, as a change to one target's rings must not light
// the others. Shape components (shape_components.h) give it its mesh; code may too.

#include <memory>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/resource_fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class MeshRenderer : public Renderable {
 public:
  static void Describe(Class<MeshRenderer>& c);

  MeshPtr mesh;
  // Pieces drawn and culled one by one, for a mesh too spread out to cull whole.
  std::vector<MeshPtr> parts;
  bool castShadows = true;
  bool receiveShadows = true;
  int sortingOrder = 0;
  // A flat disc, opaque, that hides what lies behind it, such as a scope's lens. Whole discs only:
  // the culling takes the disc as solid to its middle, so a ring would hide what shows through it.
  bool occluder = false;
  // How many times its own width an occluder hides as: a lens seen through a ring just before it,
  // which covers what lies around the lens, hides as wide as the ring's outer edge, behind the
  // lens alone.
  float occluderReach = 1;

  // The shared material; the engine's plain lit one when none was given.
  const MaterialPtr& SharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material);
  // This renderer's own copy, made at the first call.
  const MaterialPtr& GetMaterial();
  void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }

  // Set by a static batch that draws this renderer's mesh for it.
  bool batched = false;

  static MaterialPtr DefaultMaterial();
  void Collect(std::vector<DrawItem>& items) override;

 private:
  MaterialPtr material_;
  bool ownMaterial_ = false;
};

}  // namespace brisvane
