#pragma once
// A camera on a node: what it sees (perspective from a fraction of a degree up, or orthographic),
// which layers, in which order among cameras, how it clears, and where it draws (the screen or a
// render texture). Cameras draw in the frame's drawing step, lowest depth first.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics/ray_math.h"
#include "engine/render/renderer.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Camera : public Component {
 public:
  static void Describe(Class<Camera>& c);

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the height seen, metres
  uint32_t cullingMask = ~0u;
  float depth = 0;  // lower draws first
  ClearMode clearFlags = ClearMode::Skybox;
  Color backgroundColor = Color::FromHex("#0f1720");
  glm::vec4 rect{0, 0, 1, 1};
  float shadowDistance = -1;  // the scene's when negative
  // Only the ellipse inscribed in its rect is ever seen, as a scope's lens shows its texture: the
  // corners outside it are not drawn.
  bool round = false;
  // While set, the camera draws nothing but readies its first frame's drawing, a few draws a frame
  // (View::warm): a camera about to be needed, as a scope's while it is raised.
  bool warming = false;

  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
  // Width over height: the target's unless set.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  // Pixels of the target from the bottom left; z of a screen point is metres from the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;
  glm::vec2 PixelSize() const;

  // The enabled camera tagged "MainCamera", or none.
  static Camera* Main();
  static const std::vector<Camera*>& AllCameras();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::shared_ptr<RenderTexture> target_;
  float aspect_ = 0;
};

}  // namespace brisvane
