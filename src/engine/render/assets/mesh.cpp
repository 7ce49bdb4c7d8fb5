#include "engine/render/assets/mesh.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/render/gpu_garbage.h"

namespace brisvane {

namespace {
std::mutex garbageLock;
GpuGarbage::Names garbage;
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

void Mesh::Append(const Mesh& other, const glm::mat4& matrix, glm::vec4 tint) {
  const auto first = static_cast<uint32_t>(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  vertices.reserve(vertices.size() + other.vertices.size());
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(matrix * glm::vec4(v.position, 1));
    const glm::vec3 n = normalMatrix * v.normal;
    const float length = glm::length(n);
    v.normal = length > 0 ? n / length : v.normal;
    v.color *= tint;
    vertices.push_back(v);
  }
  // A mirroring matrix turns the winding over.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  indices.reserve(indices.size() + other.indices.size());
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(first + other.indices[i]);
    indices.push_back(first + other.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(first + other.indices[mirrored ? i + 1 : i + 2]);
  }
  MarkChanged();
}

void Mesh::SetColor(glm::vec4 color) {
  for (Vertex& v : vertices) v.color = color;
  MarkChanged();
}

void Mesh::MarkChanged() {
  RecalculateBounds();
  ++version_;
}

}  // namespace brisvane
