/*
 * Builds meshes from boxes, profiles, outlines, height functions and scattered copies, and reworks
 * finished ones. Box, Lathe, Extrude and HeightField append through Triangle, which gives each
 * triangle three vertices of its own and skips those without area. Box, Lathe and Extrude then
 * weld the corners within flat faces, while HeightField and Scatter only mark the mesh changed.
 * Scatter takes its layout from Strew and appends the piece once for each placement. SplitByCells
 * leaves its input alone and returns new meshes; Flatten and Weld rewrite the mesh they are given.
 */
#include "engine/render/shapes/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string_view>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/random.h"

namespace brisvane::Shapes {

namespace {

// Appends a triangle counter-clockwise from the front, with its face normal.
void Triangle(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
  // The operands stand as (c - a) x (b - a), so the normal points to the side the winding faces:
  // the box's first face, with a at (h, -h, -h), b at (h, h, -h) and c at (-h, h, -h), gives -z.
  // Swapping them flips every normal inward.
  const glm::vec3 cross = glm::cross(c - a, b - a);
  const float length = glm::length(cross);
  // Corners that coincide or lie in a line give no normal to divide by. Lathe counts on this:
  // where one radius is 0, half of the quad vanishes here.
  if (length <= 0) return;
  const glm::vec3 n = cross / length;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // Texture coordinates in metres, projected along the axis the face looks down.
  const glm::vec3 m = glm::abs(n);
  // The sign flips keep u running to the right for a viewer in front of the face, so opposite
  // faces do not show a texture mirrored. On a tie z wins over y, and y over x.
  auto uv = [&](glm::vec3 p) {
    if (m.z >= m.x && m.z >= m.y) return glm::vec2(n.z < 0 ? p.x : -p.x, p.y);
    if (m.y >= m.x) return glm::vec2(p.x, n.y > 0 ? p.z : -p.z);
    return glm::vec2(n.x > 0 ? p.z : -p.z, p.y);
  };
  for (glm::vec3 p : {a, b, c}) mesh.vertices.push_back({p, n, uv(p), color});
  mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

void Quad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
  Triangle(mesh, a, b, c, color);
  Triangle(mesh, a, c, d, color);
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The unit
// square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 and returns 1.
float SignedArea(std::span<const glm::vec2> polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Holds only for a counter-clockwise a, b, c, which the caller's reflex test ensures. A point on
// an edge counts as inside, so a corner touching a candidate ear blocks it.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
  };
  return side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon: index triples into it.
std::vector<std::array<int, 3>> Triangulate(std::span<const glm::vec2> polygon) {
  std::vector<int> open(polygon.size());
  for (std::size_t i = 0; i < open.size(); ++i) open[i] = static_cast<int>(i);
  std::vector<std::array<int, 3>> out;
  // Each pass clips one corner or leaves the loop, so the guard is only a backstop: 33 passes for
  // 5 points, where 2 suffice.
  std::size_t guard = open.size() * open.size() + 8;
  while (open.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < open.size(); ++i) {
      const int ia = open[(i + open.size() - 1) % open.size()], ib = open[i],
                ic = open[(i + 1) % open.size()];
      const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) continue;  // reflex
      bool ear = true;
      for (int other : open) {
        if (other != ia && other != ib && other != ic && InTriangle(polygon[other], a, b, c)) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.push_back({ia, ib, ic});
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: what is left is dropped
  }
  if (open.size() == 3) out.push_back({open[0], open[1], open[2]});
  return out;
}

MeshPtr Finish(MeshPtr mesh) {
  mesh->MarkChanged();
  return mesh;
}

// For the solids, whose flat faces have corners that the GPU would take as one: what merges and
// scatters them copies them shared.
MeshPtr Welded(MeshPtr mesh) {
  Weld(*mesh);
  // Weld returns without marking the mesh when nothing merges, so Finish marks it in either case.
  return Finish(std::move(mesh));
}

}  // namespace

MeshPtr Box(glm::vec3 size, glm::vec4 color) {
  auto mesh = std::make_shared<Mesh>("Box");
  const glm::vec3 h = size * 0.5f;
  auto p = [&](int x, int y, int z) {
    return glm::vec3(x ? h.x : -h.x, y ? h.y : -h.y, z ? h.z : -h.z);
  };
  // Each face counter-clockwise as seen from outside.
  Quad(*mesh, p(1, 0, 0), p(1, 1, 0), p(0, 1, 0), p(0, 0, 0), color);  // -z
  Quad(*mesh, p(0, 0, 1), p(0, 1, 1), p(1, 1, 1), p(1, 0, 1), color);  // +z
  Quad(*mesh, p(0, 0, 0), p(0, 1, 0), p(0, 1, 1), p(0, 0, 1), color);  // -x
  Quad(*mesh, p(1, 0, 1), p(1, 1, 1), p(1, 1, 0), p(1, 0, 0), color);  // +x
  Quad(*mesh, p(1, 1, 0), p(1, 1, 1), p(0, 1, 1), p(0, 1, 0), color);  // +y
  Quad(*mesh, p(1, 0, 1), p(1, 0, 0), p(0, 0, 0), p(0, 0, 1), color);  // -y
  return Welded(mesh);
}

// Each pair of neighbouring profile points makes a ring of quads. With 8 segments, (0,0), (1,0),
// (1,2), (0,2) gives 8 triangles for the bottom disc, 16 for the wall and 8 for the top. Fewer
// than two points give an empty mesh, and a pair lying wholly on the axis adds nothing.
MeshPtr Lathe(std::span<const glm::vec2> profile, int segments, glm::vec4 color) {
  auto mesh = std::make_shared<Mesh>("Lathe");
  segments = std::max(segments, 3);
  auto at = [&](glm::vec2 point, int step) {
    // The modulo brings the last step back to angle 0 itself, so the seam's corners equal the
    // first ones exactly; the sine of a rounded 2 pi would not be 0.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step % segments) /
                        static_cast<float>(segments);
    return glm::vec3(std::cos(angle) * point.x, point.y, std::sin(angle) * point.x);
  };
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 a = at(profile[i], s), b = at(profile[i], s + 1);
      const glm::vec3 c = at(profile[i + 1], s + 1), d = at(profile[i + 1], s);
      // Seen from outside, going round from +x towards +z runs to the right.
      if (profile[i].x > 0 || profile[i + 1].x > 0) Quad(*mesh, a, b, c, d, color);
    }
  }
  return Welded(mesh);
}

MeshPtr Extrude(std::span<const glm::vec2> outline, float depth, glm::vec4 color) {
  auto mesh = std::make_shared<Mesh>("Extrusion");
  if (outline.size() < 3) return Finish(mesh);
  std::vector<glm::vec2> polygon(outline.begin(), outline.end());
  // Triangulate and the side walls both need counter-clockwise order, so a clockwise outline is
  // reversed in the copy. Without this a convex one would yield no ears and its walls would face
  // inward.
  if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  const float front = -depth * 0.5f, back = depth * 0.5f;
  for (const auto& [a, b, c] : Triangulate(polygon)) {
    // The front cap faces -z, the viewer's side when looking along +z.
    Triangle(*mesh, {polygon[a], front}, {polygon[b], front}, {polygon[c], front}, color);
    Triangle(*mesh, {polygon[a], back}, {polygon[c], back}, {polygon[b], back}, color);
  }
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    Quad(*mesh, {a, front}, {a, back}, {b, back}, {b, front}, color);
  }
  return Welded(mesh);
}

MeshPtr HeightField(glm::vec2 size, int columns, int rows, const HeightFn& height,
                    const ColorFn& color) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  std::vector<float> xs, zs;
  for (int i = 0; i <= columns; ++i)
    xs.push_back((static_cast<float>(i) / columns - 0.5f) * size.x);
  for (int j = 0; j <= rows; ++j) zs.push_back((static_cast<float>(j) / rows - 0.5f) * size.y);
  return HeightField(xs, zs, height, color);
}

MeshPtr HeightField(std::span<const float> xs, std::span<const float> zs, const HeightFn& height,
                    const ColorFn& color) {
  auto mesh = std::make_shared<Mesh>("HeightField");
  auto corner = [&](std::size_t i, std::size_t j) {
    // An inner corner is computed again by each of the four cells round it, so height must give
    // the same answer each time or the surface cracks.
    return glm::vec3(xs[i], height ? height(xs[i], zs[j]) : 0.f, zs[j]);
  };
  // One colour for a whole triangle, taken at its centroid rather than at the corners; white
  // without a function.
  auto tint = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 m = (a + b + c) / 3.f;
    return color ? color(m.x, m.z, m.y) : glm::vec4(1);
  };
  for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      // Going a, b, c, d faces the triangles up, provided both lists ascend; one descending list
      // would turn the ground over.
      const glm::vec3 a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1),
                      d = corner(i, j + 1);
      // Alternate the diagonal so that the facets do not all lean one way.
      if ((i + j) % 2 == 0) {
        Triangle(*mesh, a, b, c, tint(a, b, c));
        Triangle(*mesh, a, c, d, tint(a, c, d));
      } else {
        Triangle(*mesh, a, b, d, tint(a, b, d));
        Triangle(*mesh, b, c, d, tint(b, c, d));
      }
    }
  }
  return Finish(mesh);
}

std::vector<Placement> Strew(const ScatterSettings& settings) {
  std::vector<Placement> placements;
  placements.reserve(static_cast<std::size_t>(std::max(settings.count, 0)));
  Random random(settings.seed);
  for (int k = 0; k < settings.count; ++k) {
    // All draws for a copy happen before keep is asked, so refusing one copy leaves the others
    // where they were. Adding, removing or reordering a draw changes the layouts that seeds give.
    const float x = random.Range(settings.min.x, settings.max.x);
    const float z = random.Range(settings.min.y, settings.max.y);
    const float turn = random.Range(0.f, 360.f);
    const float scale = random.Range(settings.minScale, settings.maxScale);
    glm::vec4 tint(1);
    for (int c = 0; c < 3; ++c)
      tint[c] = 1 + random.Range(-settings.tintVariation, settings.tintVariation);
    if (settings.keep && !settings.keep(x, z)) continue;
    const float y = settings.ground ? settings.ground(x, z) : 0.f;
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(x, y, z));
    m = glm::rotate(m, glm::radians(turn), glm::vec3(0, 1, 0));
    m = glm::scale(m, glm::vec3(scale));
    placements.push_back({m, tint});
  }
  return placements;
}

MeshPtr Scatter(const Mesh& piece, const ScatterSettings& settings) {
  auto mesh = std::make_shared<Mesh>("Scatter");
  const std::vector<Placement> placements = Strew(settings);
  mesh->vertices.reserve(placements.size() * piece.vertices.size());
  mesh->indices.reserve(placements.size() * piece.indices.size());
  for (const Placement& copy : placements) mesh->Append(piece, copy.matrix, copy.tint);
  return Finish(mesh);
}

std::vector<MeshPtr> SplitByCells(const Mesh& mesh, float cellSize, std::size_t leastInCell,
                                  const FineCells& fine) {
  // Each cell's triangles first, then its mesh made to size with one remap shared by all cells:
  // splitting a large ground costs little beyond the pieces themselves. A cell is known by its
  // level (0 plain, 1 fine, 2 the sparse piece) and its place in that level's grid.
  std::map<std::array<int, 3>, std::vector<uint32_t>> cells;  // each triangle's first index
  // Both borders count, so with cells of 12 m a point at x = 12 meets cells 0 and 1, and one on a
  // grid corner meets four.
  auto meets = [&](int cell, float at) {
    return static_cast<float>(cell) * cellSize <= at &&
           at <= static_cast<float>(cell + 1) * cellSize;
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3 centre =
        (mesh.vertices[mesh.indices[i]].position + mesh.vertices[mesh.indices[i + 1]].position +
         mesh.vertices[mesh.indices[i + 2]].position) /
        3.f;
    // This needs floor, not a bare cast: a cast would take -3 / 12 and 3 / 12 both to cell 0,
    // doubling the width of the cells beside the axes.
    const int x = static_cast<int>(std::floor(centre.x / cellSize)),
              z = static_cast<int>(std::floor(centre.z / cellSize));
    if (fine.size > 0 && meets(x, fine.at.x) && meets(z, fine.at.y)) {
      cells[{1, static_cast<int>(std::floor(centre.x / fine.size)),
             static_cast<int>(std::floor(centre.z / fine.size))}]
          .push_back(static_cast<uint32_t>(i));
    } else {
      cells[{0, x, z}].push_back(static_cast<uint32_t>(i));
    }
  }
  std::vector<uint32_t> sparse;
  std::erase_if(cells, [&](const auto& cell) {
    if (cell.second.size() >= leastInCell) return false;
    sparse.insert(sparse.end(), cell.second.begin(), cell.second.end());
    return true;
  });
  // Added after the sweep, so this piece stays however few triangles it has, and its leading 2
  // sorts it last. With leastInCell 0 no cell is swept and there is no such piece.
  if (!sparse.empty()) cells[{2, 0, 0}] = std::move(sparse);
  constexpr uint32_t kNone = UINT32_MAX;
  std::vector<uint32_t> remap(mesh.vertices.size(), kNone);
  std::vector<MeshPtr> out;
  out.reserve(cells.size());
  for (const auto& [key, triangles] : cells) {
    auto cell = std::make_shared<Mesh>(mesh.Name());
    cell->vertices.reserve(triangles.size() * 3);
    cell->indices.reserve(triangles.size() * 3);
    for (const uint32_t first : triangles) {
      for (uint32_t k = 0; k < 3; ++k) {
        // A vertex gets its new index on first use in this cell: triangles (5, 9, 2) and (2, 9, 4)
        // become (0, 1, 2) and (2, 1, 3) with four vertices.
        uint32_t& to = remap[mesh.indices[first + k]];
        if (to == kNone) {
          to = static_cast<uint32_t>(cell->vertices.size());
          cell->vertices.push_back(mesh.vertices[mesh.indices[first + k]]);
        }
        cell->indices.push_back(to);
      }
    }
    // Only the entries this cell touched are reset; left alone, they would hand the next cell
    // indices into this one's vertices. Clearing the whole table would cost its full length for
    // every cell.
    for (const uint32_t first : triangles)
      for (uint32_t k = 0; k < 3; ++k) remap[mesh.indices[first + k]] = kNone;
    cell->vertices.shrink_to_fit();  // shared vertices leave room
    cell->MarkChanged();
    out.push_back(cell);
  }
  return out;
}

void Flatten(Mesh& mesh) {
  Mesh flat;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(mesh.indices.size());
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vertex a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
           c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 cross = glm::cross(c.position - a.position, b.position - a.position);
    const float length = glm::length(cross);
    // A triangle without area stays, with an upward normal, so the count and order of triangles do
    // not change.
    const glm::vec3 n = length > 0 ? cross / length : glm::vec3(0, 1, 0);
    a.normal = b.normal = c.normal = n;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
  }
  mesh.vertices = std::move(vertices);
  mesh.indices = std::move(indices);
  mesh.MarkChanged();
}

void Weld(Mesh& mesh) {
  // Keyed by the packed vertex's bytes, which have no padding.
  std::unordered_map<std::string_view, uint32_t> first;
  // The keys below are views into this array, so it has its full size from the start and must not
  // grow while the map is in use.
  std::vector<PackedVertex> packed(mesh.vertices.size());
  first.reserve(mesh.vertices.size());
  std::vector<uint32_t> remap(mesh.vertices.size());
  std::vector<Vertex> kept;
  kept.reserve(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    packed[i] = PackedVertex::From(mesh.vertices[i]);
    // -0 and 0 are one place: a lathe's axis has both, as cos(a) * 0.
    packed[i].position += 0.f;
    packed[i].uv += 0.f;
    const std::string_view key(reinterpret_cast<const char*>(&packed[i]), sizeof(PackedVertex));
    const auto [at, added] = first.try_emplace(key, static_cast<uint32_t>(kept.size()));
    // The first vertex of each kind is kept, unpacked. A quad's a, b, c, a, c, d leaves a, b, c, d
    // and turns indices 0 to 5 into 0, 1, 2, 0, 2, 3.
    if (added) kept.push_back(mesh.vertices[i]);
    remap[i] = at->second;
  }
  if (kept.size() == mesh.vertices.size()) return;
  for (uint32_t& index : mesh.indices) index = remap[index];
  kept.shrink_to_fit();
  mesh.vertices = std::move(kept);
  mesh.MarkChanged();
}

}  // namespace brisvane::Shapes
