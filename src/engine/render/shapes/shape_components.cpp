#include "engine/render/shapes/shape_components.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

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

void MergeInto(Mesh& into, Node& node, const glm::mat4& toRoot) {
  for (const auto& component : node.Components()) {
    if (auto* shape = dynamic_cast<ShapeBase*>(component.get()))
      into.Append(*shape->Built(), toRoot);
  }
  for (const auto& child : node.Children()) {
    const glm::mat4 local = glm::inverse(node.LocalToWorld()) * child->LocalToWorld();
    MergeInto(into, *child, toRoot * local);
  }
}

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
  mesh_ = Build();
  Show();
}

void ShapeBase::Show() {
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = GetNode().AddComponent<MeshRenderer>();
  if (chunkSize > 0) {
    renderer->mesh = nullptr;
    renderer->parts = Shapes::SplitByCells(*Built(), chunkSize);
    // The pieces hold it all, and only until the GPU has them; the whole is built again only for
    // what asks for it, such as a collider.
    for (const MeshPtr& part : renderer->parts) part->ReleaseAfterUpload();
    mesh_.reset();
  } else {
    renderer->mesh = Built();
    // Drawn from the GPU once it is there; a ray or a merge that asks for the shape builds it
    // again.
    renderer->mesh->ReleaseAfterUpload();
    renderer->parts.clear();
  }
}

void ShapeBase::OnCreated() { Show(); }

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
      .Field("seed", &GroundShape::seed);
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

MeshPtr GroundShape::Build() const {
  const glm::vec4 base = Tint();
  const glm::vec4 lane(laneColor.r, laneColor.g, laneColor.b, laneColor.a);
  // Grid lines at the lane's edges and where its flat shoulders end, so its colour is exact.
  std::vector<float> xs, zs;
  const int across = std::max(columns, 1), along = std::max(rows, 1);
  for (int i = 0; i <= across; ++i) xs.push_back((static_cast<float>(i) / across - 0.5f) * size.x);
  for (int j = 0; j <= along; ++j) zs.push_back((static_cast<float>(j) / along - 0.5f) * size.y);
  if (laneWidth > 0) {
    const float half = laneWidth * 0.5f;
    std::erase_if(xs, [&](float x) { return std::abs(x) < half + 2.5f; });
    for (float x : {-half - 2, -half - 1, -half, 0.f, half, half + 1, half + 2}) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
  }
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

MeshPtr ScatterShape::Build() const {
  if (!piece) return std::make_shared<Mesh>("Scatter");
  MeshPtr model = MergeShapes(*piece);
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
      return (fromGround * glm::vec4(p.x, g->Height(p.x, p.z), p.z, 1)).y;
    };
  }
  if (keepOut > 0) settings.keep = [this](float x, float) { return std::abs(x) >= keepOut; };
  MeshPtr scattered = Shapes::Scatter(*model, settings);
  if (Tint() != glm::vec4(1)) {
    for (Vertex& v : scattered->vertices) v.color *= Tint();
    scattered->MarkChanged();
  }
  return scattered;
}

void RepeatShape::Describe(Class<RepeatShape>& c) {
  c.Base<ShapeBase>()
      .Field("piece", &RepeatShape::piece)
      .Field("count", &RepeatShape::count)
      .Field("step", &RepeatShape::step);
}

MeshPtr RepeatShape::Build() const {
  auto row = std::make_shared<Mesh>("Row");
  if (!piece) return row;
  MeshPtr model = MergeShapes(*piece);
  for (int i = 0; i < count; ++i)
    row->Append(*model, glm::translate(glm::mat4(1), step * static_cast<float>(i)), Tint());
  return row;
}

MeshPtr MergeShapes(Node& root) {
  auto merged = std::make_shared<Mesh>(root.Name());
  MergeInto(*merged, root, glm::mat4(1));
  return merged;
}

}  // namespace brisvane
