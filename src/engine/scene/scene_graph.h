#pragma once
// The scene layer's inner workings, shared by the loop, scene loading and instantiation. Game code
// never includes this.

#include <memory>
#include <string_view>

namespace brisvane {

class Node;
class Scene;
class Component;

class SceneGraph {
 public:
  // Runs OnCreated and OnEnabled, in tree order, on the components of a freshly built subtree
  // whose nodes are active, and queues them for OnStarted. Templates and scene loads call it once
  // every node and field of the subtree is in place.
  static void Awaken(Node& root);
  // Adds a built root to a scene without waking it.
  static void AddRoot(Scene& scene, std::unique_ptr<Node> root);
  // Attaches a built node under a parent without waking it.
  static void AddChild(Node& parent, std::unique_ptr<Node> child);
  // Attaches a component made by the class registry without running any hook.
  static Component& Attach(Node& node, std::unique_ptr<Component> component);
};

}  // namespace brisvane
