#pragma once
// Meshes made in a modelling tool: content/Models/NAME.gltf, read once and kept by name until
// the scene that asked for it is on the GPU. Each mesh
// of the file becomes one engine mesh in its own space, coloured per vertex by the base colours of
// its materials. The file's space is right-handed with +z towards the viewer of its front; ours is
// left-handed, so z is mirrored on the way in, which keeps the file's winding front-facing.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/assets/mesh.h"

namespace brisvane {

class Model {
 public:
  // Models/NAME.gltf under the content root, cached; a missing or broken file is logged and gives
  // a model with no meshes.
  static std::shared_ptr<const Model> Load(std::string_view name);
  // Reads a file; throws std::runtime_error, naming what is wrong, when it cannot.
  static std::shared_ptr<Model> Read(const std::string& path);
  // Lets go of the cached models that nothing else holds: a file holds every rifle's or shooter's
  // meshes, which stay on the CPU only while shapes are built from them.
  static void ReleaseUnheld();

  // The mesh of that name, or null.
  const Mesh* Find(std::string_view mesh) const;
  std::vector<std::string> MeshNames() const;

 private:
  std::map<std::string, std::unique_ptr<Mesh>, std::less<>> meshes_;
};

}  // namespace brisvane
