#pragma once
// Keeps the far shadow map as it stands while nothing in it changes: a frame whose light is the
// one the map was last drawn with, whose casters in sight are all in it, and whose casters in it
// all stand where they were, draws nothing into it. A caster is known by its mesh, the mesh's
// version and its matrix. The casters that move from frame to frame, the shooter and the rifle,
// stand inside the near map's reach and are left out of the far map, so that the far one holds
// what stands still. So that a view which sways a little, as a scope in the hand does, keeps its
// light, the map is drawn around a ball a little larger than the view needs, held while the
// corners of the view's part that takes shadows stay inside it. A caster that comes into sight
// under the same light, as one does when a view turns or narrows a little, is drawn over the map as
// it stands, which gives the depths a fresh drawing would; one that moves or goes leaves its shadow
// where it stood, which is drawn away only once a view could see it there. The near map keeps a
// layer of its casters that stand still by one of these too.

#include <cstdint>
#include <functional>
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

  // The ball to draw the map around for a view that needs `needed` covered, the ball around the
  // `corners` of the part of its volume that takes shadows: the last one while it holds those
  // corners and is at most a fifth larger, else the needed one grown by a tenth. The corners, not
  // the needed ball, decide, as the ball reaches past them: a view that narrows as it turns, as
  // the eye's does while the scope comes up, keeps a map that still covers all it shows.
  Sphere Hold(const Sphere& needed, std::span<const glm::vec3> corners);

  // A caster in the map, and its box in the world where it was drawn.
  struct Drawn {
    uint64_t key;
    Bounds box;
  };
  enum class Change {
    None,    // the map stands as it is
    Add,     // the casters seen that it lacks are drawn over it
    Mend,    // it is also cleared and drawn again where the casters that `Went` stood
    Redraw,  // it is cleared and drawn again
  };
  // What the map drawn last needs for the casters whose shadows are `seen` among those `present`
  // in the light's view (one key each, in any order), where `seenAt` tells whether a view could
  // see the shadow of a caster standing in a box: a new light has it drawn again; under the same
  // light, a caster in it that went or moved from where a view sees its shadow has it mended
  // there, and a caster seen that it lacks is added to it. One that only went out of sight stays
  // in it, unseen, and one that went where no view sees its shadow leaves that shadow there.
  // Called once a frame, before the map is drawn.
  Change Update(const glm::mat4& light, std::span<const uint64_t> seen,
                std::span<const uint64_t> present,
                const std::function<bool(const Bounds&)>& seenAt);
  // Whether the map stands as it is for the casters seen among those present, each caster gone
  // from it counted as seen: what a map that takes every caster present, as the near map's layer
  // of those that stand still does, asks.
  bool Holds(const glm::mat4& light, std::span<const uint64_t> seen,
             std::span<const uint64_t> present);
  // The boxes where the casters stood that a map to be mended no longer holds.
  std::span<const Bounds> Went() const { return went_; }
  // Whether the map drawn last took that caster.
  bool Took(uint64_t key) const;
  // Whether a caster present now has stood as it is for fifteen frames since the one it came in,
  // or since the map was forgotten.
  bool StoodStill(uint64_t key) const;
  // Takes the map to be drawn now under that light with those casters, or those casters to be
  // drawn over it, or mended with them.
  void Drew(const glm::mat4& light, std::span<const Drawn> casters);
  void Drew(const glm::mat4& light, std::span<const uint64_t> keys);
  void Added(std::span<const Drawn> casters);
  void Mended(std::span<const Drawn> casters);
  // Forgets the map, as for a new scene or a new map.
  void Clear();

 private:
  struct Present {
    uint64_t key;
    int64_t since;  // the frame it came in
  };
  static constexpr int64_t kStillFrames = 15;
  Sphere ball_;
  glm::mat4 light_{0};
  bool drawn_ = false;
  int64_t frame_ = 0;                             // counts the frames since the map was forgotten
  std::vector<Present> present_, presentBefore_;  // by key
  std::vector<uint64_t> keys_;                    // those present, sorted
  std::vector<Drawn> drawnCasters_;               // by key
  std::vector<uint64_t> wentKeys_;                // those of `went_`, sorted
  std::vector<Bounds> went_;
};

}  // namespace brisvane
