#pragma once
// Keeps the shadow casters that stand still in a depth layer of their own, so that a frame
// redraws only the ones that move. A caster is known by its mesh, the mesh's version and its
// matrix; one that showed the same key in the frame before, under the same light, goes into the
// layer when it is built. The layer is built once the light has held for two frames, and holds
// while the light stays and all of its casters are still there; otherwise it is built again, or,
// while the light itself moves, every caster is drawn. So that a view which sways a little, as a
// scope in the hand does, keeps its light, the map is drawn around a ball a little larger than the
// view needs, held while the view's stays inside it.

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/assets/mesh.h"

namespace brisvane {

struct Sphere {
  glm::vec3 center{0};
  float radius = 0;
};

class ShadowCache {
 public:
  enum class Plan {
    DrawAll,  // no layer: draw every caster into the map
    Rebuild,  // draw the kept casters into the layer, copy it to the map, then the others
    Reuse,    // copy the layer to the map where the others were and are, then draw them
  };

  static uint64_t Key(const Mesh& mesh, const glm::mat4& model);

  // The ball to draw the map around for a view that needs `needed` covered: the last one while it
  // holds the needed one and is at most a fifth larger, else the needed one grown by a tenth.
  Sphere Hold(const Sphere& needed);

  // The frame's plan for the casters in the light's volume, one key each in draw order.
  Plan Next(const glm::mat4& light, std::span<const uint64_t> keys);
  // After Next: whether the layer holds the caster with that index into its keys.
  bool Kept(std::size_t caster) const { return kept_[caster] != 0; }
  // Forgets the layer and the frame before, as for a new scene or a new map.
  void Clear();

 private:
  Sphere ball_;
  glm::mat4 light_{0};
  bool any_ = false;
  int held_ = 0;  // frames the light has not moved
  bool built_ = false;
  std::vector<uint64_t> sorted_, previous_, layer_;  // keys, each sorted
  std::vector<uint8_t> kept_;
};

}  // namespace brisvane
