/*
 * Intersects rays with triangles, boxes and whole meshes. TriangleTree copies a mesh's corners and
 * splits them into nested boxes; Cast then walks down only the boxes the ray touches and runs
 * RayTriangle on the faces in the leaves. Results are multiples of the ray's direction, so they
 * are distances only while that direction has unit length.
 */
#include "engine/physics/ray_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/assets/mesh.h"

namespace brisvane {

std::optional<double> RayTriangle(const Ray& ray, glm::dvec3 a, glm::dvec3 b, glm::dvec3 c,
                                  bool twoSided) {
  // Moller and Trumbore. In this left-handed space a front face, counter-clockwise as seen, has
  // its normal along cross(c - a, b - a), so the ray runs against that normal.
  const glm::dvec3 e1 = b - a, e2 = c - a;
  const glm::dvec3 p = glm::cross(ray.direction, e2);
  // Equals dot(normal, ray.direction), so it is negative for a front face. Dividing by the signed
  // value makes u, v and t come out alike for both sides.
  const double det = glm::dot(e1, p);
  const glm::dvec3 normal = glm::cross(e2, e1);
  if (!twoSided && glm::dot(normal, ray.direction) >= 0) return std::nullopt;
  // Guards the division against edge-on rays and triangles without area; it is no tolerance for
  // near misses.
  if (std::abs(det) < 1e-300) return std::nullopt;
  const double inverse = 1.0 / det;
  const glm::dvec3 s = ray.origin - a;
  // u and v are the weights of b and c at the hit. With a (0,0,0), b (1,0,0), c (0,1,0) and a ray
  // from (0.25,0.25,-2) along +z, det is -1, u and v are 0.25 and t is 2. Points on an edge count,
  // as does t of 0.
  const double u = glm::dot(s, p) * inverse;
  if (u < 0 || u > 1) return std::nullopt;
  const glm::dvec3 q = glm::cross(s, e1);
  const double v = glm::dot(ray.direction, q) * inverse;
  if (v < 0 || u + v > 1) return std::nullopt;
  const double t = glm::dot(e2, q) * inverse;
  if (t < 0) return std::nullopt;
  return t;
}

std::optional<double> RayBox(const Ray& ray, glm::dvec3 min, glm::dvec3 max) {
  double enter = -std::numeric_limits<double>::infinity();
  double leave = std::numeric_limits<double>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const double o = ray.origin[axis], d = ray.direction[axis];
    // Dividing by zero would give NaN for an origin lying on a side, so a ray parallel to the
    // sides is settled by its origin alone.
    if (d == 0) {
      if (o < min[axis] || o > max[axis]) return std::nullopt;
      continue;
    }
    double t0 = (min[axis] - o) / d, t1 = (max[axis] - o) / d;
    // Going towards negative, the ray meets the max side first.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    // The box is hit only where the spans of all three axes overlap. For a box from -1 to 1 and a
    // ray from (-3,0,0) along +x, the x span is 2 to 4 and the result is 2.
    if (enter > leave) return std::nullopt;
  }
  if (enter < 0) return std::nullopt;  // behind, or the ray starts inside
  return enter;
}

namespace {

// Whether the ray passes through a box before maxDistance, starting inside counting.
bool Touches(const Ray& ray, glm::dvec3 min, glm::dvec3 max, double maxDistance) {
  // Starting from the span 0 to maxDistance clips the ray itself, so a start inside passes and a
  // box beyond the limit fails.
  double enter = 0, leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const double o = ray.origin[axis], d = ray.direction[axis];
    if (d == 0) {
      if (o < min[axis] || o > max[axis]) return false;
      continue;
    }
    double t0 = (min[axis] - o) / d, t1 = (max[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

// A corner of a box in floats, rounded towards `away` so that the float box holds the double one.
glm::vec3 Outward(glm::dvec3 p, float away) {
  // The conversion rounds to the nearest float, which may fall inside the box; one step outward
  // then makes up for it.
  glm::vec3 r(p);
  for (int axis = 0; axis < 3; ++axis) {
    const bool inside = away > 0 ? double(r[axis]) < p[axis] : double(r[axis]) > p[axis];
    if (inside) r[axis] = std::nextafter(r[axis], away);
  }
  return r;
}

}  // namespace

bool RayTouches(const Ray& ray, const Aabb& box, double maxDistance) {
  return Touches(ray, box.min, box.max, maxDistance);
}

TriangleTree::TriangleTree(const Mesh& mesh) {
  triangles_.reserve(mesh.indices.size() / 3);
  // One or two indices left over at the end are ignored. The number i / 3 is stored because Build
  // reorders the triangles.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    triangles_.push_back({mesh.vertices[mesh.indices[i]].position,
                          mesh.vertices[mesh.indices[i + 1]].position,
                          mesh.vertices[mesh.indices[i + 2]].position, static_cast<int>(i / 3)});
  }
  if (!triangles_.empty()) Build(0, static_cast<int>(triangles_.size()));
}

int TriangleTree::Build(int first, int count) {
  // Held as an index, not a reference, since the recursive calls grow nodes_ and may move it.
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back({});
  glm::dvec3 min(std::numeric_limits<double>::infinity()), max(-min);
  for (int i = first; i < first + count; ++i) {
    for (const glm::vec3& p : {triangles_[i].a, triangles_[i].b, triangles_[i].c}) {
      min = glm::min(min, glm::dvec3(p));
      max = glm::max(max, glm::dvec3(p));
    }
  }
  // A little room, so that faces lying in a box's side are not lost to rounding.
  const glm::dvec3 pad = (max - min) * 1e-9 + 1e-9;
  nodes_[index].min = Outward(min - pad, -std::numeric_limits<float>::infinity());
  nodes_[index].max = Outward(max + pad, std::numeric_limits<float>::infinity());
  if (count <= 4) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  const glm::dvec3 size = max - min;
  // Splits along the longest side; a tie goes to x, then y.
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  const auto begin = triangles_.begin() + first, middle = begin + count / 2, end = begin + count;
  // Only the halves matter, not the order within them. Splitting by count keeps the depth
  // logarithmic even when all centres coincide. The corner sum is three times the centre, which
  // orders the same.
  std::nth_element(begin, middle, end, [axis](const Triangle& l, const Triangle& r) {
    return double(l.a[axis]) + l.b[axis] + l.c[axis] < double(r.a[axis]) + r.b[axis] + r.c[axis];
  });
  // The left half must be built first: it lands at index + 1, where Cast looks for it. Ten
  // triangles give root 0, left child 1 with leaves 2 and 3, and right child 4, which goes into
  // the root's first.
  Build(first, count / 2);
  const int right = Build(first + count / 2, count - count / 2);
  nodes_[index].first = right;
  nodes_[index].count = 0;
  return index;
}

std::optional<TriangleTree::Hit> TriangleTree::Cast(const Ray& ray, double maxDistance,
                                                    bool twoSided) const {
  std::optional<Hit> best;
  if (nodes_.empty()) return best;
  // One path down leaves at most one waiting node per level, and halving an int count takes fewer
  // than 32 levels.
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    // Boxes that begin beyond the best hit so far are skipped, so the order of visits affects the
    // speed but not the nearest distance.
    const double reach = best ? best->distance : maxDistance;
    if (!Touches(ray, node.min, node.max, reach)) continue;
    if (node.count == 0) {
      const int left = static_cast<int>(&node - nodes_.data()) + 1;
      if (top + 2 > 64) continue;
      stack[top++] = node.first;
      stack[top++] = left;
      continue;
    }
    for (int i = node.first; i < node.first + node.count; ++i) {
      const Triangle& t = triangles_[i];
      const glm::dvec3 a(t.a), b(t.b), c(t.c);
      const auto distance = RayTriangle(ray, a, b, c, twoSided);
      if (!distance || *distance > reach || (best && *distance >= best->distance)) continue;
      glm::dvec3 normal = glm::normalize(glm::cross(c - a, b - a));
      // Can only turn the normal for a two-sided cast, as RayTriangle drops back faces otherwise.
      if (glm::dot(normal, ray.direction) > 0) normal = -normal;
      best = Hit{*distance, t.index, normal};
    }
  }
  return best;
}

}  // namespace brisvane
