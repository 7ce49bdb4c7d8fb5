#include "engine/render/shapes/shape_components.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <span>

#include "engine/core/log.h"
#include "engine/render/assets/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shapes.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {

// A smooth seeded noise of about unit size per cell, -1 to 1.
float Hash(int x, int z, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>(h ^ (h >> 16)) / 4294967295.f * 2 - 1;
}

float Noise(float x, float z, int seed) {
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  float tx = x - fx, tz = z - fz;
  tx = tx * tx * (3 - 2 * tx);
  tz = tz * tz * (3 - 2 * tz);
  const float a = Hash(ix, iz, seed), b = Hash(ix + 1, iz, seed), c = Hash(ix, iz + 1, seed),
              d = Hash(ix + 1, iz + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

// Returns whether any shape gave a simpler mesh.
bool MergeInto(Mesh& into, Node& node, const glm::mat4& toRoot, Detail detail) {
  bool anySimpler = false;
  for (const auto& component : node.Components()) {
    auto* shape = dynamic_cast<ShapeBase*>(component.get());
    if (shape == nullptr) continue;
    MeshPtr simpler = detail == Detail::Coarse ? shape->Coarse()
                      : detail == Detail::Far  ? shape->Far()
                                               : nullptr;
    anySimpler = anySimpler || simpler != nullptr;
    into.Append(simpler ? *simpler : *shape->Built(), toRoot);
  }
  for (const auto& child : node.Children()) {
    const glm::mat4 local = glm::inverse(node.LocalToWorld()) * child->LocalToWorld();
    anySimpler = MergeInto(into, *child, toRoot * local, detail) || anySimpler;
  }
  return anySimpler;
}

// Below this many segments a circle's polygon strays from it by more than a hundredth of its
// radius (1 - cos(pi / 23) > 0.0093); the coarse lathe has as many.
constexpr int kCoarseSegments = 24;

// A far lathe has this many segments fewer, and three at least: a scattered piece a few pixels
// across keeps its outline and its colours, which is all that shows of it.
constexpr int kFarFewerSegments = 2;

// A chunk of scattered copies draws their far shapes where the largest copy, at the chunk's
// nearest point, spans fewer pixels in radius than this: there a far bush or tree differs from
// the fine one in the shading of a few pixels along its facets.
constexpr float kFarPixels = 24;

}  // namespace

void ShapeBase::Describe(Class<ShapeBase>& c) {
  c.Field("color", &ShapeBase::color).Field("chunkSize", &ShapeBase::chunkSize);
}

const MeshPtr& ShapeBase::Built() {
  // Made again when the one drawn has let its data go.
  if (!mesh_ || mesh_->Released()) {
    mesh_ = Build();
    // Merged shapes grew by doubling; what is kept is kept to size.
    mesh_->vertices.shrink_to_fit();
    mesh_->indices.shrink_to_fit();
  }
  return mesh_;
}

void ShapeBase::Rebuild() {
  mesh_.reset();
  revision_ = NextRevision();
  Show();
}

uint64_t ShapeBase::NextRevision() {
  static uint64_t last = 0;
  return ++last;
}

void ShapeBase::LetBuiltGo() {
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer || renderer->mesh != mesh_) mesh_.reset();
}

void ShapeBase::Show() {
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = GetNode().AddComponent<MeshRenderer>();
  if (chunkSize > 0) {
    renderer->mesh = nullptr;
    renderer->parts = Chunks();
    // The pieces hold it all, and only until the GPU has them; the whole is built again only for
    // what asks for it, such as a collider.
    for (const MeshPtr& part : renderer->parts) part->ReleaseAfterUpload();
    mesh_.reset();
  } else {
    renderer->mesh = Built();
    // Drawn from the GPU once it is there; a ray or a merge that asks for the shape builds it
    // again.
    renderer->mesh->ReleaseAfterUpload();
    if (MeshPtr coarse = BuildCoarse()) {
      coarse->ReleaseAfterUpload();
      renderer->mesh->coarse = std::move(coarse);
    }
    renderer->parts.clear();
  }
}

void ShapeBase::OnCreated() { Show(); }

std::vector<MeshPtr> ShapeBase::Chunks() {
  return Shapes::SplitByCells(*Built(), chunkSize, 0, FineChunks());
}

void BoxShape::Describe(Class<BoxShape>& c) {
  c.Base<ShapeBase>().Field("size", &BoxShape::size).Field("center", &BoxShape::center);
}

MeshPtr BoxShape::Build() const {
  MeshPtr box = Shapes::Box(size, Tint());
  if (center != glm::vec3(0)) {
    for (Vertex& v : box->vertices) v.position += center;
    box->MarkChanged();
  }
  return box;
}

void LatheShape::Describe(Class<LatheShape>& c) {
  c.Base<ShapeBase>()
      .Field("profile", &LatheShape::profile)
      .Field("segments", &LatheShape::segments);
}

MeshPtr LatheShape::Build() const { return Shapes::Lathe(profile, segments, Tint()); }

MeshPtr LatheShape::BuildCoarse() const {
  if (segments <= kCoarseSegments) return nullptr;
  return Shapes::Lathe(profile, kCoarseSegments, Tint());
}

MeshPtr LatheShape::BuildFar() const {
  const int fewer = std::max(segments - kFarFewerSegments, 3);
  if (fewer >= segments) return nullptr;
  return Shapes::Lathe(profile, fewer, Tint());
}

void ExtrudeShape::Describe(Class<ExtrudeShape>& c) {
  c.Base<ShapeBase>().Field("outline", &ExtrudeShape::outline).Field("depth", &ExtrudeShape::depth);
}

MeshPtr ExtrudeShape::Build() const { return Shapes::Extrude(outline, depth, Tint()); }

void GroundShape::Describe(Class<GroundShape>& c) {
  c.Base<ShapeBase>()
      .Field("size", &GroundShape::size)
      .Field("columns", &GroundShape::columns)
      .Field("rows", &GroundShape::rows)
      .Field("bumps", &GroundShape::bumps)
      .Field("bumpSize", &GroundShape::bumpSize)
      .Field("rise", &GroundShape::rise)
      .Field("laneWidth", &GroundShape::laneWidth)
      .Field("laneEnd", &GroundShape::laneEnd)
      .Field("laneColor", &GroundShape::laneColor)
      .Field("variation", &GroundShape::variation)
      .Field("seed", &GroundShape::seed)
      .Field("detailCenter", &GroundShape::detailCenter)
      .Field("detailRadius", &GroundShape::detailRadius)
      .Field("nearChunkSize", &GroundShape::nearChunkSize);
}

float GroundShape::Height(float x, float z) const {
  const float cell = std::max(bumpSize, 0.01f);
  float h = Noise(x / cell, z / cell, seed) * bumps;
  // Hills at the far end, rising smoothly from the middle of the field.
  const float far = std::clamp((z / (size.y * 0.5f)), 0.f, 1.f);
  h += rise * far * far * (0.6f + 0.4f * Noise(x / (cell * 3), z / (cell * 3), seed + 1));
  // The lane is flat, and its edges and its end blend into the bumps over two metres.
  if (laneWidth > 0) {
    const float side = std::clamp((std::abs(x) - laneWidth * 0.5f) / 2.f, 0.f, 1.f);
    const float end = std::clamp((z - laneEnd) / 2.f, 0.f, 1.f);
    h *= std::max(side, end);
  }
  return h;
}

void GroundShape::OnCreated() {
  ShapeBase::OnCreated();
  // Ground only takes shadows: its own would cost a pass over the largest mesh for little.
  GetComponent<MeshRenderer>()->castShadows = false;
}

namespace {

// Evenly spaced lines over [-extent/2, extent/2], every second one kept from radius off the centre
// and every fourth from twice that; the ends always stay.
std::vector<float> DetailLines(float extent, int cells, float center, float radius) {
  std::vector<float> lines;
  cells = std::max(cells, 1);
  for (int i = 0; i <= cells; ++i) {
    const float at = (static_cast<float>(i) / static_cast<float>(cells) - 0.5f) * extent;
    const float off = std::abs(at - center);
    const int every = radius <= 0 || off < radius ? 1 : off < 2 * radius ? 2 : 4;
    if (i % every == 0 || i == cells) lines.push_back(at);
  }
  return lines;
}

}  // namespace

void GroundShape::GridLines(std::vector<float>& xs, std::vector<float>& zs) const {
  xs = DetailLines(size.x, columns, detailCenter.x, detailRadius.x);
  zs = DetailLines(size.y, rows, detailCenter.y, detailRadius.y);
  // Lines at the lane's edges and where its flat shoulders end, so its colour is exact.
  if (laneWidth > 0) {
    const float half = laneWidth * 0.5f;
    std::erase_if(xs, [&](float x) { return std::abs(x) < half + 2.5f; });
    for (float x : {-half - 2, -half - 1, -half, 0.f, half, half + 1, half + 2}) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
  }
}

float GroundShape::SurfaceHeight(float x, float z) const {
  std::vector<float> xs, zs;
  GridLines(xs, zs);
  auto cell = [](const std::vector<float>& lines, float at) {
    const auto above = std::upper_bound(lines.begin(), lines.end(), at);
    return static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(above - lines.begin() - 1, 0, std::ssize(lines) - 2));
  };
  const std::size_t i = cell(xs, x), j = cell(zs, z);
  const float u = std::clamp((x - xs[i]) / (xs[i + 1] - xs[i]), 0.f, 1.f);
  const float v = std::clamp((z - zs[j]) / (zs[j + 1] - zs[j]), 0.f, 1.f);
  const float a = Height(xs[i], zs[j]), b = Height(xs[i + 1], zs[j]),
              c = Height(xs[i + 1], zs[j + 1]), d = Height(xs[i], zs[j + 1]);
  // The same diagonal as the mesh's facets: a-c on even cells, b-d on odd ones.
  if ((i + j) % 2 == 0)
    return u >= v ? a + (b - a) * u + (c - b) * v : a + (c - d) * u + (d - a) * v;
  return u + v <= 1 ? a + (b - a) * u + (d - a) * v : c + (d - c) * (1 - u) + (b - c) * (1 - v);
}

MeshPtr GroundShape::Build() const {
  const glm::vec4 base = Tint();
  const glm::vec4 lane(laneColor.r, laneColor.g, laneColor.b, laneColor.a);
  std::vector<float> xs, zs;
  GridLines(xs, zs);
  return Shapes::HeightField(
      xs, zs, [this](float x, float z) { return Height(x, z); },
      [&](float x, float z, float) {
        const float shade = 1 + variation * Hash(static_cast<int>(std::floor(x * 1.7f)),
                                                 static_cast<int>(std::floor(z * 1.3f)), seed + 7);
        const bool onLane = laneWidth > 0 && std::abs(x) < laneWidth * 0.5f && z < laneEnd;
        return glm::vec4(glm::vec3(onLane ? lane : base) * shade, 1);
      });
}

void ScatterShape::Describe(Class<ScatterShape>& c) {
  c.Base<ShapeBase>()
      .Field("piece", &ScatterShape::piece)
      .Field("ground", &ScatterShape::ground)
      .Field("count", &ScatterShape::count)
      .Field("seed", &ScatterShape::seed)
      .Field("min", &ScatterShape::min)
      .Field("max", &ScatterShape::max)
      .Field("minScale", &ScatterShape::minScale)
      .Field("maxScale", &ScatterShape::maxScale)
      .Field("tintVariation", &ScatterShape::tintVariation)
      .Field("keepOut", &ScatterShape::keepOut);
}

Shapes::ScatterSettings ScatterShape::Settings() const {
  Shapes::ScatterSettings settings;
  settings.count = count;
  settings.seed = static_cast<uint64_t>(seed);
  settings.min = min;
  settings.max = max;
  settings.minScale = minScale;
  settings.maxScale = maxScale;
  settings.tintVariation = tintVariation;
  if (GroundShape* g = ground.Get()) {
    // The ground's heights, from this node's space into the ground's and back.
    const glm::mat4 toGround = g->GetNode().WorldToLocal() * GetNode().LocalToWorld();
    const glm::mat4 fromGround = glm::inverse(toGround);
    settings.ground = [g, toGround, fromGround](float x, float z) {
      const glm::vec3 p = glm::vec3(toGround * glm::vec4(x, 0, z, 1));
      return (fromGround * glm::vec4(p.x, g->SurfaceHeight(p.x, p.z), p.z, 1)).y;
    };
  }
  if (keepOut > 0) settings.keep = [this](float x, float) { return std::abs(x) >= keepOut; };
  return settings;
}

namespace {

// The copies appended, then the shape's colour over them all, as a whole scatter has it.
void AppendCopies(Mesh& into, const Mesh& piece, std::span<const Shapes::Placement* const> copies,
                  glm::vec4 tint) {
  into.vertices.reserve(copies.size() * piece.vertices.size());
  into.indices.reserve(copies.size() * piece.indices.size());
  for (const Shapes::Placement* copy : copies) into.Append(piece, copy->matrix, copy->tint);
  if (tint != glm::vec4(1))
    for (Vertex& v : into.vertices) v.color *= tint;
  into.MarkChanged();
}

}  // namespace

MeshPtr ScatterShape::Build() const {
  if (!piece) return std::make_shared<Mesh>("Scatter");
  MeshPtr scattered = Shapes::Scatter(*MergeShapes(*piece), Settings());
  if (Tint() != glm::vec4(1)) {
    for (Vertex& v : scattered->vertices) v.color *= Tint();
    scattered->MarkChanged();
  }
  return scattered;
}

std::vector<MeshPtr> ScatterShape::Chunks() {
  if (!piece) return {};
  const MeshPtr model = MergeShapes(*piece);
  const MeshPtr far = MergeShapes(*piece, Detail::Far);
  const Bounds& box = model->GetBounds();
  // The piece's ball about the middle of its height on its axis, which each copy turns about.
  const glm::vec2 side = glm::max(glm::abs(glm::vec2(box.min.x, box.min.z)),
                                  glm::abs(glm::vec2(box.max.x, box.max.z)));
  const float reach = glm::length(glm::vec2(glm::length(side), box.Extents().y));
  const std::vector<Shapes::Placement> placements = Shapes::Strew(Settings());
  std::map<std::pair<int, int>, std::vector<const Shapes::Placement*>> cells;
  for (const Shapes::Placement& copy : placements) {
    const glm::vec3 foot(copy.matrix[3]);
    cells[{static_cast<int>(std::floor(foot.x / chunkSize)),
           static_cast<int>(std::floor(foot.z / chunkSize))}]
        .push_back(&copy);
  }
  std::vector<MeshPtr> chunks;
  chunks.reserve(cells.size());
  for (const auto& [cell, copies] : cells) {
    auto chunk = std::make_shared<Mesh>("Scatter");
    AppendCopies(*chunk, *model, copies, Tint());
    if (far) {
      auto coarse = std::make_shared<Mesh>("Scatter Far");
      AppendCopies(*coarse, *far, copies, Tint());
      coarse->ReleaseAfterUpload();
      chunk->coarse = std::move(coarse);
      for (const Shapes::Placement* copy : copies)
        chunk->coarseRadius =
            std::max(chunk->coarseRadius, reach * glm::length(glm::vec3(copy->matrix[0])));
      chunk->coarsePixels = kFarPixels;
    }
    chunks.push_back(std::move(chunk));
  }
  return chunks;
}

void ModelShape::Describe(Class<ModelShape>& c) {
  c.Base<ShapeBase>().Field("model", &ModelShape::model).Field("mesh", &ModelShape::mesh);
}

MeshPtr ModelShape::Build() const {
  auto built = std::make_shared<Mesh>(mesh);
  const std::shared_ptr<const Model> source = Model::Load(model);
  const Mesh* made = source->Find(mesh);
  if (made == nullptr) {
    Log::Missing("mesh", model + "/" + mesh);
    return built;
  }
  built->Append(*made, glm::mat4(1), Tint());
  return built;
}

void RepeatShape::Describe(Class<RepeatShape>& c) {
  c.Base<ShapeBase>()
      .Field("piece", &RepeatShape::piece)
      .Field("count", &RepeatShape::count)
      .Field("step", &RepeatShape::step);
}

MeshPtr RepeatShape::Build() const {
  if (!piece) return std::make_shared<Mesh>("Row");
  return Row(*MergeShapes(*piece));
}

MeshPtr RepeatShape::BuildCoarse() const {
  if (!piece) return nullptr;
  MeshPtr model = MergeShapes(*piece, Detail::Coarse);
  return model ? Row(*model) : nullptr;
}

MeshPtr RepeatShape::Row(const Mesh& model) const {
  auto row = std::make_shared<Mesh>("Row");
  for (int i = 0; i < count; ++i)
    row->Append(model, glm::translate(glm::mat4(1), step * static_cast<float>(i)), Tint());
  return row;
}

MeshPtr MergeShapes(Node& root, Detail detail) {
  auto merged = std::make_shared<Mesh>(root.Name());
  const bool anySimpler = MergeInto(*merged, root, glm::mat4(1), detail);
  return detail != Detail::Full && !anySimpler ? nullptr : merged;
}

}  // namespace brisvane
