/*
 * Turns a camera's settings and its node's pose into matrices, and converts points between world
 * and screen with them. Enabled cameras sit in one shared list, which OnEnabled and OnDisabled
 * keep and Main and AllCameras read. PixelSize feeds Aspect, Aspect feeds the projection, and both
 * point conversions combine that with the view matrix. No matrix is cached, so a changed field or
 * target counts from the next call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace brisvane {

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::Describe(Class<Camera>& c) {
  c.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect)
      .Field("shadowDistance", &Camera::shadowDistance)
      .Field("round", &Camera::round);
}

void Camera::OnEnabled() { Cameras().push_back(this); }

void Camera::OnDisabled() { std::erase(Cameras(), this); }

const std::vector<Camera*>& Camera::AllCameras() { return Cameras(); }

// With several tagged cameras enabled, the one enabled first wins, as the list keeps the order of
// enabling.
Camera* Camera::Main() {
  for (Camera* camera : Cameras())
    if (camera->GetNode().CompareTag("MainCamera")) return camera;
  return nullptr;
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
  target_ = std::move(texture);
}

glm::vec2 Camera::PixelSize() const {
  const glm::vec2 full =
      target_ ? glm::vec2(target_->Width(), target_->Height()) : glm::vec2(Renderer::ScreenSize());
  // rect.z and rect.w are shares of the target: 0.5 and 1 on 1920 x 1080 give 960 x 1080.
  return full * glm::vec2(rect.z, rect.w);
}

float Camera::Aspect() const {
  if (aspect_ > 0) return aspect_;
  const glm::vec2 size = PixelSize();
  return size.y > 0 ? size.x / size.y : 1.f;
}

glm::mat4 Camera::ViewMatrix() const {
  const Node& node = GetNode();
  // The inverse of the node's pose without its scale.
  const glm::mat4 pose =
      glm::translate(glm::mat4(1), node.Position()) * glm::mat4_cast(node.Rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
  const float nearClip = std::max(nearClipPlane, 1e-4f);
  // Keeps the depth range from being empty or reversed: near 10 with far 5 gives a far of 10.01.
  const float farClip = std::max(farClipPlane, nearClip * 1.001f);
  if (orthographic) return OrthographicProjection(orthographicSize, Aspect(), nearClip, farClip);
  return PerspectiveProjection(std::clamp(fieldOfView, 0.01f, 179.f), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = ProjectionMatrix() * eye;
  const glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0 ? clip.w : 1.f);
  const glm::vec2 size = PixelSize();
  return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const glm::vec2 size = PixelSize();
  const glm::vec2 ndc(screen.x / size.x * 2 - 1, screen.y / size.y * 2 - 1);
  // Projected depth does not grow evenly with metres in perspective, so a point straight ahead at
  // that distance is projected to find the depth to undo.
  const glm::vec4 clip = ProjectionMatrix() * glm::vec4(0, 0, screen.z, 1);
  const glm::vec4 world =
      glm::inverse(ProjectionMatrix() * ViewMatrix()) * glm::vec4(ndc, clip.z / clip.w, 1);
  return glm::vec3(world) / world.w;
}

// Two points on the same pixel, at the near and far distances, give the direction in either
// projection; the ray starts at the near one, not at the camera.
Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec3 from = ScreenToWorldPoint({screen, nearClipPlane});
  const glm::vec3 to = ScreenToWorldPoint({screen, farClipPlane});
  return {glm::dvec3(from), glm::normalize(glm::dvec3(to) - glm::dvec3(from))};
}

}  // namespace brisvane
