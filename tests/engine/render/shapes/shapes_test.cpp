#include "engine/render/shapes/shapes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace brisvane {
namespace {

// Every triangle's winding (counter-clockwise from the front) agrees with its normal, and the
// normal points away from the given centre line.
void ExpectOutward(const Mesh& mesh, glm::vec3 center, glm::vec3 axisMask = glm::vec3(1)) {
  ASSERT_GT(mesh.TriangleCount(), 0);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 wound =
        glm::normalize(glm::cross(c.position - a.position, b.position - a.position));
    EXPECT_GT(glm::dot(wound, a.normal), 0.99f);
    const glm::vec3 middle = (a.position + b.position + c.position) / 3.f;
    EXPECT_GT(glm::dot(a.normal, (middle - center) * axisMask), 0) << "triangle " << i / 3;
  }
}

TEST(Shapes, ClosedShapesFaceOutward) {
  auto box = Shapes::Box({2, 4, 6});
  EXPECT_EQ(box->TriangleCount(), 12);
  EXPECT_EQ(box->GetBounds().max, glm::vec3(1, 2, 3));
  ExpectOutward(*box, glm::vec3(0));

  const glm::vec2 cylinder[] = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
  auto lathe = Shapes::Lathe(cylinder, 12);
  EXPECT_EQ(lathe->TriangleCount(), 12 * 4);  // the capping fans lose their degenerate halves
  ExpectOutward(*lathe, glm::vec3(0, 1, 0));

  // An L, which has a reflex corner that ear clipping must go round.
  const glm::vec2 ell[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  auto extrusion = Shapes::Extrude(ell, 0.5f);
  EXPECT_EQ(extrusion->TriangleCount(), 2 * 4 + 6 * 2);
  for (std::size_t i = 0; i < extrusion->vertices.size(); ++i) {
    const Vertex& v = extrusion->vertices[i];
    if (std::abs(v.normal.z) > 0.5f) EXPECT_GT(v.normal.z * v.position.z, 0);
  }
}

TEST(Shapes, HeightFieldFollowsItsFunctionAndFacesUp) {
  auto field =
      Shapes::HeightField({10, 20}, 5, 10, [](float x, float z) { return x * 0.1f + z * 0.05f; });
  EXPECT_EQ(field->TriangleCount(), 5 * 10 * 2);
  EXPECT_FLOAT_EQ(field->GetBounds().min.x, -5);
  EXPECT_FLOAT_EQ(field->GetBounds().max.z, 10);
  for (const Vertex& v : field->vertices) {
    EXPECT_NEAR(v.position.y, v.position.x * 0.1f + v.position.z * 0.05f, 1e-5f);
    EXPECT_GT(v.normal.y, 0.9f);
  }
}

TEST(Shapes, ScatterIsTheSameForTheSameSeed) {
  auto piece = Shapes::Box({1, 1, 1});
  Shapes::ScatterSettings settings;
  settings.count = 20;
  settings.seed = 7;
  settings.minScale = 0.5f;
  settings.maxScale = 2;
  settings.ground = [](float, float) { return 3.f; };
  settings.keep = [](float x, float) { return x > 0; };
  auto a = Shapes::Scatter(*piece, settings), b = Shapes::Scatter(*piece, settings);
  ASSERT_EQ(a->vertices.size(), b->vertices.size());
  for (std::size_t i = 0; i < a->vertices.size(); ++i)
    EXPECT_EQ(a->vertices[i].position, b->vertices[i].position);
  EXPECT_GT(a->TriangleCount(), 0);
  EXPECT_LT(a->TriangleCount(), 20 * 12) << "copies on the left were left out";
  EXPECT_GT(a->GetBounds().min.x, -1.5f);
  EXPECT_GT(a->GetBounds().min.y, 3 - 1.01f);
  settings.seed = 8;
  auto c = Shapes::Scatter(*piece, settings);
  EXPECT_NE(c->vertices.front().position, a->vertices.front().position);
}

// The solids share what the GPU would take as one vertex and nothing else: a face's corners. Every
// triangle packs to the same three vertices as it would with vertices of its own, in the same
// order.
TEST(Shapes, SolidsShareOnlyVerticesThatPackTheSame) {
  const glm::vec2 cone[] = {{0, 0}, {1, 0}, {0, 2}};
  const glm::vec2 ell[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  struct Case {
    MeshPtr mesh;
    std::size_t shared;  // its vertices
  } cases[] = {
      {Shapes::Box({1, 2, 3}), 6 * 4},
      // The disc's fan shares its centre and rim; the sloped sides keep a normal a triangle.
      {Shapes::Lathe(cone, 8), 1 + 8 + 8 * 3},
      {Shapes::Extrude(ell, 0.5f), 2 * 6 + 6 * 4},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    Mesh& mesh = *cases[k].mesh;
    EXPECT_EQ(mesh.vertices.size(), cases[k].shared) << "case " << k;
    Mesh own;
    own.Append(mesh);
    Shapes::Flatten(own);
    ASSERT_EQ(own.vertices.size(), mesh.indices.size());
    Mesh welded;
    welded.Append(own);
    Shapes::Weld(welded);
    EXPECT_EQ(welded.vertices.size(), cases[k].shared) << "case " << k;
    for (const Mesh* shared : {&mesh, &welded}) {
      for (std::size_t i = 0; i < own.indices.size(); ++i) {
        const PackedVertex was = PackedVertex::From(own.vertices[own.indices[i]]);
        const PackedVertex is = PackedVertex::From(shared->vertices[shared->indices[i]]);
        // As the GPU reads them: -0 is 0.
        EXPECT_TRUE(was.position == is.position && was.normal == is.normal && was.uv == is.uv &&
                    std::memcmp(was.color, is.color, sizeof was.color) == 0)
            << "case " << k << ", index " << i;
      }
    }
  }
  // Corners that differ in colour stay apart.
  auto two = Shapes::Box({1, 1, 1});
  two->Append(*Shapes::Box({1, 1, 1}, glm::vec4(0.5f, 1, 1, 1)));
  Shapes::Flatten(*two);
  Shapes::Weld(*two);
  EXPECT_EQ(two->vertices.size(), 2u * 6 * 4);
}

}  // namespace
}  // namespace brisvane

namespace brisvane {
namespace {
TEST(Shapes, SplitByCellsKeepsEveryTriangle) {
  // A field of 5 m squares from -50 to 50, in cells of 30 m from the origin: 4 by 4 of them.
  auto field = Shapes::HeightField({100, 100}, 20, 20, {});
  struct Case {
    Shapes::FineCells fine;
    std::size_t parts, fineParts;  // fine ones: no wider than 10 m and a square
  } cases[] = {
      {{}, 16, 0},
      {{{0, 0}, 10}, 12 + 36, 36},     // the four cells round the origin, in 10 m
      {{{15, -45}, 10}, 15 + 6, 6},    // the one cell that holds it, which the field fills 30 by 20
      {{{-30, 10}, 10}, 14 + 15, 15},  // the two either side of the edge it lies on, 50 by 30
  };
  for (const Case& c : cases) {
    const std::vector<MeshPtr> parts = Shapes::SplitByCells(*field, 30, 0, c.fine);
    int triangles = 0;
    std::size_t fine = 0;
    for (const MeshPtr& part : parts) {
      triangles += part->TriangleCount();
      const glm::vec3 size = part->GetBounds().max - part->GetBounds().min;
      EXPECT_LE(std::max(size.x, size.z), 30 + 5.01f);
      fine += std::max(size.x, size.z) <= 10 + 5.01f;
    }
    EXPECT_EQ(triangles, field->TriangleCount());
    EXPECT_EQ(parts.size(), c.parts) << c.fine.at.x << " " << c.fine.at.y;
    EXPECT_EQ(fine, c.fineParts) << c.fine.at.x << " " << c.fine.at.y;
  }
}
}  // namespace
}  // namespace brisvane
