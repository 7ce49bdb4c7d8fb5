#pragma once
// A ribbon left behind a moving node: points dropped as it moves, each living `time` seconds,
// narrowing from startWidth to endWidth and fading between two colours, facing the camera that
// shows it.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/resource_fields.h"
#include "engine/render/render_system.h"

namespace brisvane {

class TrailRenderer : public Renderable {
 public:
  static void Describe(Class<TrailRenderer>& c);

  float time = 0.5f;  // seconds a point lives
  float startWidth = 0.05f, endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color::FromHex("#ffffff00");
  float minVertexDistance = 0.05f;
  bool emitting = true;
  MaterialPtr material;

  void Clear() { points_.clear(); }
  int PositionCount() const { return static_cast<int>(points_.size()); }

  // Drops and ages the points on game time.
  void Advance(double now);
  static void AdvanceAll(double now);
  void Collect(std::vector<DrawItem>& items) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first; a vector, so that steady use allocates nothing
  double now_ = 0;
  Mesh mesh_{"Trail"};
};

}  // namespace brisvane
