#pragma once
// Static meshes merged: the renderers under a node that share a material and shadow settings
// become one mesh in the node's space (so the whole group may still move), cut into square cells
// on the node's xz plane so that a narrow view, such as the scope's, culls what it cannot see.
// Their own renderers stop drawing; rays still see their colliders.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

namespace StaticBatch {
// Merges the active renderers under root, each triangle into the cell of cellSize metres that
// holds its centre (one piece when 0); returns how many draws it saved.
int Combine(Node& root, float cellSize = 0);
}  // namespace StaticBatch

// Merges the renderers under its node before the first frame.
class StaticMerge : public Component {
 public:
  static void Describe(Class<StaticMerge>& c);
  float cellSize = 12;  // metres

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
