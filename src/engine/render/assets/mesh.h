#pragma once
// Triangle meshes: vertex and index data that code or the shape generators build, with bounds.
// A mesh is uploaded to the GPU when it is first drawn and again after MarkChanged; it works
// without a GL context, so rays and tests read the same data that is drawn.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace brisvane {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec2 uv{0};
  glm::vec4 color{1};  // multiplies the material's colour: low-poly parts are coloured per vertex
};

// An axis-aligned box.
struct Bounds {
  glm::vec3 min{0}, max{0};
  bool empty = true;

  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Extents() const { return (max - min) * 0.5f; }
  void Encapsulate(glm::vec3 point);
  void Encapsulate(const Bounds& other);
  // The box around this one moved by a matrix.
  Bounds Transformed(const glm::mat4& matrix) const;
};

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& Name() const { return name_; }
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three a triangle, counter-clockwise seen from the front

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  const Bounds& GetBounds() const { return bounds_; }
  void RecalculateBounds();
  // Gives every vertex the normal of the faces around it (smooth) weighted by their area.
  void RecalculateNormals();
  // Appends another mesh moved by a matrix; its vertex colours are multiplied by tint.
  void Append(const Mesh& other, const glm::mat4& matrix = glm::mat4(1),
              glm::vec4 tint = glm::vec4(1));
  // Sets the colour of every vertex.
  void SetColor(glm::vec4 color);
  // After editing vertices or indices: bounds again and a new upload at the next draw.
  void MarkChanged();
  uint64_t Version() const { return version_; }

  // GPU side, owned by the renderer.
  struct Gpu {
    uint32_t array = 0, vertexBuffer = 0, indexBuffer = 0;
    uint64_t version = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0;
    uint32_t context = 0;  // the renderer's context these names belong to
  };
  Gpu& GpuState() const { return gpu_; }

 private:
  std::string name_;
  Bounds bounds_;
  uint64_t version_ = 1;
  mutable Gpu gpu_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace brisvane
