#pragma once
// Keeps the far shadow map as it stands while nothing in it changes: a frame whose light and
// casters are those the map was last drawn with draws nothing into it. A caster is known by its
// mesh, the mesh's version and its matrix. The casters that move from frame to frame, the shooter
// and the rifle, stand inside the near map's reach and are left out of the far map, so that the
// far one holds what stands still. So that a view which sways a little, as a scope in the hand
// does, keeps its light, the map is drawn around a ball a little larger than the view needs, held
// while the view's stays inside it.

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
  static uint64_t Key(const Mesh& mesh, const glm::mat4& model);

  // The ball to draw the map around for a view that needs `needed` covered: the last one while it
  // holds the needed one and is at most a fifth larger, else the needed one grown by a tenth.
  Sphere Hold(const Sphere& needed);

  // Whether the map drawn last, under that light with those casters (one key each, in any
  // order), stands as it is; if not, the map is taken to be drawn with them now.
  bool Holds(const glm::mat4& light, std::span<const uint64_t> keys);
  // Forgets the map, as for a new scene or a new map.
  void Clear();

 private:
  Sphere ball_;
  glm::mat4 light_{0};
  bool drawn_ = false;
  std::vector<uint64_t> sorted_, drawnKeys_;  // keys, each sorted
};

}  // namespace brisvane
