/*
 * Keeps the list of enabled colliders and answers rays against them in two stages: MayStrike, a
 * cheap test in world space, and CastLocal, the exact one in the node's space reached through
 * WorldToLocal. Matrix, world box and triangle tree are kept between calls and checked against
 * version numbers when read, so a change needs no notice to the collider. The const methods write
 * these caches, so calls on one collider must not overlap between threads.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {
// Made on first use, so it is ready whatever order static objects start in. The pointers are not
// owned.
std::vector<Collider*>& Colliders() {
  static std::vector<Collider*> colliders;
  return colliders;
}
// Mesh colliders whose trees are still to be built ahead of the first ray.
std::vector<MeshCollider*>& NewMeshColliders() {
  static std::vector<MeshCollider*> colliders;
  return colliders;
}
}  // namespace

void Collider::Describe(Class<Collider>& c) { c.Field("isTrigger", &Collider::isTrigger); }
void Collider::OnEnabled() { Colliders().push_back(this); }
// Enabling or disabling changes the very vector that All() hands out, so a loop over All() must do
// neither.
void Collider::OnDisabled() { std::erase(Colliders(), this); }
const std::vector<Collider*>& Collider::All() { return Colliders(); }

const glm::dmat4& Collider::WorldToLocal() const {
  const Node& node = GetNode();
  if (const uint64_t version = node.PoseVersion(); version != toLocalVersion_) {
    // Widened to double before the inversion, so that the inverse adds no float rounding of its
    // own.
    toLocal_ = glm::inverse(glm::dmat4(node.LocalToWorld()));
    toLocalVersion_ = version;
  }
  return toLocal_;
}

void BoxCollider::Describe(Class<BoxCollider>& c) {
  c.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

bool BoxCollider::MayStrike(const Ray& world, double maxDistance) const {
  const Node& node = GetNode();
  const uint64_t version = node.PoseVersion();
  // center and size are public and can be written without notice, so they are compared by value
  // beside the pose version.
  if (version != worldBoxVersion_ || center != worldBoxOf_[0] || size != worldBoxOf_[1]) {
    // Room for the rounding of the node's transforms, far below a tenth of a millimetre away.
    const glm::dmat4 toWorld(node.LocalToWorld());
    const glm::dvec3 half = glm::dvec3(glm::abs(size)) * 0.5;
    const glm::dvec3 middle(toWorld * glm::dvec4(glm::dvec3(center), 1));
    glm::dvec3 reach(0);
    // Half the world extent is the sum of each turned axis's share. A box of size 2 turned 45
    // degrees about y reaches 0.707 + 0.707 = 1.414 in x and still 1 in y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::dvec3(toWorld[axis])) * half[axis];
    const glm::dvec3 room = (glm::abs(middle) + reach) * 1e-6 + 1e-4;
    worldBox_ = {middle - reach - room, middle + reach + room};
    worldBoxOf_[0] = center;
    worldBoxOf_[1] = size;
    worldBoxVersion_ = version;
  }
  return RayTouches(world, worldBox_, maxDistance);
}

std::optional<Collider::LocalHit> BoxCollider::CastLocal(const Ray& ray, double maxDistance) const {
  // A negative size gives the same box as its positive, and min stays at or below max.
  const glm::dvec3 half = glm::dvec3(glm::abs(size)) * 0.5;
  const glm::dvec3 min = glm::dvec3(center) - half, max = glm::dvec3(center) + half;
  const auto distance = RayBox(ray, min, max);
  if (!distance || *distance > maxDistance) return std::nullopt;
  // The face entered: the axis whose side the entry point lies on.
  const glm::dvec3 p = ray.origin + ray.direction * *distance;
  glm::dvec3 normal(0);
  double best = std::numeric_limits<double>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    for (double side : {-1.0, 1.0}) {
      // The smallest gap is taken because rounding can leave the entry point slightly off its
      // side. At an edge or corner a tie keeps the earlier axis, x before y before z.
      const double gap = std::abs(p[axis] - (side < 0 ? min[axis] : max[axis]));
      if (gap < best) {
        best = gap;
        normal = glm::dvec3(0);
        normal[axis] = side;
      }
    }
  }
  return LocalHit{*distance, normal};
}

void MeshCollider::Describe(Class<MeshCollider>& c) {
  c.Base<Collider>().Field("twoSided", &MeshCollider::twoSided);
}

void MeshCollider::OnEnabled() {
  Collider::OnEnabled();
  NewMeshColliders().push_back(this);
}

void MeshCollider::OnDisabled() {
  Collider::OnDisabled();
  // A collider disabled before PrepareNew has run must leave this list too, or a pointer to it
  // would stay behind.
  std::erase(NewMeshColliders(), this);
}

void MeshCollider::PrepareNew() {
  // Taken out first, so that nothing enabled while a mesh is built changes the list under it.
  std::vector<MeshCollider*> colliders;
  std::swap(colliders, NewMeshColliders());
  // The result is dropped: the call fills the cache that CastLocal reads later.
  for (const MeshCollider* collider : colliders) collider->Tree();
}

const TriangleTree* MeshCollider::Tree() const {
  if (mesh == nullptr) {
    // A shape's mesh is made again for the tree, which keeps the faces, and let go once it has
    // them: the renderer draws from the GPU alone.
    if (Ref<ShapeBase> shape = GetComponent<ShapeBase>()) {
      // A non-null treeMesh_ means the tree came from a mesh, whose version number could by chance
      // equal the shape's revision.
      if (!tree_ || treeMesh_ != nullptr || treeVersion_ != shape->Revision()) {
        tree_ = std::make_unique<TriangleTree>(*shape->Built());
        treeMesh_ = nullptr;
        treeVersion_ = shape->Revision();
        shape->LetBuiltGo();
      }
      return tree_.get();
    }
  }
  const Mesh* source = mesh.get();
  if (source == nullptr)
    if (Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) source = renderer->mesh.get();
  if (source == nullptr) return nullptr;
  // The pointer catches a mesh that was swapped for another, the version one that was edited in
  // place.
  if (!tree_ || treeMesh_ != source || treeVersion_ != source->Version()) {
    tree_ = std::make_unique<TriangleTree>(*source);
    treeMesh_ = source;
    treeVersion_ = source->Version();
  }
  return tree_.get();
}

std::optional<Collider::LocalHit> MeshCollider::CastLocal(const Ray& ray,
                                                          double maxDistance) const {
  const TriangleTree* tree = Tree();
  if (tree == nullptr) return std::nullopt;
  const auto hit = tree->Cast(ray, maxDistance, twoSided);
  if (!hit) return std::nullopt;
  return LocalHit{hit->distance, hit->normal, hit->triangle};
}

}  // namespace brisvane
