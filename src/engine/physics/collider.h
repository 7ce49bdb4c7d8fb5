#pragma once
// Shapes that rays strike: boxes and triangle meshes on nodes. A collider answers in its node's
// present pose, layer and flags, so a ray sees what was changed earlier in the same call.

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ray_math.h"
#include "engine/render/assets/mesh.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Collider : public Component {
 public:
  static void Describe(Class<Collider>& c);
  // Rays pass through triggers.
  bool isTrigger = false;

  struct LocalHit {
    double distance;  // along the ray in the node's space, whose direction need not be unit
    glm::dvec3 normal;
    int triangle = -1;
  };
  // The nearest hit of a ray given in the node's own space.
  virtual std::optional<LocalHit> CastLocal(const Ray& ray, double maxDistance) const = 0;
  // False when a ray given in world space cannot strike the collider within maxDistance: a quick
  // test ahead of the transform into the node's space and the cast.
  virtual bool MayStrike(const Ray& /*world*/, double /*maxDistance*/) const { return true; }

  static const std::vector<Collider*>& All();
  // The node's world-to-local transform in double precision, kept until the node moves.
  const glm::dmat4& WorldToLocal() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  mutable glm::dmat4 toLocal_{1};
  mutable uint64_t toLocalVersion_ = 0;  // the node's PoseVersion that toLocal_ was made for
};

class BoxCollider : public Collider {
 public:
  static void Describe(Class<BoxCollider>& c);
  glm::vec3 center{0};
  glm::vec3 size{1};
  std::optional<LocalHit> CastLocal(const Ray& ray, double maxDistance) const override;
  // Against a world box around the turned box, kept until the node moves or the box changes.
  bool MayStrike(const Ray& world, double maxDistance) const override;

 private:
  mutable Aabb worldBox_;
  mutable glm::vec3 worldBoxOf_[2]{};                // the center and size worldBox_ was made for
  mutable uint64_t worldBoxVersion_ = ~uint64_t{0};  // and the node's PoseVersion
};

// Front faces of a mesh; the mesh of the MeshRenderer on the node unless one is given.
class MeshCollider : public Collider {
 public:
  static void Describe(Class<MeshCollider>& c);
  MeshPtr mesh;
  bool twoSided = false;
  std::optional<LocalHit> CastLocal(const Ray& ray, double maxDistance) const override;
  // Builds the search trees of the mesh colliders enabled since the last call, so that the first
  // ray at them (a shot) does not pay for it; the loop calls this at the start of every frame.
  static void PrepareNew();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // The tree of the faces rays strike, brought up to date with its mesh or shape; null with none.
  const TriangleTree* Tree() const;
  mutable std::unique_ptr<TriangleTree> tree_;
  mutable const Mesh* treeMesh_ = nullptr;  // null where a shape's revision is the version
  mutable uint64_t treeVersion_ = 0;
};

}  // namespace brisvane
