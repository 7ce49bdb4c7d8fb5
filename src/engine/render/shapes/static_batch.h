#pragma once
// Static meshes merged: the renderers under a node that share a material and shadow settings
// become one mesh, drawn once, in the node's space (so the whole group may still move). Their own
// renderers stop drawing; rays still see their colliders.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

namespace StaticBatch {
// Merges the active renderers under root; returns how many draws it saved.
int Combine(Node& root);
}  // namespace StaticBatch

// Merges the renderers under its node before the first frame.
class StaticMerge : public Component {
 public:
  static void Describe(Class<StaticMerge>&) {}

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
