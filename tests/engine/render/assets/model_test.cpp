#include "engine/render/assets/model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "engine/core/paths.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;

// A file of one mesh, "Tri": a triangle counter-clockwise seen from +z in the file's right-handed
// space, its normal +z, in a material of linear grey 0.5. `json` may be changed before it is
// written; the buffer holds three positions, three normals and three 16-bit indices.
class ModelFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("model_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const float positions[] = {0, 0, 0.5f, 1, 0, 0.5f, 0, 1, 0.5f};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    const uint16_t indices[] = {0, 1, 2};
    std::string bytes(sizeof positions + sizeof normals + sizeof indices + 2, '\0');
    std::memcpy(bytes.data(), positions, sizeof positions);
    std::memcpy(bytes.data() + 36, normals, sizeof normals);
    std::memcpy(bytes.data() + 72, indices, sizeof indices);
    std::ofstream(dir_ / "t.bin", std::ios::binary) << bytes;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(std::string_view accessors) {
    const std::string json = R"({"asset": {"version": "2.0"},
      "buffers": [{"uri": "t.bin", "byteLength": 80}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 72},
                      {"buffer": 0, "byteOffset": 72, "byteLength": 6}],
      "accessors": [)" + std::string(accessors) +
                             R"(],
      "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.5, 0.5, 1]}}],
      "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1},
                                                  "indices": 2, "material": 0}]}]})";
    const fs::path path = dir_ / "t.gltf";
    std::ofstream(path) << json;
    return path.string();
  }

  static constexpr std::string_view kGood =
      R"({"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3",
          "min": [0, 0, 0.5], "max": [1, 1, 0.5]},
         {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
         {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"})";

  fs::path dir_;
};

// The fraction of triangles whose winding (ours: counter-clockwise from the front) faces the same
// way as their vertices' normals.
float FacingShare(const Mesh& mesh) {
  int agree = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 front = glm::cross(c.position - a.position, b.position - a.position);
    if (glm::dot(front, a.normal + b.normal + c.normal) > 0) ++agree;
  }
  return static_cast<float>(agree) / static_cast<float>(mesh.TriangleCount());
}

TEST_F(ModelFile, MirrorsZAndKeepsTheFrontFacing) {
  auto model = Model::Read(Write(kGood));
  const Mesh* tri = model->Find("Tri");
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(model->Find("Other"), nullptr);
  ASSERT_EQ(tri->TriangleCount(), 1);
  EXPECT_EQ(tri->vertices[1].position, glm::vec3(1, 0, -0.5f));
  EXPECT_EQ(tri->vertices[0].normal, glm::vec3(0, 0, -1));
  EXPECT_EQ(FacingShare(*tri), 1.f) << "seen from the file's front, it stays front-facing";
  // Linear 0.5 is sRGB 0.735, the space the templates' colours are in.
  EXPECT_NEAR(tri->vertices[2].color.r, 0.7354f, 1e-3f);
  EXPECT_EQ(tri->vertices[2].color.a, 1.f);
  EXPECT_EQ(tri->GetBounds().min, glm::vec3(0, 0, -0.5f));
}

TEST_F(ModelFile, RefusesDataThatRunsOutOfItsBuffer) {
  const std::string_view broken[] = {
      // Four positions where the view holds three.
      R"({"bufferView": 0, "componentType": 5126, "count": 7, "type": "VEC3"},
         {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
         {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"})",
      // An index that names no vertex: the high half of a normal's 1.0 read as one.
      R"({"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
         {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
         {"bufferView": 0, "byteOffset": 46, "componentType": 5123, "count": 3, "type": "SCALAR"})",
      // Positions as integers.
      R"({"bufferView": 0, "componentType": 5125, "count": 3, "type": "VEC3"},
         {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
         {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"})",
  };
  for (std::string_view accessors : broken)
    EXPECT_THROW(Model::Read(Write(accessors)), std::runtime_error) << accessors;
  EXPECT_THROW(Model::Read((dir_ / "none.gltf").string()), std::runtime_error);
}

// The shooters and rifles as the game reads them: each mesh faces outward (a mirrored or turned
// export would face every triangle inward) and is of a person's or a rifle's size.
TEST(Models, ContentMeshesFaceOutwardAtTheirSize) {
  for (const char* name : {"Shooters", "Rifles"}) {
    const fs::path content = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    auto model = Model::Read((content / "Models" / (std::string(name) + ".gltf")).string());
    ASSERT_FALSE(model->MeshNames().empty()) << name;
    for (const std::string& mesh_name : model->MeshNames()) {
      const Mesh& mesh = *model->Find(mesh_name);
      ASSERT_GT(mesh.TriangleCount(), 0) << mesh_name;
      EXPECT_GT(FacingShare(mesh), 0.97f) << mesh_name;
      const glm::vec3 size = mesh.GetBounds().max - mesh.GetBounds().min;
      EXPECT_LT(std::max({size.x, size.y, size.z}), 1.8f) << mesh_name;  // the longest rifle's rest
      EXPECT_GT(std::max({size.x, size.y, size.z}), 0.01f) << mesh_name;
    }
  }
}

// A model stays cached while anything holds it; once nothing does, the cache lets it go and reads
// it again when it is next asked for.
TEST(Models, TheCacheLetsGoOfWhatNothingHolds) {
  const fs::path saved = Paths::ContentRoot();
  Paths::SetContentRoot(fs::read_symlink("/proc/self/exe").parent_path() / "content");
  const std::shared_ptr<const Model> held = Model::Load("Shooters");
  ASSERT_FALSE(held->MeshNames().empty());
  const std::weak_ptr<const Model> rifles = Model::Load("Rifles");
  EXPECT_FALSE(rifles.expired()) << "kept by the cache";
  Model::ReleaseUnheld();
  EXPECT_TRUE(rifles.expired());
  EXPECT_EQ(Model::Load("Shooters"), held);
  EXPECT_FALSE(Model::Load("Rifles")->MeshNames().empty()) << "read again";
  Paths::SetContentRoot(saved);
}

}  // namespace
}  // namespace brisvane
