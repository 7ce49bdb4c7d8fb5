/*
 * Finds components by type on a node, up its ancestors or down its subtree, and adds new ones with
 * their class description. Matching uses dynamic_cast, so asking for a base class also finds
 * derived components, and components that are no longer alive are passed over. The searches down
 * the tree share one walker that takes a callback; the Component versions simply ask their node.
 */
#pragma once
// Templates of node.h and component.h; included by both.

#include <concepts>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace brisvane {
namespace scene_detail {

// T's class description; dependent, so that class_info.h (included below) may come later.
template <class T, class Info = ClassInfo>
const Info& ClassInfoOf() {
  return Info::template Of<T>();
}

// Visits the subtree depth first, the node before its children, skipping inactive nodes (and so
// their subtrees) unless includeInactive. Stops when visit returns true.
template <class F>
bool VisitTree(const Node& node, bool includeInactive, F& visit) {
  // Tests the node's own flag only, so a caller that wants active nodes must first check the
  // ancestors of the starting node, as the methods below do.
  if (!includeInactive && !node.ActiveSelf()) return false;
  if (visit(node)) return true;
  for (const auto& child : node.Children()) {
    if (VisitTree(*child, includeInactive, visit)) return true;
  }
  return false;
}

template <class T>
T* FirstOn(const Node& node) {
  for (const auto& component : node.Components()) {
    if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && component->Alive()) {
      return match;
    }
  }
  return nullptr;
}

}  // namespace scene_detail

// The class description is set before the component is handed over, so it is in place for any code
// that attaching or refreshing sets off. The untyped overload does not set it.
template <class T>
T* Node::AddComponent() {
  static_assert(std::derived_from<T, Component>);
  auto component = std::make_unique<T>();
  component->class_ = &scene_detail::ClassInfoOf<T>();
  return static_cast<T*>(AddComponent(std::move(component)));
}

template <class T>
Ref<T> Node::GetComponent() const {
  return scene_detail::FirstOn<T>(*this);
}

template <class T>
std::vector<Ref<T>> Node::GetComponents() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && component->Alive()) {
      found.emplace_back(match);
    }
  }
  return found;
}

template <class T>
Ref<T> Node::GetComponentInParent(bool includeInactive) const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    // Skips this node but keeps climbing, since an ancestor can be active while the node below it
    // is switched off.
    if (!includeInactive && !node->ActiveInHierarchy()) continue;
    if (T* match = scene_detail::FirstOn<T>(*node)) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Node::GetComponentInChildren(bool includeInactive) const {
  // An inactive ancestor rules out the whole subtree. Checking it once here lets the walk look at
  // each node's own flag alone.
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  T* found = nullptr;
  auto visit = [&found](const Node& node) {
    // Returning true at the first match ends the walk. Without a match the last assignment was
    // null, so the result is empty.
    return (found = scene_detail::FirstOn<T>(node)) != nullptr;
  };
  scene_detail::VisitTree(*this, includeInactive, visit);
  return found;
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  if (!includeInactive && !ActiveInHierarchy()) return found;
  auto visit = [&found](const Node& node) {
    // Matches are gathered in depth-first order, a node's own before its children's; returning
    // false keeps the walk going to the end.
    for (Ref<T>& match : node.GetComponents<T>()) found.push_back(match);
    return false;
  };
  scene_detail::VisitTree(*this, includeInactive, visit);
  return found;
}

template <class T>
Ref<T> Component::GetComponent() const {
  // This and the two methods below use node_ unchecked, so they may be called only once the
  // component is attached to a node, not from its constructor.
  return node_->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return node_->GetComponentInParent<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return node_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace brisvane

#include "engine/scene/class_info.h"
