#include "engine/render/assets/mesh.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <glm/gtc/packing.hpp>
#include <mutex>

#include "engine/render/gpu_garbage.h"

namespace brisvane {

namespace {
std::mutex garbageLock;
// Resources held by statics die during the program's exit, after this file's own statics would:
// the queue is never destroyed, so that they can still queue their names.
GpuGarbage::Names& garbage = *new GpuGarbage::Names;
std::atomic<uint32_t> currentContext{0};
}  // namespace

uint32_t GpuGarbage::Context() { return currentContext; }

void GpuGarbage::SetContext(uint32_t context) {
  std::lock_guard lock(garbageLock);
  currentContext = context;
  for (auto& names : garbage.byKind) names.clear();
}

void GpuGarbage::Queue(Kind kind, uint32_t name, uint32_t context) {
  if (name == 0 || context == 0 || context != currentContext) return;
  std::lock_guard lock(garbageLock);
  garbage.byKind[static_cast<int>(kind)].push_back(name);
}

void GpuGarbage::Take(Names& into) {
  std::lock_guard lock(garbageLock);
  for (int k = 0; k < 6; ++k) {
    into.byKind[k].clear();
    std::swap(into.byKind[k], garbage.byKind[k]);
  }
}

void Bounds::Encapsulate(glm::vec3 point) {
  if (empty) {
    min = max = point;
    empty = false;
  } else {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
}

void Bounds::Encapsulate(const Bounds& other) {
  if (other.empty) return;
  Encapsulate(other.min);
  Encapsulate(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  if (empty) return *this;
  // The centre moves; the extents grow by the absolute value of the rotation and scale.
  const glm::vec3 center = glm::vec3(matrix * glm::vec4(Center(), 1));
  const glm::vec3 extents = Extents();
  glm::vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(matrix[axis])) * extents[axis];
  Bounds out;
  out.min = center - reach;
  out.max = center + reach;
  out.empty = false;
  return out;
}

namespace {

// Rounded half away from zero, as lround does, without its call: in double, the half added to a
// float of at most 511 is exact, and the conversion truncates. NaN gives 0, as lround's did.
uint32_t Snorm10(float value) {
  const double scaled = std::clamp(value, -1.f, 1.f) * 511.f;
  if (!(std::abs(scaled) <= 511)) return 0;
  return static_cast<uint32_t>(static_cast<int>(scaled + std::copysign(0.5, scaled))) & 0x3ffu;
}

// A half float rounded as glm::packHalf1x16 rounds it (to nearest, a tie away from zero), in a
// few steps where the half is a normal number: the exponent and significand move together, so a
// carry out of the rounded significand steps the exponent, up to infinity. Zero, tiny values,
// huge ones and NaN take glm's own way.
uint16_t Half(float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  const uint32_t magnitude = bits & 0x7fffffffu;
  if (magnitude < 0x38800000u || magnitude >= 0x47800000u) return glm::packHalf1x16(value);
  return static_cast<uint16_t>((bits >> 16 & 0x8000u) | (magnitude - 0x38000000u + 0x1000u) >> 13);
}

float FromSnorm10(uint32_t bits) {
  const int value = static_cast<int>(bits & 0x3ffu);
  return std::max(static_cast<float>(value >= 512 ? value - 1024 : value) / 511.f, -1.f);
}

}  // namespace

PackedVertex PackedVertex::From(const Vertex& v) {
  PackedVertex p{v.position,
                 Snorm10(v.normal.x) | Snorm10(v.normal.y) << 10 | Snorm10(v.normal.z) << 20,
                 v.uv,
                 {}};
  for (int c = 0; c < 4; ++c) p.color[c] = Half(v.color[c]);
  return p;
}

Vertex PackedVertex::Unpacked() const {
  Vertex v{
      position, {FromSnorm10(normal), FromSnorm10(normal >> 10), FromSnorm10(normal >> 20)}, uv};
  for (int c = 0; c < 4; ++c) v.color[c] = glm::unpackHalf1x16(color[c]);
  return v;
}

Mesh::~Mesh() {
  GpuGarbage::Queue(GpuGarbage::Kind::VertexArray, gpu_.array, gpu_.context);
  GpuGarbage::Queue(GpuGarbage::Kind::Buffer, gpu_.vertexBuffer, gpu_.context);
  GpuGarbage::Queue(GpuGarbage::Kind::Buffer, gpu_.indexBuffer, gpu_.context);
}

void Mesh::RecalculateBounds() {
  bounds_ = {};
  for (const Vertex& v : vertices) bounds_.Encapsulate(v.position);
}

void Mesh::RecalculateNormals() {
  for (Vertex& v : vertices) v.normal = glm::vec3(0);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices[indices[i]];
    Vertex& b = vertices[indices[i + 1]];
    Vertex& c = vertices[indices[i + 2]];
    // Left-handed, counter-clockwise from the front: the cross product is the back's side.
    const glm::vec3 n = glm::cross(c.position - a.position, b.position - a.position);
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (Vertex& v : vertices) {
    const float length = glm::length(v.normal);
    v.normal = length > 0 ? v.normal / length : glm::vec3(0, 1, 0);
  }
  MarkChanged();
}

namespace {

// Room for more, growing by doubling: merging many parts one at a time would otherwise copy the
// whole each time and leave the heap strewn with the old copies.
template <class T>
void MakeRoom(std::vector<T>& v, std::size_t more) {
  if (v.size() + more > v.capacity()) v.reserve(std::max(v.size() + more, v.capacity() * 2));
}

}  // namespace

void Mesh::Append(const Mesh& other, const glm::mat4& matrix, glm::vec4 tint) {
  if (Released()) bounds_ = {};  // what it held is gone
  const auto first = static_cast<uint32_t>(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  MakeRoom(vertices, other.vertices.size());
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(matrix * glm::vec4(v.position, 1));
    const glm::vec3 n = normalMatrix * v.normal;
    const float length = glm::length(n);
    v.normal = length > 0 ? n / length : v.normal;
    v.color *= tint;
    vertices.push_back(v);
    bounds_.Encapsulate(v.position);
  }
  // A mirroring matrix turns the winding over.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  MakeRoom(indices, other.indices.size());
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(first + other.indices[i]);
    indices.push_back(first + other.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(first + other.indices[mirrored ? i + 1 : i + 2]);
  }
  // The bounds grew with the new vertices: no pass over the old ones, which add up when many
  // parts are merged.
  releasedIndices_ = 0;
  ++version_;
}

void Mesh::SetColor(glm::vec4 color) {
  for (Vertex& v : vertices) v.color = color;
  MarkChanged();
}

void Mesh::MarkChanged() {
  RecalculateBounds();
  releasedIndices_ = 0;
  ++version_;
}

void Mesh::Uploaded() const {
  if (!releaseAfterUpload_ || indices.empty()) return;
  // Drawn meshes are the renderer's const view of meshes made to be edited.
  Mesh& self = const_cast<Mesh&>(*this);
  self.releasedIndices_ = indices.size();
  std::vector<Vertex>().swap(self.vertices);
  std::vector<uint32_t>().swap(self.indices);
}

}  // namespace brisvane
