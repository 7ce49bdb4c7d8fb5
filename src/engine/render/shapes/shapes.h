#pragma once
// The shapes that models are composed of: box, lathe, extruded outline, height field and seeded
// scatter. All are flat-shaded, in the clean low-poly look: every triangle has its own normal. The
// box, lathe and extrusion share the corners of each flat face among its triangles (Weld).
// Sizes are metres; the shapes stand centred on the origin unless said otherwise.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/assets/mesh.h"

namespace brisvane::Shapes {

MeshPtr Box(glm::vec3 size, glm::vec4 color = glm::vec4(1));

// A profile of (radius, height) points, bottom to top, turned about the y axis. A point of radius 0
// closes the shape there.
MeshPtr Lathe(std::span<const glm::vec2> profile, int segments, glm::vec4 color = glm::vec4(1));

// A simple polygon in the xy plane, counter-clockwise, pushed along z from -depth/2 to depth/2 with
// both ends capped.
MeshPtr Extrude(std::span<const glm::vec2> outline, float depth, glm::vec4 color = glm::vec4(1));

// A grid in the xz plane of size.x by size.y metres and columns by rows cells, centred; the height
// and the colour of each corner come from the functions, given (x, z) in metres.
using HeightFn = std::function<float(float x, float z)>;
using ColorFn = std::function<glm::vec4(float x, float z, float height)>;
MeshPtr HeightField(glm::vec2 size, int columns, int rows, const HeightFn& height,
                    const ColorFn& color = {});
// The same over grid lines at given x and z positions, each list ascending.
MeshPtr HeightField(std::span<const float> xs, std::span<const float> zs, const HeightFn& height,
                    const ColorFn& color = {});

// Copies of a piece strewn over a rectangle of the xz plane, each turned about y, scaled and tinted
// by chance from the seed: the same seed always gives the same layout. Ground gives each copy its
// height; a copy for which Keep says false is left out.
struct ScatterSettings {
  int count = 10;
  uint64_t seed = 1;
  glm::vec2 min{-10}, max{10};
  float minScale = 1, maxScale = 1;
  float tintVariation = 0;  // each channel times 1 +- this
  HeightFn ground;
  std::function<bool(float x, float z)> keep;
};
MeshPtr Scatter(const Mesh& piece, const ScatterSettings& settings);
// Where Scatter puts each copy, in the order it appends them: the copy's matrix and tint.
struct Placement {
  glm::mat4 matrix;
  glm::vec4 tint;
};
std::vector<Placement> Strew(const ScatterSettings& settings);

// The cells of a split that are split again, finer: those that meet a point of the xz plane.
struct FineCells {
  glm::vec2 at{0};
  float size = 0;  // none when 0
};

// The triangles of a mesh in square cells of the xz plane, by their centres: big flat-spread
// meshes split so that culling can leave out what a camera does not see. Cells of fewer than
// leastInCell triangles, not worth a draw of their own, go together into one last piece. The
// cells that meet fine.at, one to four, are split again into cells of fine.size.
std::vector<MeshPtr> SplitByCells(const Mesh& mesh, float cellSize, std::size_t leastInCell = 0,
                                  const FineCells& fine = {});

// Gives every triangle its own three vertices with the face's normal.
void Flatten(Mesh& mesh);

// Makes the vertices that the GPU would take as one (the same place, uv and colour, and a normal
// that packs the same) one vertex that their triangles share: the two triangles of a flat quad,
// the fan of a disc. The triangles and their order stay, and what is drawn is the same.
void Weld(Mesh& mesh);

}  // namespace brisvane::Shapes
