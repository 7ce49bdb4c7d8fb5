#pragma once
// dynamic_cast for components on paths that ask it of every component they pass, such as the
// interface's walk over its tree each frame and each touch: each thread keeps, for the last
// classes it met, whether a component of that class is a T, so that a cast costs a table look-up
// instead of a search of the class's bases. Its answers are dynamic_cast's.

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace brisvane {

template <class T>
T* ComponentAs(Component* component) {
  if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
    struct Known {
      const std::type_info* type = nullptr;
      bool is = false;
    };
    thread_local std::array<Known, 64> known;
    const std::type_info* type = &typeid(*component);
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
    if (slot.type != type) slot = {type, dynamic_cast<T*>(component) != nullptr};
    return slot.is ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

// The first live T on the node: GetComponent<T>(), by ComponentAs.
template <class T>
T* ComponentOn(const Node& node) {
  for (const auto& component : node.Components()) {
    if (T* match = ComponentAs<T>(component.get()); match != nullptr && component->Alive())
      return match;
  }
  return nullptr;
}

// The first live T on the node or, failing that, on the nearest ancestor that has one, inactive
// nodes included: GetComponentInParent<T>(true), by ComponentAs.
template <class T>
T* ComponentInParent(const Node& from) {
  for (const Node* node = &from; node != nullptr; node = node->Parent()) {
    if (T* match = ComponentOn<T>(*node)) return match;
  }
  return nullptr;
}

}  // namespace brisvane
