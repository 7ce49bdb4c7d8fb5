#pragma once
// Shows what a second camera sees on this node's mesh: a scope's lens in the showroom.

#include <memory>

#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane::showroom {

class LensView : public Component {
 public:
  static void Describe(Class<LensView>& c) {
    c.Field("Camera", &LensView::Camera)
        .Field("Size", &LensView::Size)
        .Field("Radius", &LensView::Radius);
  }
  Ref<brisvane::Camera> Camera;
  int Size = 256;
  float Radius = 0.05f;  // of the lens mesh, metres: the picture fills it

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<RenderTexture> texture_;
};

}  // namespace brisvane::showroom
