#pragma once
// Rays against triangles and boxes, in double precision so that a hit 120 m away is right to far
// better than a millimetre. Distances are along a unit direction, in metres.

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace brisvane {

class Mesh;

struct Ray {
  glm::dvec3 origin{0};
  glm::dvec3 direction{0, 0, 1};  // unit length
};

// An axis-aligned box.
struct Aabb {
  glm::dvec3 min{0}, max{0};
};

// The distance to a triangle seen from its front (counter-clockwise as the ray sees it), or both
// sides when asked.
std::optional<double> RayTriangle(const Ray& ray, glm::dvec3 a, glm::dvec3 b, glm::dvec3 c,
                                  bool twoSided = false);
// The distance at which the ray enters a box; none when it misses or starts inside.
std::optional<double> RayBox(const Ray& ray, glm::dvec3 min, glm::dvec3 max);
// Whether the ray, from its origin up to maxDistance, passes through or along the box, or starts
// inside it.
bool RayTouches(const Ray& ray, const Aabb& box, double maxDistance);

// A bounding-volume tree over a mesh's triangles, for the nearest hit.
class TriangleTree {
 public:
  explicit TriangleTree(const Mesh& mesh);
  struct Hit {
    double distance;
    int triangle;
    glm::dvec3 normal;  // of the face, unit, towards the ray's side
  };
  std::optional<Hit> Cast(const Ray& ray, double maxDistance, bool twoSided = false) const;
  int TriangleCount() const { return static_cast<int>(triangles_.size()); }

 private:
  // Corners as the mesh holds them, in floats, and read as doubles: the same faces in half the
  // room. A box is rounded outward to floats, so it still holds all of its faces.
  struct Triangle {
    glm::vec3 a, b, c;
    int index;
  };
  struct Node {
    glm::vec3 min, max;
    int first,
        count;  // triangles of a leaf; for an inner node count is 0 and first the right child
  };
  int Build(int first, int count);
  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
};

}  // namespace brisvane
