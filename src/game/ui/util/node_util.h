#pragma once
// Small reads and writes that screens make on nodes their templates may leave out: the component
// on a node or at a path below one, and switching a node on or off; all do nothing without the
// node.

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace brisvane::NodeUtil {

template <class T>
Ref<T> ComponentAt(const Ref<Node>& node) {
  return node ? node->GetComponent<T>() : Ref<T>();
}

template <class T>
Ref<T> Under(const Node& node, std::string_view path) {
  return ComponentAt<T>(node.Find(path));
}

inline void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace brisvane::NodeUtil
