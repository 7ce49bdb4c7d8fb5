/*
 * Runs the life of nodes and components: attaching, lifecycle hooks, frame hooks and destruction,
 * all through one static GraphState. Refresh creates, enables or disables a component and queues
 * its start, RunStarts works that queue off, and RunHook calls the frame hooks of components that
 * are both awake and started. Whatever alters that set calls Changed(), which makes the next
 * RunHook walk the tree again. Destruction passes through TearDown, which runs the last hooks, and
 * KillBatch, which empties the handles and sets the memory aside until FreeDestroyed. Hooks may
 * change the tree, so the loops go over handles or pointers collected beforehand.
 */
#include "engine/scene/scene_graph.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace brisvane {

namespace {

struct GraphState {
  std::vector<Ref<Component>> pendingStarts;
  std::vector<SceneGraph::Doomed> destroyQueue;
  // Killed objects wait here, so that raw pointers held by a hook or loop further up the stack
  // stay readable until FreeDestroyed.
  std::vector<std::unique_ptr<Node>> deadNodes;
  std::vector<std::unique_ptr<Component>> deadComponents;
  // The components that run hooks, in tree order, as of `runningVersion`; `version` is bumped by
  // every change that may alter the list, so the tree is walked again only after one.
  using Running = std::vector<Ref<Component>>;
  Running running;
  uint64_t version = 1;
  // Differs from version at the start, so the first RunHook walks the tree.
  uint64_t runningVersion = 0;
  // Each hook's share of the list: without the components found to leave that hook empty. Made
  // again from the list when it changes, or when a hook has met a component that turned out idle.
  struct HookList {
    std::shared_ptr<const Running> components;
    uint64_t version = 0;
  };
  std::array<HookList, 3> hooks;
};

// Never destroyed: at exit it may still hold destroyed nodes, whose components' destructors reach
// registries that are gone by then.
GraphState& State() {
  static GraphState& state = *new GraphState;
  return state;
}

// Parents come before children, and a node's own components come in list order.
void CollectComponents(const Node& node, std::vector<Ref<Component>>& out) {
  for (const auto& component : node.Components()) out.emplace_back(component.get());
  for (const auto& child : node.Children()) CollectComponents(*child, out);
}

void CollectNodes(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (const auto& child : node.Children()) CollectNodes(*child, out);
}

// Components of active nodes under every root, in tree order, that pass the test.
template <class Test>
std::vector<Ref<Component>> LiveComponents(Test test) {
  std::vector<Ref<Component>> found;
  auto visit = [&](const Node& node) {
    for (const auto& component : node.Components()) {
      if (test(*component)) found.emplace_back(component.get());
    }
    return false;
  };
  for (Node* root : Scenes::AllRoots()) scene_detail::VisitTree(*root, false, visit);
  return found;
}

#ifndef NDEBUG
// A kept list that differs from a fresh walk means a change that does not call Changed(): the
// hooks would have run on the wrong components. Stops the program at once, so that every test
// and scenario proves the list.
void CheckRunning(const GraphState::Running& kept, const GraphState::Running& fresh) {
  if (fresh == kept) return;
  std::size_t at = 0;
  while (at < fresh.size() && at < kept.size() && fresh[at] == kept[at]) ++at;
  auto describe = [](const GraphState::Running& list, std::size_t i) {
    if (i >= list.size()) return std::string("(the end)");
    Component* c = list[i].Get();
    return c == nullptr ? std::string("(a dead component)") : c->GetNode().Path();
  };
  std::fprintf(stderr,
               "The kept list of running components is stale: %zu kept, %zu found; at %zu it "
               "holds %s where the tree has %s\n",
               kept.size(), fresh.size(), at, describe(kept, at).c_str(),
               describe(fresh, at).c_str());
  std::abort();
}
#endif

}  // namespace

// A destruction batch; see the header. `drain` takes in what is queued for the frame's step too.
void SceneGraph::TearDown(std::vector<Doomed> items, bool drain) {
  GraphState& state = State();
  std::vector<Ref<Node>> nodes;
  std::unordered_set<const Node*> seenNodes;
  std::vector<Component*> components;
  std::unordered_set<const Component*> seen;
  bool ranHooks = true;
  // Hooks may attach components or destroy more, so passes repeat until one runs no hook. If
  // OnDisabled of A adds B under the same root and B is created by then, pass 2 runs B's hooks and
  // pass 3 finds nothing left.
  while (ranHooks || (drain && !state.destroyQueue.empty())) {
    if (drain) {
      for (Doomed& d : state.destroyQueue) items.push_back(std::move(d));
      state.destroyQueue.clear();
    }
    std::vector<Ref<Component>> gathered;
    for (Doomed& d : items) {
      if (Node* node = d.node.Get(); node != nullptr && seenNodes.insert(node).second) {
        node->destroyPending_ = true;
        nodes.push_back(node);
      }
      if (d.component) gathered.push_back(d.component);
    }
    items.clear();
    Changed();
    for (const Ref<Node>& node : nodes) CollectComponents(*node, gathered);
    for (Ref<Component>& ref : gathered) {
      Component* c = ref.Get();
      if (c != nullptr && seen.insert(c).second) {
        // From here on Refresh will neither create nor enable it, and SendToAll passes it by.
        c->dying_ = true;
        components.push_back(c);
      }
    }
    ranHooks = false;
    // The whole batch is disabled before any OnDestroyed of this pass. Each flag changes before
    // its hook, so a nested teardown or Refresh cannot run the hook twice.
    for (Component* c : components) {
      if (c->Alive() && c->awake_) {
        c->awake_ = false;
        Changed();
        Loop::Guard(c->node_, "OnDisabled", [c] { c->OnDisabled(); });
        ranHooks = true;
      }
    }
    for (Component* c : components) {
      // A component that never had OnCreated gets no OnDestroyed.
      if (c->Alive() && c->created_ && !c->destroyed_) {
        c->destroyed_ = true;
        Loop::Guard(c->node_, "OnDestroyed", [c] { c->OnDestroyed(); });
        ranHooks = true;
      }
    }
  }
  KillBatch(nodes, components);
}

void SceneGraph::KillBatch(const std::vector<Ref<Node>>& roots,
                           const std::vector<Component*>& components) {
  GraphState& state = State();
  Changed();
  RoutineRunner::Drop({components.begin(), components.end()});
  std::vector<Node*> dyingNodes;
  for (const Ref<Node>& root : roots) {
    if (root) CollectNodes(*root.Get(), dyingNodes);
  }
  std::unordered_set<const Node*> dying(dyingNodes.begin(), dyingNodes.end());
  std::vector<Node*> tops;
  for (Node* node : dyingNodes) {
    // Only the topmost dying nodes are moved, as their subtrees go with them: of A with child B
    // and grandchild C, just A. Chosen before the kills, since the test asks Alive().
    if (node->Alive() && (node->parent_ == nullptr || !dying.contains(node->parent_))) {
      tops.push_back(node);
    }
  }
  for (Component* c : components) c->Kill();
  for (Node* node : dyingNodes) node->Kill();
  // Memory is moved aside, freed at the frame's end.
  for (Node* node : tops) {
    if (node->parent_ == nullptr && node->scene_ == nullptr) continue;  // its builder owns it
    auto& siblings = node->Siblings();
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
      if (it->get() == node) {
        state.deadNodes.push_back(std::move(*it));
        siblings.erase(it);
        break;
      }
    }
  }
  for (Component* c : components) {
    // Freed along with its node; only a component taken from a surviving node is lifted out
    // singly.
    if (dying.contains(c->node_)) continue;
    auto& list = c->node_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == c) {
        state.deadComponents.push_back(std::move(*it));
        list.erase(it);
        break;
      }
    }
  }
}

void SceneGraph::Awaken(Node& root) {
  std::vector<Node*> nodes;
  CollectNodes(root, nodes);
  // The whole subtree is marked before any hook runs, so an OnCreated that refreshes another node
  // of it finds that node woken.
  for (Node* node : nodes) node->woken_ = true;
  Refresh(root);
}

void SceneGraph::Changed() { ++State().version; }

void SceneGraph::AddRoot(Scene& scene, std::unique_ptr<Node> root) {
  Changed();
  root->parent_ = nullptr;
  root->scene_ = &scene;
  scene.roots_.push_back(std::move(root));
}

void SceneGraph::MoveRoot(Node& root, Scene& scene) {
  auto& roots = root.Siblings();
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() == &root) {
      // Taken out before the erase, which would otherwise destroy the node; the iterator is
      // invalid afterwards, hence the return.
      std::unique_ptr<Node> moved = std::move(*it);
      roots.erase(it);
      AddRoot(scene, std::move(moved));
      return;
    }
  }
}

void SceneGraph::AddChild(Node& parent, std::unique_ptr<Node> child) {
  Changed();
  child->parent_ = &parent;
  // Only roots carry a scene; KillBatch takes a node with neither parent nor scene as one still
  // held by its builder.
  child->scene_ = nullptr;
  child->MarkPoseDirty();
  parent.children_.push_back(std::move(child));
}

Component& SceneGraph::Attach(Node& node, std::unique_ptr<Component> component) {
  // No hook runs here; the component comes to life in Refresh.
  Changed();
  component->node_ = &node;
  node.components_.push_back(std::move(component));
  return *node.components_.back();
}

void SceneGraph::Refresh(Node& root) {
  std::vector<Ref<Component>> components;
  CollectComponents(root, components);
  // Handles, because a hook may destroy components further down the list.
  for (Ref<Component>& ref : components) {
    if (Component* c = ref.Get()) Refresh(*c);
  }
  // Done after the hooks, so routines started in OnDisabled are stopped too. Timed calls are not
  // touched.
  if (!root.ActiveInHierarchy()) {
    std::unordered_set<const Component*> owners;
    for (Ref<Component>& ref : components) {
      if (Component* c = ref.Get()) owners.insert(c);
    }
    RoutineRunner::StopOwnedBy(owners);
  }
}

void SceneGraph::Refresh(Component& c) {
  Node* node = c.node_;
  // Asked again after OnCreated, which may have deactivated the node or destroyed the component.
  auto live = [&c, node] {
    return c.Alive() && !c.dying_ && node->woken_ && node->ActiveInHierarchy();
  };
  if (!c.created_ && live()) {
    c.created_ = true;
    Changed();
    Loop::Guard(node, "OnCreated", [&c] { c.OnCreated(); });
  }
  bool awake = live() && c.enabled_;
  if (awake && !c.awake_) {
    c.awake_ = true;
    Changed();
    Loop::Guard(node, "OnEnabled", [&c] { c.OnEnabled(); });
    // OnStarted waits for RunStarts. Enabled, disabled and enabled again before then, a component
    // is queued twice, and started_ makes RunStarts skip the second entry.
    if (!c.started_) State().pendingStarts.emplace_back(&c);
  } else if (!awake && c.awake_) {
    c.awake_ = false;
    Changed();
    Loop::Guard(node, "OnDisabled", [&c] { c.OnDisabled(); });
  }
}

void SceneGraph::RunStarts() {
  auto& pending = State().pendingStarts;
  // Starts may enable further components; those fill the emptied queue and are started in the same
  // call.
  while (!pending.empty()) {
    std::vector<Ref<Component>> batch = std::move(pending);
    pending.clear();
    for (Ref<Component>& ref : batch) {
      Component* c = ref.Get();
      // One that is disabled by now keeps started_ false and is queued again when next enabled.
      if (c == nullptr || !c->awake_ || c->started_) continue;
      c->started_ = true;
      Changed();
      Loop::Guard(c->node_, "OnStarted", [c] { c->OnStarted(); });
    }
  }
}

void SceneGraph::RunHook(Hook hook) {
  GraphState& state = State();
  auto isRunning = [](const Component& c) { return c.awake_ && c.started_; };
  if (state.runningVersion != state.version) {
    state.running = LiveComponents(isRunning);
    state.runningVersion = state.version;
  }
#ifndef NDEBUG
  CheckRunning(state.running, LiveComponents(isRunning));
#endif
  // In the order of the Hook values, which index this table and state.hooks alike.
  static constexpr std::array<uint8_t, 3> kIdleBits = {
      Component::kIdleFixedStep, Component::kIdleFrame, Component::kIdleAfterFrame};
  const uint8_t idle = kIdleBits[static_cast<int>(hook)];
  GraphState::HookList& list = state.hooks[static_cast<int>(hook)];
  if (!list.components || list.version != state.runningVersion) {
    GraphState::Running share;
    for (const Ref<Component>& ref : state.running) {
      if (Component* c = ref.Get(); c != nullptr && (c->idleHooks_ & idle) == 0)
        share.push_back(ref);
    }
    list = {std::make_shared<const GraphState::Running>(std::move(share)), state.runningVersion};
  }
  // The hook works on the list as it stood at its start: a change made by a hook takes effect in
  // the next one, and the list stays whole while hooks run.
  std::shared_ptr<const GraphState::Running> running = list.components;
  bool metIdle = false;
  for (const Ref<Component>& ref : *running) {
    Component* c = ref.Get();
    // An earlier hook in this run may have disabled or destroyed it.
    if (c == nullptr || !c->awake_) continue;
    switch (hook) {
      case Hook::FixedStep: Loop::Guard(c->node_, "OnFixedStep", [c] { c->OnFixedStep(); }); break;
      case Hook::Frame: Loop::Guard(c->node_, "OnFrame", [c] { c->OnFrame(); }); break;
      case Hook::AfterFrame:
        Loop::Guard(c->node_, "OnAfterFrame", [c] { c->OnAfterFrame(); });
        break;
    }
    // Through the handle again: the hook may have destroyed its own component.
    if (Component* after = ref.Get(); after != nullptr && (after->idleHooks_ & idle) != 0) {
      metIdle = true;
    }
  }
  // Never equal to runningVersion after a walk, so the next run of this hook leaves the idle ones
  // out.
  if (metIdle) list.version = 0;
}

void SceneGraph::SendToAll(std::string_view what, const std::function<void(Component&)>& send) {
  // Unlike RunHook, this also reaches disabled and not yet started components, as long as their
  // nodes are active.
  auto live = LiveComponents([](const Component& c) { return c.created_ && !c.dying_; });
  for (Ref<Component>& ref : live) {
    if (Component* c = ref.Get()) Loop::Guard(c->node_, what, [&] { send(*c); });
  }
}

void SceneGraph::SendFocus(bool focused) {
  SendToAll("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}
void SceneGraph::SendPause(bool paused) {
  SendToAll("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}
void SceneGraph::SendQuit() {
  SendToAll("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void SceneGraph::QueueDestroy(Node* node) {
  if (node == nullptr || !node->Alive() || node->destroyPending_) return;
  // Turns a second request away; the node lives on with its hooks until RunDestructions or another
  // draining teardown.
  node->destroyPending_ = true;
  State().destroyQueue.push_back({node, {}});
}

void SceneGraph::QueueDestroy(Component* component) {
  if (component == nullptr || !component->Alive() || component->destroyQueued_) return;
  component->destroyQueued_ = true;
  State().destroyQueue.push_back({{}, component});
}

void SceneGraph::DestroyNow(Node* node) {
  // Without draining, so what is queued waits for its own step.
  if (node != nullptr && node->Alive()) TearDown({{node, {}}}, false);
}

void SceneGraph::DestroyNow(Component* component) {
  if (component != nullptr && component->Alive()) TearDown({{{}, component}}, false);
}

void SceneGraph::RunDestructions() {
  // The test matters: TearDown calls Changed() even for an empty batch, which would force a tree
  // walk every frame.
  if (!State().destroyQueue.empty()) TearDown({}, true);
}

void SceneGraph::DestroyRoots(Scene& scene) {
  // Copied first, because KillBatch erases from the scene's roots.
  std::vector<Doomed> roots;
  for (const auto& root : scene.Roots()) roots.push_back({root.get(), {}});
  TearDown(std::move(roots), true);
}

void SceneGraph::FreeDestroyed() {
  GraphState& state = State();
  // Destructors may queue more: take the lists first.
  auto nodes = std::move(state.deadNodes);
  // Both locals are freed on return, components before nodes, when the shared lists are already
  // empty for what destructors add.
  auto components = std::move(state.deadComponents);
  state.deadNodes.clear();
  state.deadComponents.clear();
}

}  // namespace brisvane
