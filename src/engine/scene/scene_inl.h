/*
 * Searches the trees of all scene roots for components by type. Both templates walk AllRoots() in
 * its order: one stops at the first match, the other joins each root's matches.
 */
#pragma once
// Templates of scene.h.

#include "engine/scene/scene.h"

namespace brisvane::Scenes {

template <class T>
Ref<T> FindObjectOfType(bool includeInactive) {
  for (Node* root : AllRoots()) {
    if (Ref<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive) {
  std::vector<Ref<T>> found;
  for (Node* root : AllRoots()) {
    for (Ref<T>& each : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(each);
  }
  return found;
}

}  // namespace brisvane::Scenes
