/*
 * Keeps the tree of nodes and their poses. Each node stores only its local pose; world values are
 * worked out through the parents, and the world matrix is cached under a version number taken from
 * a clock shared by all nodes. Setters stamp the node alone, and descendants notice when they next
 * compare versions, so moving a large subtree costs no walk over it. Changes of parent, order or
 * activity are reported to SceneGraph, which also wakes or refreshes the components concerned.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace brisvane {
namespace {

uint64_t poseClock = 0;  // stamps of pose changes; only ever grows

float Degrees360(float radians) {
  float degrees = std::fmod(glm::degrees(radians), 360.0f);
  // fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.000001 rounds to exactly
  // 360 when 360 is added, which the last line turns into 0 to keep the range below 360.
  if (degrees < 0) degrees += 360.0f;
  return degrees == 360.0f ? 0.0f : degrees;
}

// A zero divisor gives 0 for that axis, which keeps infinities and NaN out of the local scale when
// a parent is flattened.
glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) {
  glm::vec3 result;
  for (int i = 0; i < 3; ++i) result[i] = b[i] == 0 ? 0 : a[i] / b[i];
  return result;
}

}  // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  // The rightmost factor acts first, which gives the order z, x, y. QuatToEuler relies on this
  // same order.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(glm::quat rotation) {
  // The rotation is Ry * Rx * Rz: forward = (cx sy, -sx, cx cy), right.y = sz cx, up.y = cz cx.
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // pitched straight up or down: only y + z or y - z is known; put it all in y
    // Pitched up by 90 degrees with y = 30 and z = 10, only the difference counts, so the result
    // is y = 20 and z = 0: other angles, the same rotation.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Degrees360(x), Degrees360(y), Degrees360(z)};
}

Node::Node(std::string name) : name_(std::move(name)), poseStamp_(++poseClock) {}

Node::~Node() = default;

void Node::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("{}: layer {} is outside 0 to 31", Path(), layer);
    return;
  }
  layer_ = layer;
}

void Node::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (auto& child : children_) child->SetLayerRecursively(layer);
}

// Only roots carry a scene pointer, so the answer comes from the top of the tree. It is null for a
// tree not yet added to a scene.
Scene* Node::GetScene() const {
  const Node* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return node->scene_;
}

Node* Node::Root() {
  Node* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return node;
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("{}: no child {}", Path(), index));
  }
  return children_[index].get();
}

// The list that owns this node: the parent's children or the scene's roots. A detached node has
// none and throws, so SetParent and the sibling index methods need a node that is already in a
// scene.
std::vector<std::unique_ptr<Node>>& Node::Siblings() {
  if (parent_ != nullptr) return parent_->children_;
  if (scene_ != nullptr) return scene_->roots_;
  throw std::logic_error(fmt::format("{}: the node is not in a scene", name_));
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
  // IsChildOf counts the node itself, so this also refuses to make a node its own parent.
  if (parent != nullptr && parent->IsChildOf(this)) {
    Log::Error("{}: cannot move a node under {}, which is inside it", Path(), parent->Path());
    return;
  }
  // The world pose has to be read before relinking, while the old parents still define it.
  glm::vec3 position = Position(), scale = LossyScale();
  glm::quat rotation = Rotation();
  Scene* scene = GetScene();
  auto& siblings = Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
  // Ownership is taken out first; erasing a slot that still held the node would delete it in the
  // middle of this call.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  SceneGraph::Changed();
  if (parent != nullptr) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_ = scene != nullptr ? scene : &Scenes::Current();
    scene_->roots_.push_back(std::move(self));
  }
  MarkPoseDirty();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent scaled by 4 becomes 0.5. The field can be written directly
    // because SetRotation has just stamped the pose and nothing has cached the matrix since.
    scale_ = parent_ != nullptr ? SafeDivide(scale, parent_->LossyScale()) : scale;
  }
  // A node that has never woken wakes on joining a woken parent. One already awake is refreshed
  // instead, as its new ancestors may change whether it is active.
  if (parent != nullptr && parent->woken_ && !woken_) {
    SceneGraph::Awaken(*this);
  } else if (woken_) {
    SceneGraph::Refresh(*this);
  }
}

int Node::SiblingIndex() const {
  auto& siblings = const_cast<Node*>(this)->Siblings();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  int from = SiblingIndex();
  // Out-of-range indices go to the nearest end: 99 among four siblings means 3.
  int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from != to) SceneGraph::Changed();
  if (from < to) {
    // Rotating moves one node and keeps the others in order: in A B C D, moving 1 to 3 gives A C D
    // B, and moving 3 to 1 gives A D B C.
    std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
  } else if (from > to) {
    std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
  }
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (node == ancestor) return true;
  }
  return false;
}

// Takes the first live child of each name and never backs up: if the first "A" has no "B", a
// second "A" is not tried. Empty parts are skipped, so "A//B" equals "A/B", and an empty path
// yields the node itself.
Ref<Node> Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty() && node != nullptr) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == name && child->Alive()) {
        next = child.get();
        break;
      }
    }
    node = next;
  }
  return const_cast<Node*>(node);
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* node = parent_; node != nullptr; node = node->parent_) {
    path.insert(0, node->name_ + "/");
  }
  return path;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->active_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  SceneGraph::Changed();
  // Before the node has woken only the flag is stored.
  if (woken_) SceneGraph::Refresh(*this);
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = SceneGraph::Attach(*this, std::move(component));
  if (woken_) SceneGraph::Refresh(added);
  return &added;
}

// Pose.

void Node::MarkPoseDirty() { poseStamp_ = ++poseClock; }

// The newest stamp on the way to the root. As the clock only grows, a change anywhere on that path
// raises the result: with stamps 5 here and 9 on the parent it is 9, and moving the grandparent
// next makes it 10 or more.
uint64_t Node::PoseVersion() const {
  uint64_t version = poseStamp_;
  for (const Node* node = parent_; node != nullptr; node = node->parent_) {
    version = std::max(version, node->poseStamp_);
  }
  return version;
}

const glm::mat4& Node::LocalToWorld() const {
  uint64_t version = PoseVersion();
  // Node stamps start at 1 and worldStamp_ at 0, so the first call always computes. The returned
  // reference is to the cache, whose contents change when a later call finds a new version.
  if (worldStamp_ != version) {
    glm::mat4 local = glm::translate(glm::mat4(1), position_) * glm::mat4_cast(rotation_) *
                      glm::scale(glm::mat4(1), scale_);
    world_ = parent_ != nullptr ? parent_->LocalToWorld() * local : local;
    worldStamp_ = version;
  }
  return world_;
}

glm::mat4 Node::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

void Node::SetLocalPosition(glm::vec3 position) {
  position_ = position;
  MarkPoseDirty();
}

void Node::SetLocalRotation(glm::quat rotation) {
  rotation_ = glm::normalize(rotation);
  MarkPoseDirty();
}

glm::vec3 Node::LocalEulerAngles() const { return QuatToEuler(rotation_); }
void Node::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Node::SetLocalScale(glm::vec3 scale) {
  scale_ = scale;
  MarkPoseDirty();
}

glm::vec3 Node::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Node::SetPosition(glm::vec3 position) {
  SetLocalPosition(
      parent_ == nullptr ? position : glm::vec3(parent_->WorldToLocal() * glm::vec4(position, 1)));
}

glm::quat Node::Rotation() const {
  // Composed from the quaternions and not taken from the matrix, so scale can't distort it.
  return parent_ == nullptr ? rotation_ : parent_->Rotation() * rotation_;
}

void Node::SetRotation(glm::quat rotation) {
  SetLocalRotation(parent_ == nullptr ? rotation : glm::inverse(parent_->Rotation()) * rotation);
}

glm::vec3 Node::EulerAngles() const { return QuatToEuler(Rotation()); }
void Node::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Node::LossyScale() const {
  // Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale it
  // only approximates the true shape.
  return parent_ == nullptr ? scale_ : parent_->LossyScale() * scale_;
}

glm::vec3 Node::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Node::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Node::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Node::TransformPoint(glm::vec3 point) const {
  return glm::vec3(LocalToWorld() * glm::vec4(point, 1));
}
glm::vec3 Node::InverseTransformPoint(glm::vec3 point) const {
  return glm::vec3(WorldToLocal() * glm::vec4(point, 1));
}
glm::vec3 Node::TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }
glm::vec3 Node::InverseTransformDirection(glm::vec3 direction) const {
  return glm::inverse(Rotation()) * direction;
}
glm::vec3 Node::TransformVector(glm::vec3 vector) const {
  return glm::mat3(LocalToWorld()) * vector;
}

void Node::Translate(glm::vec3 offset, bool worldSpace) {
  // A local offset is turned by the node's rotation but not stretched by its scale.
  SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}

void Node::Rotate(glm::vec3 degrees, bool worldSpace) {
  if (worldSpace) {
    // A turn multiplied on the left acts about the world axes; on the right, as below, about the
    // node's own.
    SetRotation(EulerToQuat(degrees) * Rotation());
  } else {
    SetLocalRotation(rotation_ * EulerToQuat(degrees));
  }
}

void Node::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
  glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // The offset from the point is turned, then the node itself by the same amount. About the origin
  // and the y axis, 90 degrees takes (0, 0, 1) to (1, 0, 0).
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Node::LookAt(glm::vec3 target, glm::vec3 up) {
  glm::vec3 offset = target - Position();
  // A target at the node's own position gives no direction, so the rotation stays as it is.
  if (glm::dot(offset, offset) == 0) return;
  glm::vec3 forward = glm::normalize(offset);
  glm::vec3 right = glm::cross(up, forward);
  // When up lies along the view, the cross product vanishes. Looking straight up with the default
  // up, the substitute gives a right of (1, 0, 0).
  if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(0, 0, -1), forward);
  right = glm::normalize(right);
  SetRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace brisvane
