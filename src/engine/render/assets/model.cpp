/*
 * Reads glTF files into named meshes that the rest of the engine can draw, and caches them by
 * model name. Load asks Read for a model not yet cached; Read makes one Mesh for each mesh in the
 * file and has AddPrimitive append its primitives, whose numbers come through AccessorView. Bad
 * data is reported by throwing, and Load is where those exceptions stop, turning into a log entry
 * and an empty model. Meshes belong to their model, so a pointer from Find lasts only as long as
 * the model is held.
 */
#include "engine/render/assets/model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/content_cache.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace brisvane {

namespace {

// One element of an accessor as floats (positions, normals) or as an index.
class AccessorView {
 public:
  // Checks the accessor's whole range once, so that Vec3 and Index can read without checks as long
  // as i is below Count(). It keeps pointers into the file, which must outlive it.
  AccessorView(const tinygltf::Model& file, int index) {
    if (index < 0 || index >= static_cast<int>(file.accessors.size()))
      throw std::runtime_error("an accessor that is not there");
    accessor_ = &file.accessors[index];
    if (accessor_->bufferView < 0) throw std::runtime_error("an accessor with no buffer view");
    const tinygltf::BufferView& view = file.bufferViews.at(accessor_->bufferView);
    const tinygltf::Buffer& buffer = file.buffers.at(view.buffer);
    const int size = tinygltf::GetComponentSizeInBytes(accessor_->componentType);
    const int count = tinygltf::GetNumComponentsInType(accessor_->type);
    if (size <= 0 || count <= 0) throw std::runtime_error("an accessor of an unknown type");
    element_ = static_cast<std::size_t>(size) * count;
    // A stride of 0 means that the elements lie back to back.
    stride_ = view.byteStride > 0 ? view.byteStride : element_;
    begin_ = accessor_->byteOffset + view.byteOffset;
    // The last element counts by its own size, not by a full stride: three 12-byte vectors at a
    // stride of 24 end 2 * 24 + 12 = 60 bytes after begin_. An empty accessor ends where it
    // begins.
    const std::size_t end = begin_ + (accessor_->count > 0 ? (accessor_->count - 1) * stride_ : 0) +
                            (accessor_->count > 0 ? element_ : 0);
    if (end > view.byteOffset + view.byteLength || end > buffer.data.size())
      throw std::runtime_error("an accessor that runs past its buffer");
    data_ = buffer.data.data();
  }

  std::size_t Count() const { return accessor_->count; }

  glm::vec3 Vec3(std::size_t i) const {
    if (accessor_->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
        accessor_->type != TINYGLTF_TYPE_VEC3)
      throw std::runtime_error("a vector that is not three floats");
    float v[3];
    std::memcpy(v, data_ + begin_ + i * stride_, sizeof v);
    return {v[0], v[1], v[2]};
  }

  uint32_t Index(std::size_t i) const {
    const unsigned char* at = data_ + begin_ + i * stride_;
    switch (accessor_->componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *at;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        // Copied bytewise, as the address need not be aligned for the type.
        std::memcpy(&v, at, sizeof v);
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        uint32_t v;
        std::memcpy(&v, at, sizeof v);
        return v;
      }
      default: throw std::runtime_error("indices that are not unsigned integers");
    }
  }

 private:
  const tinygltf::Accessor* accessor_ = nullptr;
  const unsigned char* data_ = nullptr;
  std::size_t begin_ = 0, element_ = 0, stride_ = 0;
};

// Base colours are linear; vertex colours, like the templates' colours, are sRGB.
float ToSrgb(double linear) {
  // The clamp keeps pow from a negative base. Linear 0.5 comes out near 0.735, and values up to
  // 0.0031308 take the straight part of the curve.
  const double c = std::clamp(linear, 0.0, 1.0);
  return static_cast<float>(c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

glm::vec4 BaseColour(const tinygltf::Model& file, int material) {
  if (material < 0 || material >= static_cast<int>(file.materials.size())) return glm::vec4(1);
  const std::vector<double>& c = file.materials[material].pbrMetallicRoughness.baseColorFactor;
  if (c.size() != 4) return glm::vec4(1);
  // Alpha is not a colour, so it skips the curve. A primitive without a material got white above,
  // which leaves the drawing material's colour as it is.
  return {ToSrgb(c[0]), ToSrgb(c[1]), ToSrgb(c[2]), static_cast<float>(c[3])};
}

void AddPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
    throw std::runtime_error("a primitive of no triangles");
  const auto position = primitive.attributes.find("POSITION");
  const auto normal = primitive.attributes.find("NORMAL");
  if (position == primitive.attributes.end() || normal == primitive.attributes.end())
    throw std::runtime_error("a primitive without positions and normals");
  const AccessorView positions(file, position->second), normals(file, normal->second);
  if (normals.Count() != positions.Count())
    throw std::runtime_error("fewer normals than positions");
  const glm::vec4 colour = BaseColour(file, primitive.material);
  // Indices in the file count from the primitive's own first vertex. If the mesh already holds 24
  // vertices, index 3 becomes 27.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // Room for exactly what the file holds: a mesh grown a vertex at a time keeps up to twice that.
  mesh.vertices.reserve(mesh.vertices.size() + positions.Count());
  for (std::size_t i = 0; i < positions.Count(); ++i) {
    const glm::vec3 p = positions.Vec3(i), n = normals.Vec3(i);
    Vertex v;
    // glTF is right-handed and meshes here are left-handed, so z changes sign. Since space and
    // shape are mirrored together, triangles still look counter-clockwise from the front and their
    // indices keep their order.
    v.position = {p.x, p.y, -p.z};
    v.normal = glm::vec3{n.x, n.y, -n.z};
    v.color = colour;
    mesh.vertices.push_back(v);
  }
  const auto count = static_cast<uint32_t>(positions.Count());
  auto add = [&](uint32_t index) {
    // Tested before the shift, against this primitive's count alone, so an index can't land on
    // another primitive's vertices.
    if (index >= count) throw std::runtime_error("an index past the vertices");
    mesh.indices.push_back(first + index);
  };
  // Without indices, the vertices themselves are the triangle list, taken in order.
  if (primitive.indices < 0) {
    for (uint32_t i = 0; i < count; ++i) add(i);
  } else {
    const AccessorView indices(file, primitive.indices);
    mesh.indices.reserve(mesh.indices.size() + indices.Count());
    for (std::size_t i = 0; i < indices.Count(); ++i) add(indices.Index(i));
  }
  // Earlier primitives passed this same test, so the total tells whether this one is whole. A
  // leftover index would shift the triangles of the next primitive.
  if (mesh.indices.size() % 3 != 0) throw std::runtime_error("a triangle list cut short");
}

}  // namespace

std::shared_ptr<Model> Model::Read(const std::string& path) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model file;
  std::string error, warning;
  if (!loader.LoadASCIIFromFile(&file, &error, &warning, path))
    throw std::runtime_error(error.empty() ? "cannot be read" : error);
  auto model = std::make_shared<Model>();
  for (const tinygltf::Mesh& source : file.meshes) {
    auto mesh = std::make_unique<Mesh>(source.name);
    for (const tinygltf::Primitive& primitive : source.primitives)
      AddPrimitive(file, primitive, *mesh);
    // The vertices were pushed directly, so the bounds are still empty until this call.
    mesh->MarkChanged();
    if (!model->meshes_.emplace(source.name, std::move(mesh)).second)
      throw std::runtime_error("two meshes named " + source.name);
  }
  return model;
}

namespace {

auto& Models() {
  static ContentCache<std::unordered_map<std::string, std::shared_ptr<const Model>>> models;
  return models.Get();
}

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view name) {
  auto& cache = Models();
  std::shared_ptr<const Model>& slot = cache[std::string(name)];
  if (slot) return slot;
  const std::filesystem::path path = Paths::Content("Models/" + std::string(name) + ".gltf");
  // Read throws before the slot is assigned, so a failed load leaves it null for the handler to
  // fill. The empty model is cached like a good one: the error is logged once, and Find on it
  // gives null.
  try {
    slot = Read(path.string());
  } catch (const std::exception& e) {
    Log::Error(fmt::format("model {}: {}", name, e.what()));
    Log::Missing("model", name);
    slot = std::make_shared<Model>();
  }
  return slot;
}

void Model::ReleaseUnheld() {
  // A count of 1 means that the cache is the only holder. Raw Mesh pointers don't count, so
  // callers must keep the model's shared_ptr while they use its meshes. A dropped model is read
  // again at its next Load.
  std::erase_if(Models(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

const Mesh* Model::Find(std::string_view mesh) const {
  const auto found = meshes_.find(mesh);
  return found != meshes_.end() ? found->second.get() : nullptr;
}

std::vector<std::string> Model::MeshNames() const {
  std::vector<std::string> names;
  for (const auto& [name, mesh] : meshes_) names.push_back(name);
  return names;
}

}  // namespace brisvane
