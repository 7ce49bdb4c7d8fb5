/*
 * Loads materials from text files and keeps the named values that a shader takes. Load gives one
 * shared object for a name: it starts from a plain Lit material, lets ReadMaterial apply the
 * file's settings line by line, and goes back to plain if that fails. Named values sit in lists of
 * pairs, apart from two names that stand for public fields. The setters here end in Touch, so
 * whoever compares Version sees the change.
 */
#include "engine/render/assets/material.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/content_cache.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace brisvane {

namespace {

// Scans from the front. The pointer returned leads into the vector, so it holds only until an
// entry is added.
template <class V>
V* FindIn(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (auto& [key, value] : list)
    if (key == name) return &value;
  return nullptr;
}
template <class V>
const V* FindIn(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (const auto& [key, value] : list)
    if (key == name) return &value;
  return nullptr;
}
// Replacing in place keeps a name to one entry and the list in its order: setting _A, _B and then
// _A again leaves two entries, _A first.
template <class V>
void SetIn(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
  if (V* slot = FindIn(list, name))
    *slot = std::move(value);
  else
    list.emplace_back(std::string(name), std::move(value));
}

// One setting a line: "shader Lit", "color #8a6a43", "texture Rings", "offset 0.25 0.5",
// "scale 0.25 0.25", "queue 3000", "float _Metallic 0.8", "colorof _Tint #ffffff".
bool ReadMaterial(std::istream& in, Material& material) {
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key, a, b, c;
    words >> key >> a >> b >> c;
    if (key.empty() || key[0] == '#') continue;
    if (key == "shader")
      material.SetShader(a);
    else if (key == "color")
      material.color = Color::FromHex(a);
    else if (key == "texture")
      material.mainTexture = Texture::Load(a);
    else if (key == "offset")
      material.textureOffset = {ParseFloat(a), ParseFloat(b)};
    else if (key == "scale")
      material.textureScale = {ParseFloat(a), ParseFloat(b)};
    else if (key == "queue")
      material.SetRenderQueue(ParseInt(a));
    else if (key == "float")
      material.SetFloat(a, ParseFloat(b));
    else if (key == "colorof")
      material.SetColor(a, Color::FromHex(b));
    else if (key == "textureof")
      material.SetTexture(a, Texture::Load(b));
    else
      return false;
  }
  return true;
}

}  // namespace

Material::Material(std::string_view shaderName, std::string name)
    : name_(std::move(name)), shader_(Shader::Find(shaderName)) {}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  // The count starts over, as for a new material; the name, queue and lists came across with the
  // copy.
  copy->version_ = 1;
  return copy;
}

std::shared_ptr<Material> Material::Load(std::string_view name) {
  static ContentCache<std::unordered_map<std::string, std::shared_ptr<Material>>> contents;
  auto& cache = contents.Get();
  auto& slot = cache[std::string(name)];
  if (slot) return slot;
  slot = std::make_shared<Material>("Lit", std::string(name));
  std::ifstream in(Paths::Content("Materials/" + std::string(name) + ".mat"));
  bool good = static_cast<bool>(in);
  if (good) {
    try {
      good = ReadMaterial(in, *slot);
    } catch (const ConvertError&) {
      good = false;
    }
  }
  // Assigning to the object drops settings applied before the bad line, yet keeps the pointer in
  // the slot. The plain material stays cached, so later calls neither read the file nor log again.
  if (!good) {
    Log::Missing("material", name);
    *slot = Material("Lit", std::string(name));
  }
  return slot;
}

void Material::SetShader(std::string_view name) {
  shader_ = Shader::Find(name);
  Touch();
}

void Material::SetShader(ShaderPtr shader) {
  // Null leaves the old shader in place, since RenderQueue reads through it; the version goes up
  // even then.
  if (shader) shader_ = std::move(shader);
  Touch();
}

void Material::SetFloat(std::string_view name, float value) {
  SetIn(floats_, name, value);
  Touch();
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const float* value = FindIn(floats_, name);
  return value ? *value : fallback;
}

bool Material::HasFloat(std::string_view name) const { return FindIn(floats_, name) != nullptr; }

void Material::SetColor(std::string_view name, Color value) {
  // Kept out of the list, so that the field and the name can't hold two different colours.
  if (name == "_Color")
    color = value;
  else
    SetIn(colors_, name, value);
  Touch();
}

Color Material::GetColor(std::string_view name) const {
  if (name == "_Color") return color;
  const Color* value = FindIn(colors_, name);
  return value ? *value : Color::White();
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  if (name == "_MainTex")
    mainTexture = std::move(texture);
  else
    SetIn(textures_, name, std::move(texture));
  Touch();
}

TexturePtr Material::GetTexture(std::string_view name) const {
  if (name == "_MainTex") return mainTexture;
  const TexturePtr* value = FindIn(textures_, name);
  return value ? *value : nullptr;
}

}  // namespace brisvane
