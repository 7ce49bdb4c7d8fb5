// Scenes::Instantiate of a node: a copy of its subtree.

#include "engine/core/log.h"
#include "engine/scene/class_info.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace brisvane {
namespace {

// Pairs are listed in visit order for the second pass in Instantiate. Both pointers are borrowed:
// the nodes keep ownership of their components.
struct ComponentPair {
  Component* copy;
  Component* original;
};

// Copies the tree's nodes and makes its components, noting each original with its copy.
std::unique_ptr<Node> CopyTree(const Node& original, CloneMap& map,
                               std::vector<ComponentPair>& components) {
  auto copy = std::make_unique<Node>(original.Name());
  map.Add(&original, copy.get());
  copy->SetTag(original.Tag());
  copy->SetLayer(original.Layer());
  copy->SetLocalPosition(original.LocalPosition());
  copy->SetLocalRotation(original.LocalRotation());
  copy->SetLocalScale(original.LocalScale());
  copy->SetActive(original.ActiveSelf());
  for (const auto& component : original.Components()) {
    const ClassInfo* info = component->GetClass();
    std::unique_ptr<Component> made = info == nullptr ? nullptr : info->Create();
    // A component with no class description, or whose Create yields nothing, is logged and left
    // out; the rest of the tree is still cloned.
    if (!made) {
      Log::Error("{}: a component of a class that cannot be made is not cloned", original.Path());
      continue;
    }
    made->SetEnabled(component->Enabled());
    Component& attached = SceneGraph::Attach(*copy, std::move(made));
    map.Add(component.get(), &attached);
    components.push_back({&attached, component.get()});
  }
  for (const auto& child : original.Children()) {
    SceneGraph::AddChild(*copy, CopyTree(*child, map, components));
  }
  return copy;
}

}  // namespace

Ref<Node> Scenes::Instantiate(const Node& original, Node* parent) {
  CloneMap map;
  std::vector<ComponentPair> components;
  std::unique_ptr<Node> copy = CopyTree(original, map, components);
  // Fields wait until the whole tree exists, since one may refer to a node or component visited
  // later. If a parent's component names its child, the child's copy is in the map only after
  // CopyTree has returned.
  for (const ComponentPair& pair : components) {
    const ClassInfo& info = *pair.original->GetClass();
    info.CopyFields(info.ObjectOf(pair.copy), info.ObjectOf(pair.original), map);
  }
  // The unique_ptr is moved away below, so this pointer keeps hold of the node under its new
  // owner.
  Node* built = copy.get();
  if (parent != nullptr) {
    SceneGraph::AddChild(*parent, std::move(copy));
  } else {
    SceneGraph::AddRoot(Current(), std::move(copy));
  }
  // Waking comes last, so the components wake with their fields filled and their node in the tree.
  SceneGraph::Awaken(*built);
  return built;
}

}  // namespace brisvane
