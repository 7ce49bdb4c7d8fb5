#pragma once
// Shows what a separate 3D camera sees: it owns one render texture, has a camera draw into it, and
// the owning screen or the scope's lens puts that texture on a widget or a material. A bound camera
// follows the component's enabled state.

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Camera;
class RenderTexture;

class CameraTargetTexture : public Component {
 public:
  static void Describe(Class<CameraTargetTexture>& c);
  CameraTargetTexture();
  ~CameraTargetTexture() override;

  void SetCamera(Camera* camTarget);
  // Switches the bound camera off and out of the texture; it stays bound.
  void UnloadCamera();
  void SetCameraClearFlags(ClearMode cameraClearFlags);
  void CreateTexture();
  // Sizes an existing texture anew in place; the stored sizes are only for a first texture.
  void ResetTexture(int width, int height, int depth);

  int m_Width = 480, m_Height = 800;  // pixels
  int m_Depth = 16;                   // depth-buffer bits
  Ref<Camera> m_CamTarget;
  std::shared_ptr<RenderTexture> m_RenerTexture;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void Draw();
};

}  // namespace brisvane
