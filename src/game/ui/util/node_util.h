#pragma once
// Two small reads and writes that screens make on nodes their templates may leave out: the
// component on a node, and switching a node on or off; both do nothing without the node.

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace brisvane::NodeUtil {

template <class T>
Ref<T> ComponentAt(const Ref<Node>& node) {
  return node ? node->GetComponent<T>() : Ref<T>();
}

inline void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace brisvane::NodeUtil
