#pragma once
// The scene layer's inner workings, shared by the loop, scene loading and instantiation. Game code
// never includes this.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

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
  // Moves a root node to another scene, hooks untouched.
  static void MoveRoot(Node& root, Scene& scene);
  // Notes a change that may alter which components run hooks, or their order: a component's
  // hook state, the children, components or roots added, removed or reordered, a node's activity.
  // The hooks keep the list of running components until the next such change.
  static void Changed();

  // The loop's side.
  // Brings the hooks of a subtree's components (or of one) in line with their activity: runs
  // OnCreated, OnEnabled and OnDisabled as due, and stops the routines of deactivated nodes.
  static void Refresh(Node& root);
  static void Refresh(Component& component);
  // Runs OnStarted on the components waiting for it, including those that wake meanwhile.
  static void RunStarts();
  enum class Hook { FixedStep, Frame, AfterFrame };
  // Runs the hook on every started, active and enabled component, in tree order.
  static void RunHook(Hook hook);
  // Calls `send` on every live component in tree order (the host's reports).
  static void SendToAll(std::string_view what, const std::function<void(Component&)>& send);
  static void SendFocus(bool focused);
  static void SendPause(bool paused);
  static void SendQuit();

  // Destruction. A batch runs OnDisabled, then OnDestroyed, for every component in it (and for
  // whatever its hooks add to it), then kills them all and moves their memory aside.
  static void QueueDestroy(Node* node);
  static void QueueDestroy(Component* component);
  static void DestroyNow(Node* node);
  static void DestroyNow(Component* component);
  // The frame's destruction step: the queued batch.
  static void RunDestructions();
  // Destroys every root of a scene as one batch, the queued destructions with it.
  static void DestroyRoots(Scene& scene);
  // Frees what destruction moved aside; at the frame's end.
  static void FreeDestroyed();

  // The frame's scene-change step.
  static void RunSceneChange();
  // How many scenes it has built: what tells the drawing step that a new one, or a reload of the
  // same, is about to show.
  static uint32_t LoadCount();
  // Destroys every scene, then clears pending loads: the end of a run (or of a test).
  static void DestroyAllScenes();

  // An entry of a destruction batch: a node with its subtree, or one component.
  struct Doomed {
    Ref<Node> node;
    Ref<Component> component;
  };

 private:
  static void TearDown(std::vector<Doomed> items, bool drain);
  static void KillBatch(const std::vector<Ref<Node>>& roots,
                        const std::vector<Component*>& components);
};

}  // namespace brisvane
