/*
 * Checks double-precision rays against triangles, boxes and triangle trees. Each distance is
 * compared with an answer reached another way: a plane equation, figures worked by hand, or a loop
 * over all of a mesh's triangles. The tree tests build a float mesh, then a tree from it, and cast
 * random rays from a fixed seed, so a failure comes back with the same rays.
 */
#include "engine/physics/ray_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/shapes/shapes.h"

namespace brisvane {
namespace {

// Distances are measured along a unit direction, so they are in the units of the positions. A zero
// direction has no unit form and must not be passed.
Ray Toward(glm::dvec3 origin, glm::dvec3 direction) { return {origin, glm::normalize(direction)}; }

TEST(RayMath, HitsAFaceAt120MetresToAMicrometre) {
  // A 4 m board facing the shooter, 120 m away, as the mesh holds it in floats.
  const glm::vec2 square[] = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
  auto board = Shapes::Extrude(square, 0.02f);
  for (Vertex& v : board->vertices) v.position.z += 120.01f;
  const TriangleTree tree(*board);
  Random random(3);
  for (int i = 0; i < 200; ++i) {
    const glm::dvec3 eye(random.Range(-1.f, 1.f), 1.6 + random.Range(-0.5f, 0.5f), 0);
    // Aims stop at 1.5 while the board reaches 2, so no ray can slip past its edge.
    const glm::dvec3 aim(random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f), 120);
    const Ray ray = Toward(eye, aim - eye);
    const auto hit = tree.Cast(ray, 500);
    ASSERT_TRUE(hit);
    // Worked in float like the shifted vertices, then widened: floats near 120 lie about 7.6e-6
    // apart, so a plain 120 could fall outside the 1e-6 tolerance.
    const double face = static_cast<double>(120.01f - 0.01f);
    const glm::dvec3 point = ray.origin + ray.direction * hit->distance;
    EXPECT_NEAR(point.z, face, 1e-6);
    // Where the line truly meets the plane of the face.
    const glm::dvec3 truth = eye + (aim - eye) * ((face - eye.z) / (aim.z - eye.z));
    EXPECT_NEAR(glm::length(point - truth), 0, 1e-6);
    EXPECT_NEAR(hit->normal.z, -1, 1e-9);
  }
}

TEST(RayMath, FacesAreSeenFromTheFrontOnlyUnlessAsked) {
  const glm::dvec3 a(-1, -1, 5), b(1, -1, 5), c(1, 1, 5);  // counter-clockwise seen from -z
  const Ray forward = Toward({0.5, -0.5, 0}, {0, 0, 1});
  const Ray backward = Toward({0.5, -0.5, 10}, {0, 0, -1});
  ASSERT_TRUE(RayTriangle(forward, a, b, c));
  EXPECT_NEAR(*RayTriangle(forward, a, b, c), 5, 1e-12);
  EXPECT_FALSE(RayTriangle(backward, a, b, c));
  EXPECT_NEAR(*RayTriangle(backward, a, b, c, true), 5, 1e-12);
  EXPECT_FALSE(RayTriangle(Toward({0, 0, 6}, {0, 0, 1}), a, b, c, true)) << "behind the start";
  // The point (-0.9, 0.9) is inside the triangle's bounding square but across the diagonal from a
  // to c, where y exceeds x.
  EXPECT_FALSE(RayTriangle(Toward({-0.9, 0.9, 0}, {0, 0, 1}), a, b, c)) << "outside the edge";
}

TEST(RayMath, Boxes) {
  // The face met first sets the distance: 9 from the front, 20 - 11 = 9 from behind, -1 + 5 = 4
  // from the side.
  const glm::dvec3 min(-1, 0, 9), max(1, 2, 11);
  struct Case {
    glm::dvec3 origin, direction;
    std::optional<double> distance;
  } cases[] = {
      {{0, 1, 0}, {0, 0, 1}, 9},
      {{0, 1, 20}, {0, 0, -1}, 9},
      {{0, 3, 0}, {0, 0, 1}, std::nullopt},   // passes over
      {{0, 1, 10}, {0, 0, 1}, std::nullopt},  // starts inside
      {{0, 1, 12}, {0, 0, 1}, std::nullopt},  // points away
      {{-5, 1, 10}, {1, 0, 0}, 4},
  };
  for (const Case& c : cases) {
    const auto got = RayBox(Toward(c.origin, c.direction), min, max);
    ASSERT_EQ(got.has_value(), c.distance.has_value()) << c.origin.z;
    if (got) EXPECT_NEAR(*got, *c.distance, 1e-12);
  }
}

TEST(RayMath, TreeFindsTheSameNearestHitAsEveryTriangle) {
  auto field = Shapes::HeightField({100, 100}, 60, 60, [](float x, float z) {
    return std::sin(x * 0.3f) * 2 + std::cos(z * 0.2f) * 3;
  });
  auto rocks = Shapes::Scatter(*Shapes::Box({1, 1, 1}),
                               {.count = 50, .seed = 9, .min = {-40, -40}, .max = {40, 40}});
  field->Append(*rocks);
  const TriangleTree tree(*field);
  Random random(11);
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    // Ground heights stay within 5 of zero, so even the flattest ray, falling 1 in every 1.73
    // travelled, drops from 12 to -5 in about 29.4, inside the reach of 40.
    const Ray ray = Toward({random.Range(-50.f, 50.f), 12, random.Range(-50.f, 50.f)},
                           {random.Range(-1.f, 1.f), -1, random.Range(-1.f, 1.f)});
    std::optional<double> brute;
    for (std::size_t k = 0; k < field->indices.size(); k += 3) {
      const auto d = RayTriangle(ray, field->vertices[field->indices[k]].position,
                                 field->vertices[field->indices[k + 1]].position,
                                 field->vertices[field->indices[k + 2]].position);
      // The loop needs the same reach as the tree, or a hit beyond 40 would count for one and not
      // the other.
      if (d && *d <= 40 && (!brute || *d < *brute)) brute = d;
    }
    const auto hit = tree.Cast(ray, 40);
    ASSERT_EQ(hit.has_value(), brute.has_value()) << i;
    if (hit) {
      EXPECT_DOUBLE_EQ(hit->distance, *brute);
      ++hits;
    }
  }
  // Agreement on misses alone would prove little, so over a third of the 300 rays must strike.
  EXPECT_GT(hits, 100);
}

}  // namespace
}  // namespace brisvane
