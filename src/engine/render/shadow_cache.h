#pragma once
// Keeps the shadow casters that stand still in a depth layer of their own, so that a frame
// redraws only the ones that move. A caster is known by its mesh, the mesh's version and its
// matrix; one that showed the same key in the frame before, under the same light, goes into the
// layer when it is built. The layer holds while the light stays and all of its casters are still
// there; otherwise it is built again, or, while the light itself moves, every caster is drawn.

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/assets/mesh.h"

namespace brisvane {

class ShadowCache {
 public:
  enum class Plan {
    DrawAll,  // no layer: draw every caster into the map
    Rebuild,  // draw the kept casters into the layer, copy it to the map, then the others
    Reuse,    // copy the layer to the map where the others were and are, then draw them
  };

  static uint64_t Key(const Mesh& mesh, const glm::mat4& model);

  // The frame's plan for the casters in the light's volume, one key each in draw order.
  Plan Next(const glm::mat4& light, std::span<const uint64_t> keys);
  // After Next: whether the layer holds the caster with that index into its keys.
  bool Kept(std::size_t caster) const { return kept_[caster] != 0; }
  // Forgets the layer and the frame before, as for a new scene or a new map.
  void Clear();

 private:
  glm::mat4 light_{0};
  bool any_ = false;
  bool built_ = false;
  std::vector<uint64_t> sorted_, previous_, layer_;  // keys, each sorted
  std::vector<uint8_t> kept_;
};

}  // namespace brisvane
