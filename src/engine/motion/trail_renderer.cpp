/*
 * Keeps a list of timed world positions behind a node and turns it into a ribbon mesh that faces
 * the camera. Enabled trails register in a shared list, which AdvanceAll walks to drop expired
 * points and record where each emitting node is. Collect rebuilds the mesh from the points that
 * remain, measuring their age against the time stored by the last Advance, so that step has to
 * come before drawing.
 */
#include "engine/motion/trail_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {
std::vector<TrailRenderer*>& Trails() {
  static std::vector<TrailRenderer*> trails;
  return trails;
}
glm::vec4 Vec(Color c) { return {c.r, c.g, c.b, c.a}; }

// The camera whose picture ends on screen with the trail in it: the enabled screen camera of
// highest depth that draws the trail's layer. The main camera is off while another one follows.
const Camera* FacingCamera(int32_t layer) {
  const Camera* facing = nullptr;
  for (const Camera* camera : Camera::AllCameras()) {
    // Bit number `layer` of the mask decides: layer 3 needs the value 8 set. On equal depth the
    // strict comparison below keeps the first camera found.
    if (camera->TargetTexture() || (camera->cullingMask >> layer & 1u) == 0) continue;
    if (facing == nullptr || camera->depth > facing->depth) facing = camera;
  }
  return facing;
}
}  // namespace

void TrailRenderer::Describe(Class<TrailRenderer>& c) {
  c.Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("material", &TrailRenderer::material);
}

void TrailRenderer::OnEnabled() {
  Renderable::OnEnabled();
  Trails().push_back(this);
}

// The points stay while disabled. Since `born` is an absolute time, the first Advance after
// enabling again drops those that have expired.
void TrailRenderer::OnDisabled() {
  Renderable::OnDisabled();
  std::erase(Trails(), this);
}

void TrailRenderer::Advance(double now) {
  now_ = now;
  // With time 0.5 and now 10, a point born at 9.4 goes and one born at 9.5 stays. The oldest come
  // first, so the expired ones form a prefix.
  auto alive = std::find_if(points_.begin(), points_.end(),
                            [&](const Point& p) { return now - p.born <= time; });
  points_.erase(points_.begin(), alive);
  if (!emitting) return;
  const glm::vec3 here = GetNode().Position();
  if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
    points_.push_back({here, now});
  else
    points_.back() = {here, now};  // the head follows the node between drops
}

void TrailRenderer::AdvanceAll(double now) {
  for (TrailRenderer* trail : Trails()) trail->Advance(now);
}

void TrailRenderer::Collect(std::vector<DrawItem>& items) {
  if (points_.size() < 2) return;
  glm::vec3 eye(0, 0, -10);
  if (const Camera* camera = FacingCamera(GetNode().Layer())) eye = camera->GetNode().Position();
  mesh_.vertices.clear();
  mesh_.indices.clear();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const glm::vec3 p = points_[i].position;
    // From the previous point to the next, one-sided at both ends, so the ribbon bends evenly at a
    // corner.
    const glm::vec3 along = points_[std::min(i + 1, points_.size() - 1)].position -
                            points_[i == 0 ? 0 : i - 1].position;
    glm::vec3 side = glm::cross(along, eye - p);
    const float length = glm::length(side);
    // The cross product is zero when neighbours coincide or the view runs straight along the
    // ribbon; a fixed axis avoids dividing by zero.
    side = length > 0 ? side / length : glm::vec3(0, 1, 0);
    // 0 at the head (newest), 1 at the tail.
    const float age =
        time > 0 ? static_cast<float>(std::clamp((now_ - points_[i].born) / time, 0.0, 1.0)) : 0;
    const float width = startWidth + (endWidth - startWidth) * age;
    const glm::vec4 color = glm::mix(Vec(startColor), Vec(endColor), age);
    const glm::vec3 n = glm::normalize(eye - p);
    mesh_.vertices.push_back({p - side * (width * 0.5f), n, {age, 0}, color});
    mesh_.vertices.push_back({p + side * (width * 0.5f), n, {age, 1}, color});
    if (i > 0) {
      // Each point has two vertices, so point 1 gives k = 2 and the triangles 0, 2, 3 and 0, 3, 1.
      const auto k = static_cast<uint32_t>(2 * i);
      for (uint32_t v : {k - 2, k, k + 1, k - 2, k + 1, k - 1}) mesh_.indices.push_back(v);
    }
  }
  mesh_.MarkChanged();
  static const MaterialPtr plain = [] {
    auto m = std::make_shared<Material>("UnlitTransparent", "Default Trail");
    return m;
  }();
  const MaterialPtr& look = material ? material : plain;
  // The points are already in world space, hence the identity matrix. The item refers to this
  // trail's own mesh, so the trail must outlive its use.
  items.push_back({&mesh_, look.get(), glm::mat4(1), {}, GetNode().Layer(), 0, false, false});
}

}  // namespace brisvane
