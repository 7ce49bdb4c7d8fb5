#pragma once
// Triangle meshes: vertex and index data that code or the shape generators build, with bounds.
// A mesh is uploaded to the GPU when it is first drawn and again after MarkChanged; it works
// without a GL context, so rays and tests read the same data that is drawn. A mesh that nothing
// reads again may let its data go once the GPU holds it.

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

// A vertex as the GPU takes it, in 32 bytes: the normal in 10 bits a component (signed,
// normalised, GL_INT_2_10_10_10_REV), the colour in half floats, as vertex colours may pass 1;
// position and uv (metres, on shapes) stay whole floats.
struct PackedVertex {
  glm::vec3 position;
  uint32_t normal;
  glm::vec2 uv;
  uint16_t color[4];

  static PackedVertex From(const Vertex& v);
  // Back to floats, as the GPU reads it.
  Vertex Unpacked() const;
};
static_assert(sizeof(PackedVertex) == 32);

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
  // A simpler mesh of the same thing, within a hundredth of its size of it everywhere, which the
  // renderer draws in its place where it is too small on screen for the difference to show.
  std::shared_ptr<const Mesh> coarse;
  // For a mesh of many small copies, whose coarse mesh is made of simpler copies: the radius of
  // the largest copy's ball, which chooses the coarse mesh where a copy that large at the mesh's
  // nearest point would span fewer than coarsePixels in radius. 0: the whole mesh's ball, by the
  // renderer's rule for a coarse mesh within a hundredth of its size.
  float coarseRadius = 0;
  float coarsePixels = 0;
  std::vector<uint32_t> indices;  // three a triangle, counter-clockwise seen from the front

  // The indices drawn, which a mesh that let its data go still knows.
  std::size_t IndexCount() const { return indices.empty() ? releasedIndices_ : indices.size(); }
  int TriangleCount() const { return static_cast<int>(IndexCount() / 3); }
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

  // Lets vertices and indices go after each upload, keeping bounds and the index count: for
  // merged scenery that no ray, collider or edit reads again. Such a mesh is drawn from the GPU
  // alone, so not in a later GL context.
  void ReleaseAfterUpload() { releaseAfterUpload_ = true; }
  bool Released() const { return releasedIndices_ > 0 && indices.empty(); }
  // The renderer's call once the GPU holds the data.
  void Uploaded() const;

  // GPU side, owned by the renderer.
  struct Gpu {
    uint32_t array = 0, vertexBuffer = 0, indexBuffer = 0;
    uint64_t version = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0;
    bool shortIndices = false;  // indices sent in 16 bits, as a mesh of 65536 vertices or fewer is
    uint32_t context = 0;       // the renderer's context these names belong to
  };
  Gpu& GpuState() const { return gpu_; }

 private:
  std::string name_;
  Bounds bounds_;
  uint64_t version_ = 1;
  bool releaseAfterUpload_ = false;
  std::size_t releasedIndices_ = 0;
  mutable Gpu gpu_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace brisvane
