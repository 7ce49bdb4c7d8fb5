#pragma once
// Scenes: a named tree of nodes read from content/Scenes/NAME.xml. Loading replaces the current
// scene in the frame's scene-change step; nodes kept across loads survive it. A background load
// reads ahead while the old scene runs; its progress stops at 0.9 while activation is held.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace brisvane {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& Name() const { return name_; }
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
  // A new root node, active, in this scene.
  Node* CreateNode(std::string name);

 private:
  friend class Node;
  friend class SceneGraph;
  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
};

// A background load. Progress runs from 0 to 0.9 while the scene is read, stays there while
// activation is held, and reaches 1 when the scene has replaced the old one.
class SceneLoad final : public Object {
 public:
  explicit SceneLoad(std::string name) : name_(std::move(name)) {}
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowActivation() const { return allowActivation_; }
  void SetAllowActivation(bool allow) { allowActivation_ = allow; }
  const std::string& SceneName() const { return name_; }

 private:
  friend class SceneGraph;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
};

namespace Scenes {

Scene& Current();
const std::string& CurrentName();
// Replaces the current scene in this frame's scene-change step. A missing scene is logged and the
// current one stays.
void Load(std::string_view name);
Ref<SceneLoad> LoadAsync(std::string_view name);
bool Exists(std::string_view name);
// Moves a root node out of the current scene so that it survives loads.
void KeepAcrossLoads(Node* node);
// Every root: the current scene's, then those kept across loads.
std::vector<Node*> AllRoots();

// A copy of the template content/Templates/NAME.xml, or of a node, under parent (a root of the
// current scene when null). Empty, with a log, when the template is missing or broken.
Ref<Node> Instantiate(std::string_view templateName, Node* parent = nullptr);
Ref<Node> Instantiate(const Node& original, Node* parent = nullptr);

// The first component that is a T in every root's tree, in tree order.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

}  // namespace Scenes
}  // namespace brisvane

#include "engine/scene/scene_inl.h"
