#pragma once
// Models composed in templates from shapes. Each shape builds its mesh once, when created, and
// hands it to the MeshRenderer on its node (adding one when there is none). Colours are per
// vertex, so one shared material serves a whole range.
//
//   <Node name="Post"><BoxShape size="0.1 1.2 0.1" color="#6b4a2b"/></Node>
//   <Node name="Stand"><LatheShape profile="0 0, 0.3 0, 0.05 1.4, 0 1.4" segments="8"/></Node>

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/shapes/shapes.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class ShapeBase : public Component {
 public:
  static void Describe(Class<ShapeBase>& c);
  Color color = Color::White();
  // Above 0: drawn in square pieces of this many metres, so that cameras cull what they miss.
  float chunkSize = 0;
  // The mesh, built at the first call (and again once the one drawn let its data go); in the node's
  // own space.
  const MeshPtr& Built();
  // Builds again after a change of fields.
  void Rebuild();
  // Unique to this shape's fields as they were last built: what was made from its mesh, such as a
  // collider's tree, is out of date once this changes.
  uint64_t Revision() const { return revision_; }
  // Lets the mesh go unless the renderer draws it, as once a collider has taken its faces; the
  // next call to Built() makes it again.
  void LetBuiltGo();
  // A mesh with fewer triangles, made anew, for where the shape is small; null when it has none.
  MeshPtr Coarse() const { return BuildCoarse(); }
  // Fewer triangles still, for a copy of a scattered piece a few pixels across, where its shape
  // need only read as the same; null when it has none.
  MeshPtr Far() const { return BuildFar(); }

 protected:
  virtual MeshPtr Build() const = 0;
  // The mesh with fewer triangles that the renderer draws where this one is small (Mesh::coarse);
  // none unless a shape has one.
  virtual MeshPtr BuildCoarse() const { return nullptr; }
  virtual MeshPtr BuildFar() const { return nullptr; }
  // The pieces drawn when chunkSize is set: by default the mesh split into cells of that size.
  virtual std::vector<MeshPtr> Chunks();
  // The chunks split again, finer; none unless a shape says so.
  virtual Shapes::FineCells FineChunks() const { return {}; }
  void OnCreated() override;
  // Hands the mesh, whole or in pieces, to the node's renderer.
  void Show();
  glm::vec4 Tint() const { return {color.r, color.g, color.b, color.a}; }

 private:
  MeshPtr mesh_;
  uint64_t revision_ = NextRevision();
  static uint64_t NextRevision();
};

class BoxShape : public ShapeBase {
 public:
  static void Describe(Class<BoxShape>& c);
  glm::vec3 size{1};
  glm::vec3 center{0};

 protected:
  MeshPtr Build() const override;
};

// Points of (radius, height), bottom to top, turned about the node's y axis.
class LatheShape : public ShapeBase {
 public:
  static void Describe(Class<LatheShape>& c);
  std::vector<glm::vec2> profile;
  int segments = 12;

 protected:
  MeshPtr Build() const override;
  MeshPtr BuildCoarse() const override;
  MeshPtr BuildFar() const override;
};

// A counter-clockwise outline in the node's xy plane, pushed along z.
class ExtrudeShape : public ShapeBase {
 public:
  static void Describe(Class<ExtrudeShape>& c);
  std::vector<glm::vec2> outline;
  float depth = 0.1f;

 protected:
  MeshPtr Build() const override;
};

// Ground: a faceted field of size.x by size.y metres with seeded bumps of `bumps` metres, hills
// that rise towards its far end by `rise` metres, and a flat lane of laneWidth metres along z
// through its middle, up to laneEnd on z when that is set. Its colour varies by `variation` from
// facet to facet.
class GroundShape : public ShapeBase {
 public:
  static void Describe(Class<GroundShape>& c);
  glm::vec2 size{100};
  int columns = 24, rows = 24;
  float bumps = 0.3f;
  float bumpSize = 8;  // metres between bumps
  float rise = 0;
  float laneWidth = 0;
  float laneEnd = 1e9f;  // metres along z in the node's space; past it, bumps and hills go on
  Color laneColor = Color::FromHex("#c9a46a");
  float variation = 0.06f;
  int seed = 1;
  // Cells keep their size within detailRadius of detailCenter (node space, on each axis), are
  // twice as large out to twice that and four times beyond, where the view is too far to tell;
  // a radius of 0 keeps them even on that axis.
  glm::vec2 detailCenter{0}, detailRadius{0};
  // Above 0: the chunks that meet detailCenter, the firing point, are split again into pieces of
  // this many metres, so that the ground which takes the shadows close by the eye ends near it.
  float nearChunkSize = 0;
  // The height at (x, z) of the node's space, the same as the mesh has at its corners.
  float Height(float x, float z) const;
  // The height of the mesh's facets at (x, z), for what stands on them.
  float SurfaceHeight(float x, float z) const;

 protected:
  MeshPtr Build() const override;
  Shapes::FineCells FineChunks() const override { return {detailCenter, nearChunkSize}; }
  void OnCreated() override;

 private:
  // The grid's lines across x and along z, each ascending.
  void GridLines(std::vector<float>& xs, std::vector<float>& zs) const;
};

// Copies of a piece (a node whose shapes, its own and its descendants', make one model; usually
// inactive) strewn by a seed over a rectangle, standing on a ground, away from its lane. In chunks,
// each copy goes whole into the chunk that holds its foot, and each chunk carries a coarse mesh of
// the piece's far shapes, drawn where its copies are a few pixels across.
class ScatterShape : public ShapeBase {
 public:
  static void Describe(Class<ScatterShape>& c);
  Ref<Node> piece;
  Ref<GroundShape> ground;
  int count = 10;
  int seed = 1;
  glm::vec2 min{-10}, max{10};
  float minScale = 1, maxScale = 1;
  float tintVariation = 0.1f;
  float keepOut = 0;  // no copy within this many metres of the ground's middle line

 protected:
  MeshPtr Build() const override;
  std::vector<MeshPtr> Chunks() override;

 private:
  Shapes::ScatterSettings Settings() const;
};

// Copies of a piece in a row: the first at the node's origin, each next one `step` further, for
// fences, posts and stands.
class RepeatShape : public ShapeBase {
 public:
  static void Describe(Class<RepeatShape>& c);
  Ref<Node> piece;
  int count = 2;
  glm::vec3 step{1, 0, 0};

 protected:
  MeshPtr Build() const override;
  MeshPtr BuildCoarse() const override;

 private:
  MeshPtr Row(const Mesh& model) const;
};

// A mesh made in a modelling tool, by its name in content/Models/<model>.gltf (see Model); for
// people, rifles and animals, which shapes cannot give.
//
//   <Node name="Chest"><ModelShape model="Shooters" mesh="Male Chest"/></Node>
class ModelShape : public ShapeBase {
 public:
  static void Describe(Class<ModelShape>& c);
  std::string model;
  std::string mesh;

 protected:
  MeshPtr Build() const override;
};

// The shapes under a node, its own included, merged in its space; at a lower detail, each shape's
// coarse (or far) mesh where it has one, or null when none has.
enum class Detail { Full, Coarse, Far };
MeshPtr MergeShapes(Node& root, Detail detail = Detail::Full);

}  // namespace brisvane
