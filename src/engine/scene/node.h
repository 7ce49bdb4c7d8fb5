#pragma once
// A node of the scene tree: a name, a layer (0 to 31), a tag, ordered children, an active flag, a
// pose and components. Nodes are owned by their parent, roots by their scene. Paths such as
// "A/B C/D" are relative to a node, and find inactive nodes too.
// Space is left-handed: x right, y up, z forward; metres and degrees. Euler angles apply z, then x,
// then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace brisvane {

class Component;
class Scene;
class ClassInfo;

class Node final : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  // Sets the layer of this node and every descendant.
  void SetLayerRecursively(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Hierarchy.
  Node* Parent() const { return parent_; }
  Scene* GetScene() const;
  Node* Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const;
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  // Moves this node under parent (a scene root when null), last among its children. The world
  // pose is kept unless keepWorldPose is false.
  void SetParent(Node* parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Node* ancestor) const;  // true for the node itself
  // The descendant at a relative path, inactive ones included; empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  // The path from the scene root, names joined by '/'.
  std::string Path() const;

  // Activity.
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  // Activation runs OnEnabled (and, the first time, OnCreated) on the components that wake up;
  // deactivation runs OnDisabled and stops their routines.
  void SetActive(bool active);

  // Components. Queries find the first component that is a T, by base class.
  template <class T>
  T* AddComponent();
  Component* AddComponent(std::unique_ptr<Component> component);
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // This node, then its ancestors.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  // This node, then its descendants depth first.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The local pose.
  glm::vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(glm::vec3 position);
  glm::quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(glm::quat rotation);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 LocalScale() const { return scale_; }
  void SetLocalScale(glm::vec3 scale);

  // The world pose.
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const;
  glm::vec3 TransformPoint(glm::vec3 point) const;
  glm::vec3 InverseTransformPoint(glm::vec3 point) const;
  glm::vec3 TransformDirection(glm::vec3 direction) const;  // rotation only
  glm::vec3 InverseTransformDirection(glm::vec3 direction) const;
  glm::vec3 TransformVector(glm::vec3 vector) const;  // rotation and scale

  void Translate(glm::vec3 offset, bool worldSpace = false);
  void Rotate(glm::vec3 degrees, bool worldSpace = false);
  void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

  // Bumped whenever this node's or an ancestor's pose changes; renderers compare it.
  uint64_t PoseVersion() const;

 private:
  friend class Component;
  friend class Scene;
  friend class SceneGraph;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 scale_{1};
  mutable glm::mat4 world_{1};
  mutable uint64_t worldStamp_ = 0;  // the PoseVersion that world_ was computed for
  uint64_t poseStamp_ = 0;           // when this node's own pose or parent last changed
  bool woken_ = false;               // its components may run hooks: built and awakened
  bool destroyPending_ = false;
  void MarkPoseDirty();
  std::vector<std::unique_ptr<Node>>& Siblings();
};

// Euler angles in degrees, applied z, then x, then y, and back.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat rotation);

}  // namespace brisvane

#include "engine/scene/component.h"
#include "engine/scene/node_inl.h"
